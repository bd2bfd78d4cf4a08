// SPDX-License-Identifier: GPL-3.0-or-later
// The page of a group node that has no file of its own (考试试卷, 学习奥数, 奥数题详解 …): the
// group's caption and the titles of what it holds, so the child sees where to click next.
#pragma once

#include "page/page_context.h"

#include <QStringList>

namespace tf::topics {

// A heading, one line on how to open a title, and the titles in order.
QString contentsPage(const QString& caption, const QStringList& titles);

// The contents page of the clicked group. Its children are read from the tab's tree as the tab
// builds it (lists included), since a page builder does not see the window's tree.
void groupContentsPage(page::PageContext& ctx);

}  // namespace tf::topics
