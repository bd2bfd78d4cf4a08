// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/decimal/decimal_operands.h"
#include "platform/number_text.h"
#include "support/session_fixture.h"

#include <array>

namespace tf::topics {
namespace {

// Checks xiaoshujisuanCheng, which builds two decimals from given whole parts and eight drawn
// digits, and returns them with their product. digits scripts the draws in the order they are
// consumed: two digits from 0..8, then six from 1..9. Every scripted case expects all eight draws
// to be used, even when the place count is rejected. A seeded run then checks the digit rules over
// 500 draws for each place count.
class DecimalOperandsTest : public testing::SessionTest {
protected:
    void digits(const std::array<int, 8>& d) {
        draws->pushInt(0, 8, d[0]);
        draws->pushInt(0, 8, d[1]);
        for (std::size_t i = 2; i < d.size(); ++i) draws->pushInt(1, 9, d[i]);
    }
};

TEST_F(DecimalOperandsTest, PlacesDecideHowManyDigitsEachFractionTakes) {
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
    // The digits alternate between the operands: even indexes give a's tenths, hundredths and so
    // on, and odd indexes give b's. At 3 places, {5,2,1,3,9,4,…} gives a = 7.519 and b = 3.234.
    // All eight digits are drawn whatever the place count, and the extra ones go unused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.places);
        digits(c.d);
        const auto d = xiaoshujisuanCheng(*draws, c.places, c.first, c.second);
        EXPECT_EQ(draws->remaining(), 0u);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(numText(d->a), QString::fromLatin1(c.a));
        EXPECT_EQ(numText(d->b), QString::fromLatin1(c.b));
        // The product keeps every decimal place, so four places each give up to eight, as
        // 6.06265851 shows.
        EXPECT_EQ(numText(d->result), QString::fromLatin1(c.product));
    }
}

TEST_F(DecimalOperandsTest, APlaceCountOutsideOneToFourGivesNothingButStillDraws) {
    for (int places : {0, 5, -1}) {
        digits({1, 2, 3, 4, 5, 6, 7, 8});
        // Places 0, 5 and -1 give no value, yet all eight digits are still drawn, so the random
        // stream advances the same way as in a valid call.
        EXPECT_FALSE(xiaoshujisuanCheng(*draws, places, 7, 3).has_value()) << places;
        EXPECT_EQ(draws->remaining(), 0u) << places;
    }
}

// Over many seeded draws: with two or more places each decimal has exactly that many decimals
// and never ends in 0; the tenths digit never reaches 9.
TEST(DecimalOperandsSeeded, DigitsStayInTheirRanges) {
    for (int places = 1; places <= 4; ++places) {
        // Each place count uses its own seed, so the 500 draws repeat from run to run.
        Mt19937Random random(places);
        for (int i = 0; i < 500; ++i) {
            const auto d = xiaoshujisuanCheng(random, places, 7, 3);
            ASSERT_TRUE(d.has_value());
            for (const auto& [value, whole] : {std::pair{d->a, 7}, {d->b, 3}}) {
                const QString text = numText(value);
                ASSERT_TRUE(text.startsWith(QString::number(whole))) << text.toStdString();
                const QString decimals = text.section(u'.', 1);
                // At one place, a tenths digit of 0 leaves no decimals, so up to one is allowed.
                // At two or more places the last digit comes from 1..9, so it is never 0.
                if (places == 1) {
                    ASSERT_LE(decimals.size(), 1) << text.toStdString();
                } else {
                    ASSERT_EQ(decimals.size(), places) << text.toStdString();
                    ASSERT_NE(decimals.back(), u'0') << text.toStdString();
                }
                if (!decimals.isEmpty()) {
                    // The tenths digit is drawn from 0..8, so it is never 9.
                    ASSERT_NE(decimals.front(), u'9') << text.toStdString();
                }
            }
            // The result must equal a*b exactly as doubles, so it has to come from the two stored
            // values themselves.
            ASSERT_EQ(d->result, d->a * d->b);
        }
    }
}

}  // namespace
}  // namespace tf::topics
