// SPDX-License-Identifier: GPL-3.0-or-later
// What the nodes of the paper and olympiad tabs open: papers, answers and lessons are files shown
// as they are in the second view (to read and to print); a worked olympiad problem is taken into
// the page area, where its answer box or choices are marked.
#pragma once

#include "page/page_context.h"

namespace tf::topics {

// "#2001" .. "#2072": the term papers 2001 .. 2023 and their answers 2037 .. 2059, and the
// olympiad answers 2060 .. 2072, are "test/" + (number − 1990) + ".htm"; the olympiad papers
// 2024 .. 2036 are named by their year, "test/1991.htm" .. "test/2003.htm".
bool isPaperNumber(int number);
QString paperFile(int number);
void paperPage(page::PageContext& ctx);

// The olympiad topic lessons "#129900" .. "#429906" (x29900 the overview of field x):
// "zimu/aoshulesson/" + number + ".htm".
bool isTopicLessonNumber(int number);
void topicLessonPage(page::PageContext& ctx);

// "#66788001" .. "#66788196", captioned "第n题": "zimu/aoshu" + n + ".htm" in the page area. The
// number comes from the caption; a caption that gives none falls back to the tag's.
inline constexpr int kWorkedOlympiadProblems = 196;
bool isWorkedOlympiadNumber(int number);
QString workedProblemFile(const QString& caption, int number);
void workedOlympiadPage(page::PageContext& ctx);

// The groups without a file of their own, which show a contents page.
bool isContentsGroupNumber(int number);

}  // namespace tf::topics
