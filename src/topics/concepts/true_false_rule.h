// SPDX-License-Identifier: GPL-3.0-or-later
// Marking of the true-or-false sets (children of "判断题"). Each statement has a box whose tag
// is "对" or "错". The child may type the word, or the ticks children also use on paper: "√"
// counts as "对" and "×" as "错". Anything else is compared exactly, as every other page is.
#pragma once

#include <QString>

namespace tf {
struct MarkingRun;
struct Selection;
}  // namespace tf

namespace tf::topics {

// The answer as the checker compares it: "√" read as "对", "×" as "错", all else unchanged.
QString trueFalseAnswer(const QString& typed);

bool isTrueFalseSet(const Selection& s);
// One mark per statement, "(√)" or "(×，正确答案：对)"; 100 / (statements) points each.
void trueFalseRule(MarkingRun& run);

}  // namespace tf::topics
