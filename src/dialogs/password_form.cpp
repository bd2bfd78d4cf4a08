// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/password_form.h"

#include "app/form1.h"
#include "dialogs/password_file.h"
#include "platform/gbk.h"

namespace tf::dialogs {

const QString PasswordForm::kCaption = QStringLiteral("更新密码");
const QString PasswordForm::kOldLabel = QStringLiteral("请输入老密码:");
const QString PasswordForm::kNewLabel = QStringLiteral("请输入新密码:");
const QString PasswordForm::kOkCaption = QStringLiteral("确定");
const QString PasswordForm::kEmptyMessage = QStringLiteral("密码框不能空！");
const QString PasswordForm::kWrongOldMessage = QStringLiteral("老密码不对！不能修改！");
const QString PasswordForm::kNotSavedMessage =
    QStringLiteral("新密码没有保存成功，原来的密码仍然有效。请检查程序所在的文件夹是否可以写入。");
const QString PasswordForm::kUnsupportedMessage = QStringLiteral("新密码里有不能保存的字符，请换一个密码。");

void PasswordForm::okClick() {
    if (Text2.isEmpty() || Text1.isEmpty()) {
        form_.platform.prompts.message(kEmptyMessage);
        return;
    }
    if (Text1 != form_.PassWordOld) {
        form_.platform.prompts.message(kWrongOldMessage);
        closed_ = true;
        return;
    }
    // The file holds GBK codes: a character GBK lacks would be stored as "?" and the new
    // password could never be typed again.
    if (gbk::decode(gbk::encode(Text2)) != Text2) {
        form_.platform.prompts.message(kUnsupportedMessage);
        return;
    }
    // The file is replaced in one step: a failed write leaves the old password file whole, and
    // the child is told instead of believing the new password was kept.
    if (!form_.platform.folder.writeAtomic(kPasswordFile, encodePasswordFile(Text2))) {
        form_.platform.prompts.message(kNotSavedMessage);
        return;
    }
    closed_ = true;
}

}  // namespace tf::dialogs
