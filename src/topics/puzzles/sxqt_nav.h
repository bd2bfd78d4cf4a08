// SPDX-License-Identifier: GPL-3.0-or-later
// The stored pages of the group "数学趣题": puzzle i is "zimu/sxqt/" + i + "/index.htm" and its
// answer "…/indexa.htm", both taken into the page area through the document model. And the
// other "#" groups whose pages are stored files chosen by the node's number.
#pragma once

#include "page/page_context.h"

#include <QString>

namespace tf::topics {

// What the child is told when an answer page is asked for without the parent's password.
QString wrongPasswordMessage();

// Tag numbers 5356501 .. 5356586. The question node opens the puzzle's page; the answer node
// (key "qa53565" + two digits) opens the answer page for the advanced user only, and otherwise
// opens nothing and shows `wrongPasswordMessage()`.
void sxqtNav(page::PageContext& ctx);

// The three further groups routed here, each a file named after the node's number, shown as it
// is in the second view (they are papers and lessons to read or print, nothing to mark):
//   63667601 .. 63667620  小升初 papers and their answers     test/<number>.htm
//   86389000 .. 86389999  the olympiad question bank           zimu/tk/<number>.htm
//   867890300 .. 867890799 the olympiad lessons of grades 3-6  zimu/aoshulesson/<number>.htm
bool isPromotionPaper(int number);
bool isQuestionBankPaper(int number);
bool isOlympiadLesson(int number);
void promotionPaperPage(page::PageContext& ctx);
void questionBankPage(page::PageContext& ctx);
void olympiadLessonPage(page::PageContext& ctx);

}  // namespace tf::topics
