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

LoginForm::LoginForm(Form1& form) : form_(form) {
    form_.PassWordOld.clear();
    // A missing or damaged file reads as no stored password, so the dialog never fails.
    if (const auto bytes = form_.platform.folder.read(kPasswordFile))
        form_.PassWordOld = decodePasswordFile(*bytes).value_or(QString());
}

void LoginForm::List1_Click(int index) {
    selectedIndex_ = index;
    passwordEnabled_ = (index == 0);
    if (!passwordEnabled_) Text2.clear();
}

void LoginForm::Command2_Click() {
    if (Text2 != form_.PassWordOld) {
        form_.platform.prompts.message(kWrongPasswordMessage);
    } else {
        form_.Password = Text2;
    }
    closed_ = true;
}

}  // namespace tf::dialogs
