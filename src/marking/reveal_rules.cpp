// SPDX-License-Identifier: GPL-3.0-or-later
#include "marking/reveal_rules.h"

#include "marking/marking_run.h"

#include <array>

namespace tf {
namespace {

// The array is sized from PuzzleAnswer, the last enumerator, so each of the five RevealRule values
// has its own slot.
constexpr std::size_t kRuleCount = static_cast<std::size_t>(RevealRule::PuzzleAnswer) + 1;

std::array<RevealRuleFn, kRuleCount>& table() {
    // The table is a function-local static, built on first use and shared by every caller. Each
    // slot starts as an empty function.
    static std::array<RevealRuleFn, kRuleCount> rules;
    return rules;
}

RevealRuleFn& slot(RevealRule rule) { return table()[static_cast<std::size_t>(rule)]; }

}  // namespace

void registerRevealRule(RevealRule rule, RevealRuleFn fn) { slot(rule) = std::move(fn); }
void unregisterRevealRule(RevealRule rule) { slot(rule) = nullptr; }
bool hasRevealRule(RevealRule rule) { return static_cast<bool>(slot(rule)); }

// An empty slot returns false without touching run, so a caller can tell a missing rule from one
// that ran.
bool applyRevealRule(RevealRule rule, MarkingRun& run) {
    const RevealRuleFn& fn = slot(rule);
    if (!fn) return false;
    fn(run);
    return true;
}

}  // namespace tf
