// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/fractions/fraction_to_decimal.h"
#include "page/page_format.h"
#include "support/family_page.h"
#include "support/question_probe.h"
#include "support/session_fixture.h"

#include <QRegularExpression>
#include <QSet>
#include <set>

namespace tf {
namespace {

using testing::familyPage;

constexpr int kFractionsTab = 4;
const QString kIntro = QStringLiteral("请保留三位小数，第四位四舍五入到三位。<br><br>");

TEST(ThreePlaceDecimal, RoundsTheExactValueHalvesAwayFromZero) {
    const struct {
        int p, q;
        const char* text;
    } cases[] = {
        {3, 7, "0.429"},
        {4, 8, "0.5"},
        {2, 8, "0.25"},
        {2, 20, "0.1"},
        {3, 25, "0.12"},
        {2, 3, "0.667"},
        // Exact halves at the fourth place. The doubles nearest 3/80 and 7/80 lie just below the
        // half, so rounding them as doubles would give 0.037 and 0.087.
        {3, 80, "0.038"},
        {7, 80, "0.088"},
        {3, 16, "0.188"},
        {2, 32, "0.063"},
        {4, 64, "0.063"},
        {2, 104, "0.019"},
        {103, 104, "0.99"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(topics::threePlaceDecimal(c.p, c.q), QString::fromLatin1(c.text)) << c.p << "/" << c.q;
}

class FractionToDecimal : public testing::SessionTest {
protected:
    void SetUp() override { form().TabStrip1_Click(kFractionsTab); }
    QString pageFor(const char* key, RandomSource& random) {
        return familyPage(form(), QString::fromLatin1(key), topics::fractionToDecimalDrill, random);
    }
};

TEST_F(FractionToDecimal, PageAsksForTheRoundedDecimal) {
    form().defaultTiCount = 2;
    draws->pushInt(3, 10, 8);
    draws->pushInt(2, 7, 4);
    draws->pushInt(3, 10, 7);
    draws->pushInt(2, 6, 3);
    const page::PageSettings s = form().pageSettings();
    EXPECT_EQ(pageFor("q7697601", *draws),
              kIntro + QStringLiteral("第1题：8分之4= ") + page::answerBox(s, 1, QStringLiteral("0.5")) +
                  QStringLiteral("<br><br>第2题：7分之3= ") + page::answerBox(s, 2, QStringLiteral("0.429")) +
                  QStringLiteral("<br><br>") + page::submitBlock());
}

// A fraction already on the page is drawn again; one that merely starts the same way is not.
TEST_F(FractionToDecimal, OnlyTheSameFractionIsDrawnAgain) {
    form().defaultTiCount = 3;
    draws->pushInt(9, 26, 26);  // 26分之23
    draws->pushInt(2, 25, 23);
    draws->pushInt(9, 26, 26);  // 26分之23 again: refused
    draws->pushInt(2, 25, 23);
    draws->pushInt(9, 26, 26);  // 26分之2 is another fraction, though "26分之23" starts with it
    draws->pushInt(2, 25, 2);
    draws->pushInt(9, 26, 20);
    draws->pushInt(2, 19, 2);
    const QString page = pageFor("q7697602", *draws);
    EXPECT_EQ(testing::questionText(page, 1), QStringLiteral("26分之23= "));
    EXPECT_EQ(testing::questionText(page, 2), QStringLiteral("26分之2= "));
    EXPECT_EQ(testing::box(page, "answer", 2).tag, QStringLiteral("0.077"));
    EXPECT_EQ(testing::questionText(page, 3), QStringLiteral("20分之2= "));
    EXPECT_EQ(draws->remaining(), 0u);
}

// The easy level has 36 different fractions (denominators 3 .. 10): a page of 50 asks all 36
// before any comes again, and each level's page is finished at every question count.
TEST_F(FractionToDecimal, APageOfFiftyEndsAndRepeatsOnlyWhenEveryFractionWasAsked) {
    Mt19937Random random(3);
    form().defaultTiCount = 50;
    const QRegularExpression question(QStringLiteral("^(\\d+)分之(\\d+)= $"));
    const struct {
        const char* key;
        int lo, hi;
    } levels[] = {{"q7697601", 3, 10}, {"q7697602", 9, 26}, {"q7697603", 25, 104}};
    for (const auto& level : levels) {
        for (int pageNo = 0; pageNo < 10; ++pageNo) {
            const QString page = pageFor(level.key, random);
            ASSERT_TRUE(page.startsWith(kIntro));
            const auto qs = testing::questions(page);
            ASSERT_EQ(qs.size(), 50u);
            QStringList asked;
            for (const auto& q : qs) {
                const auto m = question.match(q.text);
                ASSERT_TRUE(m.hasMatch()) << q.text.toStdString();
                const int den = m.captured(1).toInt();
                const int num = m.captured(2).toInt();
                ASSERT_TRUE(den >= level.lo && den <= level.hi && num >= 2 && num < den) << q.text.toStdString();
                ASSERT_EQ(q.box("answer").tag, topics::threePlaceDecimal(num, den));
                asked << q.text;
            }
            const QStringList first36 = asked.mid(0, 36);
            ASSERT_EQ(QSet<QString>(first36.begin(), first36.end()).size(), 36) << level.key;
            if (level.lo != 3) {
                ASSERT_EQ(QSet<QString>(asked.begin(), asked.end()).size(), 50) << level.key;
            }
        }
    }
}

}  // namespace
}  // namespace tf
