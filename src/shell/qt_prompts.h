// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes and the modal dialogs, each held open behind the modal gate so that timer
// ticks wait until it closes.
#pragma once

#include "platform/prompts.h"

#include <functional>

class QWidget;

namespace tf::shell {

class ModalGate;

class QtPrompts final : public Prompts {
public:
    explicit QtPrompts(ModalGate& gate) : gate_(gate) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    // Run once, as soon as the next login dialog is on screen (it waits for a person, so slow
    // start-up work fits in there).
    std::function<void()> whileLoginWaits;
    void message(const QString& text) override;
    bool askYesNo(const QString& text) override;
    void showLogin(dialogs::LoginForm& form) override;
    void showOptions(dialogs::OptionForm& form) override;
    void showChangePassword(dialogs::PasswordForm& form) override;
    void showUpload(dialogs::UploadForm& form) override;

private:
    // A message raised by a dialog belongs over that dialog, not over the main window.
    QWidget* owner() const;

    ModalGate& gate_;
    QWidget* parent_ = nullptr;
};

}  // namespace tf::shell
