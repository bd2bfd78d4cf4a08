// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes and modal dialogs. Each call returns when the user has closed the window; the
// shell runs a nested event loop, the headless set answers from a script.
#pragma once

#include <QString>

namespace tf {

namespace dialogs {
class LoginForm;
class OptionForm;
class PasswordForm;
class UploadForm;
}  // namespace dialogs

class Prompts {
public:
    virtual ~Prompts() = default;
    // A message box titled "提示" with one OK button.
    virtual void message(const QString& text) = 0;
    // A message box titled "提示" with Yes and No; true for Yes.
    virtual bool askYesNo(const QString& text) = 0;
    // The login dialog `Form2`, modal; the form holds its logic and state.
    virtual void showLogin(dialogs::LoginForm& form) = 0;
    // The options dialog `frmOption`, modal.
    virtual void showOptions(dialogs::OptionForm& form) = 0;
    // The change-password dialog `frmPassword`, modal.
    virtual void showChangePassword(dialogs::PasswordForm& form) = 0;
    // The score upload window `Form5`, modal, after a full score the child chose to send. It
    // closes itself once the ranking page is open, or when the child closes it.
    virtual void showUpload(dialogs::UploadForm& form) = 0;
};

}  // namespace tf
