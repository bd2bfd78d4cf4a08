// SPDX-License-Identifier: GPL-3.0-or-later
// The 24-point solver: every way the fixed shapes of the game combine four card values with
// "+", "-", "*", "/" into 24, as fully bracketed texts in the order they are found.
#pragma once

#include <QStringList>
#include <array>

namespace tf::games {

// The four card values in their slots (`Text1` slots 0 .. 3).
using Hand = std::array<int, 4>;

// `find24`: the chain shape ((a∘b)∘c)∘d over twelve orderings of the hand, then the pair shape
// (a∘b)∘(c∘d) for slots {0, 1} against {2, 3}. A candidate counts when its value lies strictly
// inside a narrow window around 24; equal texts are listed once. The result is `List1`.
QStringList find24(const Hand& hand);

}  // namespace tf::games
