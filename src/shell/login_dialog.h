// SPDX-License-Identifier: GPL-3.0-or-later
// The login dialog `Form2` as a window; its logic is dialogs::LoginForm.
#pragma once

#include "dialogs/login_form.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;

namespace tf::shell {

class LoginDialog final : public QDialog {
    Q_OBJECT
public:
    LoginDialog(dialogs::LoginForm& form, QWidget* parent);

private:
    dialogs::LoginForm& form_;
    QListWidget* list_;
    QLabel* passwordLabel_;
    QLineEdit* password_;
};

}  // namespace tf::shell
