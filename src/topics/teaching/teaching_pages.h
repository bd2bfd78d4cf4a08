// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of the tab "同步教学". Unit lessons are data files in the program folder,
// "tongbu/<grade>/<NNN>.txt" (an HTML fragment, GBK), so a teacher can change one without
// rebuilding the program; the overview pages are made from the grade files; the term summaries
// open in the second view.
#pragma once

#include "page/page_context.h"

#include <optional>

namespace tf::topics {

using page::PageContext;

// Which unit a tag number names: 533302001 is grade 1, line 1.
struct UnitAddress {
    int grade;  // 1 .. 6
    int line;   // 1 .. 999, the line of the grade file
};
std::optional<UnitAddress> unitAddress(int tagNumber);
// The grade of a grade node's number (533302 .. 533307), or none.
std::optional<int> gradeOfNode(int tagNumber);

// "tongbu/1/011.txt": built from the numbers only, never from a caption, so it stays inside the
// program folder whatever a grade file holds.
QString lessonPath(const UnitAddress& unit);
// "zsd/1s.htm" for 522202, "zsd/1x.htm" for 522203 … "zsd/5x.htm" for 522211; empty otherwise.
QString summaryPath(int tagNumber);

void teachingIntroPage(PageContext& ctx);  // "{5333"
void summaryIntroPage(PageContext& ctx);   // "{5222"
void gradePage(PageContext& ctx);          // "{533302" .. "{533307"
void unitLesson(PageContext& ctx);         // "{533302001" …
void termSummary(PageContext& ctx);        // "{522202" .. "{522211"

}  // namespace tf::topics
