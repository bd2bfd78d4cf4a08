// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/number_text.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// Each case checks numText against a fixed text: the output keeps at most fifteen significant
// digits and drops trailing zeros, so 0.1 + 0.2 prints "0.3" and 123456789012.345678 rounds to
// "123456789012.346". Negative zero prints as "0", and neither 1e15 nor 0.000001 switches to
// exponent form.
TEST(NumberText, DoublesInShortestForm) {
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {3.0, "3"},
        {7.3, "7.3"},
        {10.81, "10.81"},
        {0.4, "0.4"},
        {0.1 + 0.2, "0.3"},
        {3.4 + 0.5, "3.9"},
        {-2.5, "-2.5"},
        {-0.0, "0"},
        {7.4865, "7.4865"},
        {2.0121 * 3.0131, "6.06265851"},
        {1e15, "1000000000000000"},
        {123456789012.345678, "123456789012.346"},
        {0.000001, "0.000001"},
    };
    // The case text is streamed after the check so that a failure names the value that printed
    // wrongly.
    for (const auto& c : cases) EXPECT_EQ(numText(c.v), QString::fromLatin1(c.text)) << c.text;
}

TEST(NumberText, WholeNumbersHaveNoBlank) {
    EXPECT_EQ(numText(0), QStringLiteral("0"));
    EXPECT_EQ(numText(-17), QStringLiteral("-17"));
    EXPECT_EQ(numText(2147483647), QStringLiteral("2147483647"));
}

// leadingNumber skips leading blanks and reads as far as a number can continue: "12.3.4" stops at
// the second dot and "1e3" takes its exponent. Text that does not start with a number, and the
// empty string, give 0.
TEST(NumberText, LeadingNumberReadsLikeVal) {
    const struct {
        const char16_t* text;
        double v;
    } cases[] = {
        {u"3", 3},   {u" 42abc", 42}, {u"-7", -7},           {u"2.5x", 2.5},   {u"", 0},
        {u"abc", 0}, {u"1e3", 1000},  {u"7797701", 7797701}, {u"q8888700", 0}, {u"12.3.4", 12.3},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf16(c.text)), c.v);
}

// Exact halves go to the even neighbour (2.5 and -2.5 to ±2, 3.5 to 4), and a value past the int
// range gives 2147483647.
TEST(NumberText, RoundingHalvesToEven) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(100.0 / 50), 2);
    EXPECT_EQ(roundHalfEven(1e12), 2147483647);
    EXPECT_DOUBLE_EQ(roundTo(3.4 - 0.5, 1), 2.9);
}

}  // namespace
}  // namespace tf
