// SPDX-License-Identifier: GPL-3.0-or-later
// Checks an expression a child wrote for a 24-point hand: it must use each of the four cards
// exactly once, with "+", "-", "×", "÷" and brackets, and make exactly 24. The value is worked
// out in fractions, so 8÷(3−8÷3) counts although no decimal writes 8/3 exactly.
#pragma once

#include "games/points24/find24.h"

#include <QString>

namespace tf::games {

// The typed text in the form the reader takes: full-width forms as ASCII, blanks removed,
// "×" "·" "x" as "*", "÷" as "/", the dash forms of an input method as "-", square and curly
// brackets as round ones.
QString normalisedExpression(const QString& typed);

// True when the text (in any of the forms above, optionally followed by "=24") is an
// expression of exactly the hand's four values that makes 24.
bool makes24(const QString& typed, const Hand& hand);

}  // namespace tf::games
