// SPDX-License-Identifier: GPL-3.0-or-later
// The records page ("成绩"): the medal table, then a pair of links (show, delete) per practice
// record; a click on a link shows the record or deletes it.
#pragma once

#include "marking/records.h"

namespace tf {
class Form1;
struct ActiveElement;

void showRecordsPage(Form1& form, Heading heading = Heading::Plain);

// The records page's button that opens the parent's progress window, and what a child who
// presses it is told.
inline const QString kProgressButton = QStringLiteral("progress");
inline const QString kProgressButtonCaption = QStringLiteral("家长：查看学习进展");
inline const QString kProgressNeedsParent =
    QStringLiteral("学习进展只有家长可以查看：请先点击【登陆】，用高级用户的密码登陆。");

// Mouse-up on the page body: serves the links of the records page while it is shown.
void bd_onmouseup(Form1& form, const ActiveElement& active);

}  // namespace tf
