// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt_prompts.h"

#include "shell/login_dialog.h"

#include <QMessageBox>

namespace tf::shell {

namespace {
const QString kTitle = QStringLiteral("提示");
}

void QtPrompts::message(const QString& text) { QMessageBox::information(parent_, kTitle, text, QMessageBox::Ok); }

bool QtPrompts::askYesNo(const QString& text) {
    return QMessageBox::question(parent_, kTitle, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void QtPrompts::showUpload(Form1&) {
    // The score upload window is not part of this build yet: say so instead of doing nothing.
    message(QStringLiteral("发送成绩的功能还没有开通。"));
}

void QtPrompts::showLogin(dialogs::LoginForm& form) {
    LoginDialog dialog(form, parent_);
    dialog.exec();
}

}  // namespace tf::shell
