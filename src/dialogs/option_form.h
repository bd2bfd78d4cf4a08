// SPDX-License-Identifier: GPL-3.0-or-later
// `frmOption`, the options dialog, without widgets: four groups of option buttons and "确定".
// Every opening starts from the design defaults, not from the current settings; "确定" puts
// the chosen buttons into the public settings for the rest of the run. Closing the window any
// other way changes nothing.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace tf {
class Form1;
}

namespace tf::dialogs {

class OptionForm {
public:
    enum Group { QuestionCount = 0, MemoriseTime = 1, DecimalPlaces = 2, DisplaySize = 3 };
    static constexpr int kGroupCount = 4;

    struct GroupDesign {
        QString caption;
        QStringList buttons;
        int defaultButton;
    };

    static const QString kCaption;
    static const QString kOkCaption;
    static const std::array<GroupDesign, kGroupCount>& groups();

    explicit OptionForm(Form1& form);

    int selected(int group) const { return selected_.at(group); }
    // A click on an option button: it becomes the group's one selected button.
    void select(int group, int button);
    void okClick();
    bool closed() const { return closed_; }

private:
    Form1& form_;
    std::array<int, kGroupCount> selected_{};
    bool closed_ = false;
};

}  // namespace tf::dialogs
