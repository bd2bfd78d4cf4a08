// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/prompts.h"

class QWidget;

namespace tf::shell {

class QtPrompts final : public Prompts {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    void message(const QString& text) override;
    bool askYesNo(const QString& text) override;
    void showLogin(dialogs::LoginForm& form) override;
    void showUpload(Form1& form) override;

private:
    QWidget* parent_ = nullptr;
};

}  // namespace tf::shell
