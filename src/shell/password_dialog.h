// SPDX-License-Identifier: GPL-3.0-or-later
// The change-password dialog `frmPassword` as a window; its logic is dialogs::PasswordForm.
#pragma once

#include "dialogs/password_form.h"

#include <QDialog>

class QLineEdit;

namespace tf::shell {

class PasswordDialog final : public QDialog {
    Q_OBJECT
public:
    PasswordDialog(dialogs::PasswordForm& form, QWidget* parent);

private:
    dialogs::PasswordForm& form_;
    QLineEdit* oldPassword_;
    QLineEdit* newPassword_;
};

}  // namespace tf::shell
