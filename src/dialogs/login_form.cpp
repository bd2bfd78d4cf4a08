// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/login_form.h"

#include "app/form1.h"
#include "dialogs/password_file.h"

namespace tf::dialogs {

const QString LoginForm::kCaption = QStringLiteral("添加新用户名：");
const QString LoginForm::kAdvancedItem = QStringLiteral("高级帐户（可以查看答案,初始密码是579）");
const QString LoginForm::kStudentItem = QStringLiteral("学生帐户（不能查看答案）");
const QString LoginForm::kWrongPasswordMessage =
    QStringLiteral("你输入的高级用户密码不对！软件最初的密码是579，建议登陆后修改。只能已学生身份登陆！");

const QString LoginForm::kPasswordFileDamagedMessage = QStringLiteral(
    "没有读到保存的高级用户密码（密码文件kvologin.ini不见了或已损坏），现在的密码是软件最初的密码579。请登录后用“密码”按钮重新设定密码。");

LoginForm::LoginForm(Form1& form) : form_(form) {
    std::optional<QString> stored;
    // A file that cannot be read and one that fails to decode both leave stored empty, and both
    // fall through to the shipped password.
    if (const auto bytes = form_.platform.folder.read(kPasswordFile)) stored = decodePasswordFile(*bytes);
    // An empty decoded password is treated the same as a damaged file.
    if (stored && !stored->isEmpty()) {
        form_.PassWordOld = *stored;
        return;
    }
    form_.PassWordOld = kShippedPassword;
    // The flag lives on the parent form, so opening the dialog again in the same run does not
    // repeat the message.
    if (!form_.passwordFileWarned) {
        form_.passwordFileWarned = true;
        form_.platform.prompts.message(kPasswordFileDamagedMessage);
    }
}

void LoginForm::List1_Click(int index) {
    selectedIndex_ = index;
    // Index 0 is the advanced account. Any other choice disables the password box and clears it,
    // so a typed password is not kept.
    passwordEnabled_ = (index == 0);
    if (!passwordEnabled_) Text2.clear();
}

void LoginForm::Command2_Click() {
    // A wrong password leaves Password unchanged; either way the dialog closes.
    if (Text2 != form_.PassWordOld) {
        form_.platform.prompts.message(kWrongPasswordMessage);
    } else {
        form_.Password = Text2;
    }
    closed_ = true;
}

}  // namespace tf::dialogs
