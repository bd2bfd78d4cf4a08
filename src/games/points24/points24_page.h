// SPDX-License-Identifier: GPL-3.0-or-later
// The page of "拍24点": four cards of one suit in a two-by-two grid, the number of solutions,
// and one wide box per solution for the child's expressions.
#pragma once

#include "page/page_context.h"

namespace tf {
class RandomSource;
}

namespace tf::games {

// Hands are drawn (four values 1 .. 10, then a suit 1 .. 4) until one has a solution. A random
// source that keeps repeating unsolvable hands cannot hold the page up: after a hundred tries the
// hand is drawn among the solvable ones.
page::CardHand dealSolvableHand(RandomSource& random);

// "24/" + value + suit letter ("a" .. "d") + ".gif"
QString cardPicture(int value, int suit);

void twentyFourPage(page::PageContext& ctx);

}  // namespace tf::games
