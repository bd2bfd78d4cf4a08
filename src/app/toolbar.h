// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's commands. The shell's buttons carry the keys "w1" … "w12"; the program speaks of
// the commands.
#pragma once

#include <QString>
#include <optional>

namespace tf {

enum class ToolbarCommand {
    ChangePassword,  // w1  "密码"
    Options,         // w2  "选项"
    Welcome,         // w3  "帮助": the welcome page
    Normal,          // w6  "普通": display mode
    Vertical,        // w7  "竖式": display mode
    Max,             // w8  "最大": display mode
    Records,         // w9  "成绩"
    Login,           // w11 "登录"
    Print,           // w12 "打印"
    MistakeBook,     // w13 "错题本": the questions due for review
    PrintWorksheet,  // w14 "打印练习卷": fresh pages of the selected topic with an answer key
};

std::optional<ToolbarCommand> toolbarCommand(const QString& key);
QString toolbarKey(ToolbarCommand command);
// The three display-mode buttons form one group: exactly one is down.
inline bool isDisplayModeCommand(ToolbarCommand c) {
    return c == ToolbarCommand::Normal || c == ToolbarCommand::Vertical || c == ToolbarCommand::Max;
}

}  // namespace tf
