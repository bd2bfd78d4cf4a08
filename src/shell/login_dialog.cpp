// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/login_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf::shell {

LoginDialog::LoginDialog(dialogs::LoginForm& form, QWidget* parent) : QDialog(parent), form_(form) {
    setWindowTitle(dialogs::LoginForm::kCaption);
    setObjectName(QStringLiteral("Form2"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("从下面列表框里选择你的用户名"), this));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("List1"));
    list_->addItems(form.items());
    // The list is capped at about three rows' height plus 8 px.
    list_->setMaximumHeight(list_->sizeHintForRow(0) * 3 + 8);
    layout->addWidget(list_);
    passwordLabel_ = new QLabel(QStringLiteral("密码(用于查看答案)："), this);
    layout->addWidget(passwordLabel_);
    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("Text2"));
    password_->setEchoMode(QLineEdit::Password);
    layout->addWidget(password_);
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("Command2"));
    ok->setDefault(true);
    layout->addWidget(ok);
    layout->addWidget(new QLabel(QStringLiteral("提示：工具栏第一个按钮就可以修改密码"), this));

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // -1 means no row is current; there is nothing to pass on.
        if (row < 0) return;
        // The typed password is handed to the form before List1_Click. Afterwards the field shows
        // whatever Text2 holds and takes its enabled state from the form.
        form_.Text2 = password_->text();
        form_.List1_Click(row);
        password_->setEnabled(form_.passwordEnabled());
        passwordLabel_->setEnabled(form_.passwordEnabled());
        password_->setText(form_.Text2);
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        // The typed password reaches the form before Command2_Click, and the dialog closes as
        // accepted whatever that click did.
        form_.Text2 = password_->text();
        form_.Command2_Click();
        accept();
    });
    // Focus starts in the password field rather than the list.
    password_->setFocus();
}

}  // namespace tf::shell
