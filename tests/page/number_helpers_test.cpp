// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/number_helpers.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <limits>

namespace tf::page {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Swapping the arguments does not change the result. A zero on either side gives the other number,
// so 0 and 0 give 0, and 36 and 84 give 12.
TEST(QiuGongYueShu, EuclidOnEitherOrderWithZeroGivingTheOtherNumber) {
    const struct {
        std::int32_t a, b, gcd;
    } cases[] = {
        {12, 18, 6}, {18, 12, 6}, {17, 5, 1},   {21, 21, 21},     {1, 999, 1},  {7, 0, 7},
        {0, 7, 7},   {0, 0, 0},   {kMax, 1, 1}, {kMax - 1, 2, 2}, {36, 84, 12},
    };
    for (const auto& c : cases) EXPECT_EQ(QiuGongYueShu(c.a, c.b), c.gcd) << c.a << ", " << c.b;
}

// The remainder comes back as text. -17 and 5 give -2, 17 and -5 give 2, and kMin with 10 gives -8
// because 2147483648 ends in 8. kMin with -1, whose quotient lies outside int32, gives 0.
TEST(QiuYuShu, RemainderTakesTheSignOfTheDividend) {
    const struct {
        std::int32_t a, b;
        const char* text;
    } cases[] = {
        {17, 5, "2"}, {15, 5, "0"},    {3, 7, "3"},     {-17, 5, "-2"},   {17, -5, "2"}, {-17, -5, "-2"},
        {0, 4, "0"},  {kMin, -1, "0"}, {kMax, 10, "7"}, {kMin, 10, "-8"}, {9, 0, "9"},  // no divisor: the number stays
                                                                                        // whole rather than failing
    };
    for (const auto& c : cases) EXPECT_EQ(QiuYuShu(c.a, c.b), QString::fromLatin1(c.text)) << c.a << " mod " << c.b;
}

}  // namespace
}  // namespace tf::page
