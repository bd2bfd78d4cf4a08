// SPDX-License-Identifier: GPL-3.0-or-later
// `Form2`, the login dialog, without widgets: which account is chosen, the password box, and
// what "确定" does. The shell shows it; tests drive it directly.
#pragma once

#include <QString>
#include <QStringList>

namespace tf {
class Form1;
}

namespace tf::dialogs {

class LoginForm {
public:
    static const QString kCaption;
    static const QString kAdvancedItem;
    static const QString kStudentItem;
    static const QString kWrongPasswordMessage;
    static const QString kPasswordFileDamagedMessage;

    // Form_Load: reads the stored password into `PassWordOld`. A missing, empty or damaged
    // password file stands for the shipped password (never for an empty one, which would let
    // anybody in); the parent is told so once a run.
    explicit LoginForm(Form1& form);

    QStringList items() const { return {kAdvancedItem, kStudentItem}; }
    void List1_Click(int index);
    void Command2_Click();  // checks, sets `Password`, closes

    int selectedIndex() const { return selectedIndex_; }
    bool passwordEnabled() const { return passwordEnabled_; }
    QString Text2;  // the password box
    bool closed() const { return closed_; }

private:
    Form1& form_;
    int selectedIndex_ = -1;
    bool passwordEnabled_ = true;
    bool closed_ = false;
};

}  // namespace tf::dialogs
