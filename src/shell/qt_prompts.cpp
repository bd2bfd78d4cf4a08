// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt_prompts.h"

#include "shell/login_dialog.h"
#include "shell/modal_gate.h"
#include "shell/option_dialog.h"
#include "shell/password_dialog.h"
#include "shell/upload_dialog.h"

#include <QApplication>
#include <QMessageBox>

namespace tf::shell {

namespace {
const QString kTitle = QStringLiteral("提示");
}

QWidget* QtPrompts::owner() const {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : parent_;
}

void QtPrompts::message(const QString& text) {
    ModalGate::Scope hold(gate_);
    QMessageBox::information(owner(), kTitle, text, QMessageBox::Ok);
}

bool QtPrompts::askYesNo(const QString& text) {
    ModalGate::Scope hold(gate_);
    return QMessageBox::question(owner(), kTitle, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void QtPrompts::showLogin(dialogs::LoginForm& form) {
    ModalGate::Scope hold(gate_);
    LoginDialog dialog(form, owner());
    dialog.exec();
}

void QtPrompts::showOptions(dialogs::OptionForm& form) {
    ModalGate::Scope hold(gate_);
    OptionDialog dialog(form, owner());
    dialog.exec();
}

void QtPrompts::showChangePassword(dialogs::PasswordForm& form) {
    ModalGate::Scope hold(gate_);
    PasswordDialog dialog(form, owner());
    dialog.exec();
}

void QtPrompts::showUpload(dialogs::UploadForm& form) {
    ModalGate::Scope hold(gate_);
    UploadDialog dialog(form, owner());
    dialog.exec();
}

}  // namespace tf::shell
