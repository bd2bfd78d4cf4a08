// SPDX-License-Identifier: GPL-3.0-or-later
// `frmPassword`, the change-password dialog, without widgets. "确定" writes the new password to
// the password file; the passwords in memory stay as they are, so the new one counts from the
// next login on.
#pragma once

#include <QString>

namespace tf {
class Form1;
}

namespace tf::dialogs {

class PasswordForm {
public:
    static const QString kCaption;
    static const QString kOldLabel;
    static const QString kNewLabel;
    static const QString kOkCaption;
    static const QString kEmptyMessage;
    static const QString kWrongOldMessage;
    static const QString kNotSavedMessage;
    static const QString kUnsupportedMessage;

    explicit PasswordForm(Form1& form) : form_(form) {}

    QString Text1;  // old password
    QString Text2;  // new password
    void okClick();
    bool closed() const { return closed_; }

private:
    Form1& form_;
    bool closed_ = false;
};

}  // namespace tf::dialogs
