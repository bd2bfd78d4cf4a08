// SPDX-License-Identifier: GPL-3.0-or-later
// Turns two whole numbers into two decimals with `XiaoShuWeiShu` places and their product.
// The division drill asks for the product divided by the second decimal, so the quotient, the
// first decimal, always comes out exact.
#pragma once

#include <optional>

namespace tf {
class RandomSource;
}

namespace tf::topics {

// Two decimal operands and their product.
struct DecimalOperands {
    double a = 0;
    double b = 0;
    double result = 0;
};

// Returns first + a fraction, second + a fraction (both with `places` decimal places) and their
// unrounded product. The tenths digit runs 0..8 and every later digit 1..9, so a decimal of two
// or more places never ends in 0; with one place it may come out whole. A place count outside
// 1..4 gives nothing (the draws are taken all the same).
std::optional<DecimalOperands> xiaoshujisuanCheng(RandomSource& random, int places, int first, int second);

}  // namespace tf::topics
