// SPDX-License-Identifier: GPL-3.0-or-later
// Rules that reveal an answer or judge a worked problem. The checker knows WHEN each applies (by
// the selected node's key); the pages they belong to, and with them what the rules write, are
// built elsewhere, so each rule's code registers itself here when its pages exist.
//
// Until a rule is registered, the checker still runs its other steps for that page (a record with
// score 0, the clock stopped) but writes nothing behind the
// button. That is the only visible effect of a missing rule, and `hasRevealRule` lets a test or a
// caller see it.
#pragma once

#include <functional>

namespace tf {

struct MarkingRun;

enum class RevealRule {
    Fraction,            // fraction drills "q5002" .. "q5025": numerator and denominator boxes
    WorkedScored,        // worked word problems of grades 4 to 6 (parent "q558501" .. "q558503")
    BankAnswer,          // answer of a bank entry (parent "q8888705", "q8005xxx", "q59xxx")
    WorkedUnscored,      // worked olympiad problems (parent "q66788")
    PuzzleAnswer,        // brain teasers, geometry puzzles, divisor stories
};

// Writes behind the submit button (and may set run.pageScore; setting run.scoreLine asks for
// the usual score line and the medal at 100, as the fraction drills may want).
using RevealRuleFn = std::function<void(MarkingRun&)>;

// Registers (or replaces) the code of a rule.
void registerRevealRule(RevealRule rule, RevealRuleFn fn);
// Removes it again (tests restore the table with this).
void unregisterRevealRule(RevealRule rule);
bool hasRevealRule(RevealRule rule);
// Runs the registered code; false (and nothing written) while no code is registered.
bool applyRevealRule(RevealRule rule, MarkingRun& run);

}  // namespace tf
