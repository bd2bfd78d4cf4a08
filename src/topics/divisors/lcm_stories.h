// SPDX-License-Identifier: GPL-3.0-or-later
// "求最小公倍数 / 应用题": the story problems of the bank `Text18`. The first click on the group
// adds one child per problem ("{8005002" …); a child shows its problem, and its "查看答案" button
// the worked answer.
#pragma once

#include "page/page_context.h"

namespace tf {
struct MarkingRun;
struct Selection;
}  // namespace tf

namespace tf::topics {

// 8005 and its children 8005002 .. 8005999.
bool isLcmStoryCode(int number);
void lcmStoryPage(page::PageContext& ctx);

// Keys "q8005" + three digits.
bool isLcmStory(const Selection& s);
void lcmStoryRule(MarkingRun& run);

// The divisor stories "q7005" 截铜丝 and "q7006" 分场地.
bool isDivisorStory(const Selection& s);
void divisorStoryRule(MarkingRun& run);

}  // namespace tf::topics
