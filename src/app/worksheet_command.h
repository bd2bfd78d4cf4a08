// SPDX-License-Identifier: GPL-3.0-or-later
// "打印练习卷": a worksheet of the topic selected in the tree, built with the window's settings
// (question count, display mode, decimal places) and its draws.
#pragma once

#include "worksheet/worksheet.h"

#include <variant>

namespace tf {
class Form1;

inline const QString kChooseTopicFirst = QStringLiteral("请先在左边的目录里选择一个练习，再打印练习卷。");

// The worksheet, or the message to show (no topic selected, a topic without answer boxes).
std::variant<worksheet::Worksheet, QString> selectedTopicWorksheet(Form1& form, int pages);

}  // namespace tf
