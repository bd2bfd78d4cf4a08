// SPDX-License-Identifier: GPL-3.0-or-later
// Marking of the fraction drills: each question's numerator and denominator boxes against the
// reduced result, the verdict written into the question's wide cell "fenshupl" + n.
#pragma once

#include <QString>

namespace tf {
struct MarkingRun;
struct Selection;
}  // namespace tf

namespace tf::topics {

// The drills "q5002" .. "q5025": "q50" and five characters.
bool isFractionDrillNode(const Selection& s);

// The verdict of one question: "(√)"; for a fraction equal to the answer but not in lowest terms
// "(×，结果要约分，正确答案：P/Q)"; otherwise "(×，正确答案：P/Q)".
QString fractionVerdict(const QString& givenUp, const QString& givenDown, const QString& expectedUp,
                        const QString& expectedDown);

// Scored like the other drills: every question is worth 100 / (questions on the page), so a page
// with every answer right makes 100, earns a medal and is kept as a practice record.
void fractionRule(MarkingRun& run);

}  // namespace tf::topics
