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

// A dialog window around its form's logic, shown modally; timer ticks wait until it closes.
template <class Dialog, class Form>
void runModal(ModalGate& gate, Form& form, QWidget* owner) {
    ModalGate::Scope hold(gate);
    Dialog dialog(form, owner);
    dialog.exec();
}

}  // namespace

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

void QtPrompts::showLogin(dialogs::LoginForm& form) { runModal<LoginDialog>(gate_, form, owner()); }
void QtPrompts::showOptions(dialogs::OptionForm& form) { runModal<OptionDialog>(gate_, form, owner()); }
void QtPrompts::showChangePassword(dialogs::PasswordForm& form) { runModal<PasswordDialog>(gate_, form, owner()); }
void QtPrompts::showUpload(dialogs::UploadForm& form) { runModal<UploadDialog>(gate_, form, owner()); }

}  // namespace tf::shell
