// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/decimal_operands.h"
#include "platform/number_text.h"
#include "support/session_fixture.h"

#include <array>

namespace tf::generators {
namespace {

class DecimalOperands : public testing::SessionTest {
protected:
    // Queues the eight draws in the order the generator asks for them: the first two answer draws
    // over 0 .. 8 and the remaining six answer draws over 1 .. 9. The values alternate between the
    // operands, tenths of A then tenths of B, then hundredths of A then hundredths of B, and so
    // on. For {0, 8, 1, 9, ...} with two places this gives 7.01 and 3.89.
    void digits(const std::array<int, 8>& d) {
        draws->pushInt(0, 8, d[0]);
        draws->pushInt(0, 8, d[1]);
        for (std::size_t i = 2; i < d.size(); ++i) draws->pushInt(1, 9, d[i]);
    }
};

// Each case traces the queued digits into both operands and their product. With one place, d = {3,
// 0, ...} makes A = 7.3 and B = 3.0, printed as "3".
TEST_F(DecimalOperands, PlacesDecideHowManyDigitsEachFractionTakes) {
    const struct {
        int places;
        int first, second;
        std::array<int, 8> d;
        const char *a, *b, *product;
    } cases[] = {
        {1, 7, 3, {3, 0, 9, 9, 9, 9, 9, 9}, "7.3", "3", "21.9"},  // a tenths digit of 0 leaves a whole number
        {2, 7, 3, {0, 8, 1, 9, 5, 5, 5, 5}, "7.01", "3.89", "27.2689"},
        {3, 7, 3, {5, 2, 1, 3, 9, 4, 5, 5}, "7.519", "3.234", "24.316446"},
        {4, 2, 3, {0, 0, 1, 1, 2, 3, 1, 1}, "2.0121", "3.0131", "6.06265851"},  // shown unrounded
        {4, 96, 47, {8, 8, 9, 9, 9, 9, 9, 9}, "96.8999", "47.8999", "4641.49552001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.places);
        form().XiaoShuWeiShu = c.places;
        digits(c.d);
        xiaoshujisuanCheng(form(), c.first, c.second);
        // All eight queued values are used whatever the place count, so the later ones are still
        // drawn when fewer places are needed.
        EXPECT_EQ(draws->remaining(), 0u);
        EXPECT_EQ(numText(form().decimalOperandA), QString::fromLatin1(c.a));
        EXPECT_EQ(numText(form().decimalOperandB), QString::fromLatin1(c.b));
        EXPECT_EQ(numText(form().decimalResult), QString::fromLatin1(c.product));
    }
}

// Place counts 0, 5 and -1 leave the three stored results exactly as they were set here, yet the
// eight draws are still consumed.
TEST_F(DecimalOperands, APlaceCountOutsideOneToFourChangesNothingButStillDraws) {
    for (int places : {0, 5, -1}) {
        form().XiaoShuWeiShu = places;
        form().decimalOperandA = 1.5;
        form().decimalOperandB = 2.5;
        form().decimalResult = 3.75;
        digits({1, 2, 3, 4, 5, 6, 7, 8});
        xiaoshujisuanCheng(form(), 7, 3);
        EXPECT_EQ(draws->remaining(), 0u) << places;
        EXPECT_EQ(form().decimalOperandA, 1.5) << places;
        EXPECT_EQ(form().decimalOperandB, 2.5) << places;
        EXPECT_EQ(form().decimalResult, 3.75) << places;
    }
}

// Over many seeded draws: with two or more places each decimal has exactly that many decimals
// and never ends in 0; the tenths digit never reaches 9.
TEST(DecimalOperandsSeeded, DigitsStayInTheirRanges) {
    QTemporaryDir dir;
    for (int places = 1; places <= 4; ++places) {
        // Seeding with the place count gives each place count its own sequence that repeats from
        // run to run.
        headless::HeadlessSession s(dir.path(), std::make_unique<Mt19937Random>(places));
        s.form.XiaoShuWeiShu = places;
        for (int i = 0; i < 500; ++i) {
            xiaoshujisuanCheng(s.form, 7, 3);
            for (const auto& [value, whole] : {std::pair{s.form.decimalOperandA, 7}, {s.form.decimalOperandB, 3}}) {
                const QString text = numText(value);
                ASSERT_TRUE(text.startsWith(QString::number(whole))) << text.toStdString();
                // The text after the point, which is empty when numText prints a whole number.
                const QString decimals = text.section(u'.', 1);
                if (places == 1) {
                    // With one place the tenths digit may be 0, which numText drops, so zero or
                    // one decimal is allowed.
                    ASSERT_LE(decimals.size(), 1) << text.toStdString();
                } else {
                    ASSERT_EQ(decimals.size(), places) << text.toStdString();
                    ASSERT_NE(decimals.back(), u'0') << text.toStdString();
                }
                if (!decimals.isEmpty()) {
                    ASSERT_NE(decimals.front(), u'9') << text.toStdString();
                }
            }
            // The product is compared exactly, so the stored result must be the plain double
            // product of the two operands with no rounding.
            ASSERT_EQ(s.form.decimalResult, s.form.decimalOperandA * s.form.decimalOperandB);
        }
    }
}

}  // namespace
}  // namespace tf::generators
