// SPDX-License-Identifier: GPL-3.0-or-later
// Marking a 24-point page: every solution of the hand is listed behind the button, and each box
// the child wrote an expression into is marked "(√)" when the expression uses the four cards
// once each and makes 24, "(×)" otherwise. An empty box is left unmarked. No points.
#pragma once

namespace tf {
struct MarkingRun;
}

namespace tf::games {

void twentyFourGameRule(MarkingRun& run);

}  // namespace tf::games
