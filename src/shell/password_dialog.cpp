// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/password_dialog.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tf::shell {

using dialogs::PasswordForm;

// The two fields are copied into the form only when OK is clicked, and the form's own okClick
// decides the outcome.
PasswordDialog::PasswordDialog(PasswordForm& form, QWidget* parent) : QDialog(parent), form_(form) {
    setWindowTitle(PasswordForm::kCaption);
    setObjectName(QStringLiteral("frmPassword"));
    auto* layout = new QFormLayout(this);
    oldPassword_ = new QLineEdit(this);
    oldPassword_->setObjectName(QStringLiteral("Text1"));
    newPassword_ = new QLineEdit(this);
    newPassword_->setObjectName(QStringLiteral("Text2"));
    layout->addRow(PasswordForm::kOldLabel, oldPassword_);
    layout->addRow(PasswordForm::kNewLabel, newPassword_);
    auto* ok = new QPushButton(PasswordForm::kOkCaption, this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    layout->addRow(ok);
    connect(ok, &QPushButton::clicked, this, [this] {
        form_.Text1 = oldPassword_->text();
        form_.Text2 = newPassword_->text();
        form_.okClick();
        // The dialog closes only when the form reports itself closed after okClick; otherwise it
        // stays open with the typed text kept, so the child can correct it.
        if (form_.closed()) accept();
    });
    // Typing starts in the old-password field.
    oldPassword_->setFocus();
}

}  // namespace tf::shell
