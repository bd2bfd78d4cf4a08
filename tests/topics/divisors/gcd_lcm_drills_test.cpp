// SPDX-License-Identifier: GPL-3.0-or-later
// The greatest-common-divisor and least-common-multiple drills: the page a question makes, the
// draws a question refuses, and what whole pages at every level hold.
#include "catalogue/tabs.h"
#include "page/page_format.h"
#include "support/family_page.h"
#include "support/question_probe.h"
#include "support/session_fixture.h"
#include "topics/divisors/gcd_lcm_drills.h"

#include <QRegularExpression>
#include <QSet>

namespace tf {
namespace {

using testing::familyPage;

// Counted out the slow way, so the drills' own arithmetic is not checked against itself.
int slowGcd(int a, int b) {
    for (int d = std::min(a, b); d > 1; --d)
        if (a % d == 0 && b % d == 0) return d;
    return 1;
}
std::int64_t slowLcm(int a, int b) {
    for (std::int64_t m = std::max(a, b);; m += std::max(a, b))
        if (m % a == 0 && m % b == 0) return m;
}

class GcdLcmDrills : public testing::SessionTest {
protected:
    void SetUp() override { form().TabStrip1_Click(catalogue::tabIndex(catalogue::Tab::Divisors)); }
    QString block(int n, const QString& question, const QString& tag) {
        return page::questionBlock(n, question, page::answerBox(form().pageSettings(), n, tag));
    }
};

TEST_F(GcdLcmDrills, QuestionAsksForThePairAndItsBoxHoldsTheAnswer) {
    const struct {
        const char* key;
        page::Family family;
        int lo, hi;
        std::vector<std::pair<int, int>> draws;  // pairs in draw order; only the last one is asked
        const char16_t* question;
        const char* tag;
    } cases[] = {
        {"q7004", topics::gcdDrill, 1, 1000, {{12, 1000}}, u"12和1000的最大公约数 = ", "4"},
        // Equal numbers and coprime pairs are drawn again.
        {"q7004", topics::gcdDrill, 1, 1000, {{36, 36}, {7, 1000}, {1, 999}, {999, 111}}, u"999和111的最大公约数 = ", "111"},
        {"q7002", topics::gcdDrill, 2, 30, {{29, 30}, {30, 18}}, u"30和18的最大公约数 = ", "6"},
        {"q7003", topics::gcdDrill, 10, 100, {{100, 75}}, u"100和75的最大公约数 = ", "25"},
        // Coprime numbers are fair for a common multiple; equal ones are not.
        {"q8004", topics::lcmDrill, 60, 309, {{60, 61}}, u"60和61的最小公倍数 = ", "3660"},
        {"q8004", topics::lcmDrill, 60, 309, {{99, 99}, {308, 309}}, u"308和309的最小公倍数 = ", "95172"},
        {"q8002", topics::lcmDrill, 2, 15, {{4, 6}}, u"4和6的最小公倍数 = ", "12"},
        {"q8003", topics::lcmDrill, 10, 40, {{40, 36}}, u"40和36的最小公倍数 = ", "360"},
    };
    form().defaultTiCount = 1;
    for (const auto& c : cases) {
        for (const auto& [a, b] : c.draws) {
            draws->pushInt(c.lo, c.hi, a);
            draws->pushInt(c.lo, c.hi, b);
        }
        EXPECT_EQ(familyPage(form(), QString::fromLatin1(c.key), c.family, *draws),
                  block(1, QString::fromUtf16(c.question), QString::fromLatin1(c.tag)) + page::submitBlock())
            << c.key;
        EXPECT_EQ(draws->remaining(), 0u) << c.key;
    }
}

TEST_F(GcdLcmDrills, APairOnThePageIsNotAskedAgainInEitherOrder) {
    form().defaultTiCount = 2;
    for (int v : {4, 6, 6, 4, 4, 6, 8, 6}) draws->pushInt(2, 15, v);
    const QString page = familyPage(form(), QStringLiteral("q8002"), topics::lcmDrill, *draws);
    EXPECT_EQ(testing::questionText(page, 1), QStringLiteral("4和6的最小公倍数 = "));
    EXPECT_EQ(testing::questionText(page, 2), QStringLiteral("8和6的最小公倍数 = "));
    EXPECT_EQ(testing::box(page, "answer", 2).tag, QStringLiteral("24"));
}

// Whole pages of 50 at every level, each question read back from the page and checked against
// the slow counts: numbers in the level's range, never equal, a common divisor above 1 for the
// divisor drills, no pair twice.
TEST_F(GcdLcmDrills, EveryLevelFillsAPageOfFiftyWithRightAnswers) {
    const QRegularExpression gcdQ(QStringLiteral("^(\\d+)和(\\d+)的最大公约数 = $"));
    const QRegularExpression lcmQ(QStringLiteral("^(\\d+)和(\\d+)的最小公倍数 = $"));
    const struct {
        const char* key;
        page::Family family;
        bool gcd;
        int lo, hi;
    } levels[] = {
        {"q7002", topics::gcdDrill, true, 2, 30},   {"q7003", topics::gcdDrill, true, 10, 100},
        {"q7004", topics::gcdDrill, true, 1, 1000}, {"q8002", topics::lcmDrill, false, 2, 15},
        {"q8003", topics::lcmDrill, false, 10, 40}, {"q8004", topics::lcmDrill, false, 60, 309},
    };
    Mt19937Random random(7);
    form().defaultTiCount = 50;
    for (const auto& level : levels) {
        for (int round = 0; round < 10; ++round) {
            const auto qs = testing::questions(familyPage(form(), QString::fromLatin1(level.key), level.family, random));
            ASSERT_EQ(qs.size(), 50u) << level.key;
            QSet<QString> pairs;
            for (const auto& q : qs) {
                const auto m = (level.gcd ? gcdQ : lcmQ).match(q.text);
                ASSERT_TRUE(m.hasMatch()) << q.text.toStdString();
                const int a = m.captured(1).toInt();
                const int b = m.captured(2).toInt();
                ASSERT_TRUE(a >= level.lo && a <= level.hi && b >= level.lo && b <= level.hi) << a << " " << b;
                ASSERT_NE(a, b);
                const QString pair = QStringLiteral("%1|%2").arg(std::min(a, b)).arg(std::max(a, b));
                ASSERT_FALSE(pairs.contains(pair)) << level.key << " repeats " << pair.toStdString();
                pairs.insert(pair);
                if (level.gcd) {
                    ASSERT_GT(slowGcd(a, b), 1) << a << " " << b;
                    ASSERT_EQ(q.box("answer").tag, QString::number(slowGcd(a, b)));
                } else {
                    ASSERT_EQ(q.box("answer").tag, QString::number(slowLcm(a, b)));
                }
            }
        }
    }
}

}  // namespace
}  // namespace tf
