// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/points24/expression_check.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tf::games {
namespace {

TEST(ExpressionCheck, AcceptsExactlyTheFourCardsMakingTwentyFour) {
    const struct {
        Hand hand;
        const char16_t* typed;
        bool right;
    } cases[] = {
        {{1, 2, 3, 4}, u"(1+2+3)*4", true},
        {{1, 2, 3, 4}, u"4*(3+2+1)", true},
        {{1, 2, 3, 4}, u"1*2*3*4", true},
        {{1, 2, 3, 4}, u"(1+2+3)*4=24", true},
        // What a Chinese input method gives: times and division signs, full-width digits,
        // brackets and signs, blanks (also the ideographic one), square brackets, a long dash.
        {{1, 2, 3, 4}, u"(1+2+3)×4", true},
        {{1, 2, 3, 4}, u"（１＋２＋３）×４", true},
        {{1, 2, 3, 4}, u" ( 1 + 2 + 3 ) * 4 ", true},
        {{1, 2, 3, 4}, u"(1+2+3)\u30004", false},  // a blank is no operator
        {{1, 2, 3, 4}, u"(1+2+3)\u3000×4", true},
        {{1, 2, 3, 4}, u"[1+2+3]x4", true},
        {{10, 10, 4, 4}, u"(10×10—4)÷4", true},
        // Exact, although no decimal holds 8/3.
        {{3, 3, 8, 8}, u"8÷(3-8÷3)", true},
        {{3, 3, 8, 8}, u"8÷［3－8÷3］", true},
        // Wrong value, wrong or missing or extra cards, not an expression.
        {{1, 2, 3, 4}, u"(1+2+3)*4=25", false},
        {{1, 2, 3, 4}, u"1+2+3+4", false},
        {{1, 2, 3, 4}, u"6*4", false},
        {{1, 2, 3, 4}, u"(2+2+2)*4", false},
        {{1, 2, 3, 4}, u"(1+2+3)*4*1", false},
        {{1, 2, 3, 4}, u"24", false},
        {{1, 2, 3, 4}, u"(1+2+3)4", false},
        {{1, 2, 3, 4}, u"(1+2+3)*4)", false},
        {{1, 2, 3, 4}, u"((1+2+3)*4", false},
        {{1, 2, 3, 4}, u"-1+2+3*4+11", false},
        {{1, 2, 3, 4}, u"1.0*2*3*4", false},
        {{1, 2, 3, 4}, u"", false},
        {{1, 2, 3, 4}, u"二十四", false},
        // A zero divisor is wrong, not a crash.
        {{4, 6, 3, 3}, u"(4*6)/(3-3)", false},
        {{4, 6, 3, 3}, u"(4*6)+(3-3)", true},
        {{1, 2, 3, 4}, u"000000000001*2*3*4", false},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        EXPECT_EQ(makes24(typed, c.hand), c.right) << typed.toStdString();
    }
}

TEST(ExpressionCheck, DeepBracketsEndTheReadingInsteadOfTheStack) {
    const QString deep = QString(100000, u'(') + QStringLiteral("1") + QString(100000, u')');
    EXPECT_FALSE(makes24(deep, {1, 2, 3, 4}));
}

}  // namespace
}  // namespace tf::games
