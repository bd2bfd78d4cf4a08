// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/expression_evaluator.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// Each case gives the double value and the exact fraction in lowest terms. For example,
// (2*2)/(2*16) is 4/32, reduced to 1/8. Division is real: 6/4 is 3/2, not 1.
TEST(ExpressionEvaluator, ValuesFollowPrecedenceWithRealDivision) {
    const struct {
        const char* text;
        double value;
        std::int64_t num, den;
    } cases[] = {
        {"7+5", 12, 12, 1},
        {"2+3*4", 14, 14, 1},
        {"(2+3)*4", 20, 20, 1},
        {"20-6-4", 10, 10, 1},  // left to right
        {"24/4/2", 3, 3, 1},
        {"(12-5)/(9-4)", 1.4, 7, 5},
        {"(46-5*8)/3", 2, 2, 1},
        {"(2*2)/(2*16)", 0.125, 1, 8},
        {"1/3", 1.0 / 3, 1, 3},
        {"3.5*4+0.25", 14.25, 57, 4},
        {"-3+ (4)", 1, 1, 1},
        {" 6 / 4 ", 1.5, 3, 2},
    };
    const ExpressionEvaluator& ev = standardEvaluator();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto v = ev.evaluate(QString::fromLatin1(c.text));
        ASSERT_TRUE(v.has_value());
        EXPECT_DOUBLE_EQ(v->value, c.value);
        ASSERT_TRUE(v->exact.has_value());
        EXPECT_EQ(v->exact->numerator(), c.num);
        EXPECT_EQ(v->exact->denominator(), c.den);
    }
}

// Blank text, unbalanced brackets, powers, comparisons, names, functions and exponent notation
// give no value. So do a decimal comma, full-width digits and any division by zero, including a
// bracket that comes to zero.
TEST(ExpressionEvaluator, RefusesWhatIsNotArithmeticOrDividesByZero) {
    for (const char* text : {"", "   ", "(1+2", "1+2)", "1+", "2^3", "sin(1)", "_pi", "x+1", "1e3", "3>2", "1/0",
                             "(4-4)/(3-3)", "5/(2-2)", "1,5+1", "１+1"}) {
        EXPECT_FALSE(standardEvaluator().evaluate(QString::fromUtf8(text)).has_value()) << text;
    }
}

// Two eleven-digit numbers multiply to about 1e22, which is beyond int64, so only the double value
// is given. The twenty-digit number alone and 500 levels of brackets give no exact value either.
TEST(ExpressionEvaluator, ExactValueIsLeftOutWhenItWouldOverflow) {
    const auto v = standardEvaluator().evaluate(QStringLiteral("99999999999*99999999999"));
    ASSERT_TRUE(v.has_value());
    EXPECT_DOUBLE_EQ(v->value, 99999999999.0 * 99999999999.0);
    EXPECT_FALSE(v->exact.has_value());
    EXPECT_FALSE(exactExpressionValue(QStringLiteral("99999999999999999999")).has_value());
    EXPECT_FALSE(exactExpressionValue(QString(500, u'(') + u'1' + QString(500, u')')).has_value());
}

// Rounding works on the fraction, not on a double, so 1/8 at two places gives 0.13. Trailing zeros
// after the point are dropped, so 12/40 gives 0.3, and -1/1000 rounds to 0 with no minus sign.
TEST(Rational, RoundsHalvesAwayFromZeroOnTheExactValue) {
    const struct {
        std::int64_t num, den;
        int places;
        const char* text;
    } cases[] = {
        {1, 8, 2, "0.13"},     // 0.125: a double rounds this tie to even, 0.12
        {107, 40, 2, "2.68"},  // 2.675 is 2.67499… as a double
        {-107, 40, 2, "-2.68"},
        {2, 3, 2, "0.67"},
        {12, 40, 2, "0.3"},
        {5, 2, 2, "2.5"},
        {3, 1, 2, "3"},
        {20, 1, 2, "20"},  // only zeros behind the point go: never "2"
        {401, 4, 2, "100.25"},
        {1, 1000, 2, "0"},
        {-1, 1000, 2, "0"},
        {3, 7, 3, "0.429"},
        {1, 2, 0, "1"},
    };
    for (const auto& c : cases) {
        const auto r = Rational::of(c.num, c.den);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->roundedText(c.places), std::optional<QString>(QString::fromLatin1(c.text)))
            << c.num << "/" << c.den;
    }
    // A value this large gives no text at two places, and a zero denominator gives no Rational at
    // all.
    EXPECT_FALSE(Rational(INT64_MAX / 2).roundedText(2).has_value());
    EXPECT_FALSE(Rational::of(1, 0).has_value());
}

}  // namespace
}  // namespace tf
