// SPDX-License-Identifier: GPL-3.0-or-later
// Turns two whole numbers into two decimals with `XiaoShuWeiShu` places and their product.
// The division drill asks for the product divided by the second decimal, so the quotient, the
// first decimal, always comes out exact.
#pragma once

namespace tf {
class Form1;
}

namespace tf::generators {

// Writes `decimalOperandA` (first + a fraction), `decimalOperandB` (second + a fraction) and
// `decimalResult` (their unrounded product). The tenths digit runs 0..8 and every later digit
// 1..9, so a decimal of two or more places never ends in 0; with one place it may come out
// whole. A place count outside 1..4 leaves the three fields as they were.
void xiaoshujisuanCheng(Form1& form, int first, int second);

}  // namespace tf::generators
