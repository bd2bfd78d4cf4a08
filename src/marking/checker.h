// SPDX-License-Identifier: GPL-3.0-or-later
// The answer checker: runs when the child presses the page's submit button. The page carries its
// expected answers; the rule that marks it comes from the topic that built it.
#pragma once

namespace tf {
class Prompts;
struct MarkingRow;
struct MarkingRun;
struct Selection;

// What the checker asks of the window at the end of a press.
class MarkingSink {
public:
    virtual ~MarkingSink() = default;
    // A full score has been written behind the button.
    virtual void awardMedal(const Selection& selection) = 0;
    // The page is done: stop its clock, close it for marking, keep its record.
    virtual void pageFinished(const Selection& selection, int pageScore) = 0;
};

// Marks the shown page with `row` (none: nothing is marked, the page still closes with score 0).
// Without the advanced-user right nothing is marked and the child is told why.
void markPage(MarkingRun& run, const MarkingRow* row, bool advancedUser, Prompts& prompts, MarkingSink& sink);

}  // namespace tf
