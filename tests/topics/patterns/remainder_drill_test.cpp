// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/patterns/remainder_drill.h"
#include "page/page_format.h"
#include "support/family_page.h"
#include "support/session_fixture.h"

#include <QRegularExpression>

namespace tf {
namespace {

using testing::familyPage;

class RemainderDrill : public testing::SessionTest {
protected:
    void SetUp() override { form().TabStrip1_Click(3); }
};

// The dividend x comes from the level's range, then the divisor y from 2 to x − 1. For example, 6
// and 3 check that a remainder of 0 is kept, and 3 and 2 check the smallest dividend.
TEST_F(RemainderDrill, QuestionShowsDividendDivisorAndTheRemainderInItsBox) {
    const struct {
        const char* key;
        int lo, hi, x, y, remainder;
    } cases[] = {
        {"q7597501", 3, 10, 3, 2, 1},  // the smallest dividend leaves one divisor
        {"q7597501", 3, 10, 6, 3, 0},  // a remainder of 0 is a fair question
        {"q7597501", 3, 10, 10, 9, 1},    {"q7597502", 9, 26, 26, 25, 1},  {"q7597502", 9, 26, 9, 4, 1},
        {"q7597503", 25, 104, 104, 2, 0}, {"q7597503", 25, 104, 25, 7, 4},
    };
    form().defaultTiCount = 1;
    for (const auto& c : cases) {
        draws->pushInt(c.lo, c.hi, c.x);
        // The divisor's range depends on the dividend already drawn, so the two pushes must come
        // in this order.
        draws->pushInt(2, c.x - 1, c.y);
        const QString expected = QStringLiteral("第1题：") + QString::number(c.x) + QStringLiteral("除以") +
                                 QString::number(c.y) + QStringLiteral("的余数= ") +
                                 page::answerBox(form().pageSettings(), 1, QString::number(c.remainder)) +
                                 QStringLiteral("<br><br>") + page::submitBlock();
        EXPECT_EQ(familyPage(form(), QString::fromLatin1(c.key), topics::remainderDrill, *draws), expected)
            << c.key << " " << c.x << " " << c.y;
    }
}

TEST_F(RemainderDrill, DivisorIsAlwaysBelowTheDividendAndDividendInTheLevelRange) {
    // A fixed seed gives the same 20 pages of 50 questions per level on each run.
    Mt19937Random random(11);
    form().defaultTiCount = 50;
    // The lazy .*? stops each match at its own question's box. It captures the question number,
    // dividend, divisor, box number and tag.
    const QRegularExpression question(
        QStringLiteral("第(\\d+)题：(\\d+)除以(\\d+)的余数= .*?name=answer(\\d+) "
                       "type=text size=7 tag=(\\d+)>"));
    const struct {
        const char* key;
        int lo, hi;
    } levels[] = {{"q7597501", 3, 10}, {"q7597502", 9, 26}, {"q7597503", 25, 104}};
    for (const auto& level : levels) {
        for (int page = 0; page < 20; ++page) {
            const QString text = familyPage(form(), QString::fromLatin1(level.key), topics::remainderDrill, random);
            int n = 0;
            for (auto it = question.globalMatch(text); it.hasNext();) {
                const auto m = it.next();
                ++n;
                const int x = m.captured(2).toInt();
                const int y = m.captured(3).toInt();
                // Question numbers and box numbers must both run 1, 2, 3 and so on without gaps.
                ASSERT_EQ(m.captured(1).toInt(), n);
                ASSERT_EQ(m.captured(4).toInt(), n);
                ASSERT_TRUE(x >= level.lo && x <= level.hi) << level.key << " " << x;
                ASSERT_TRUE(y >= 2 && y < x) << x << "除以" << y;
                ASSERT_EQ(m.captured(5).toInt(), x % y);
            }
            // Exactly 50 questions per page, matching defaultTiCount.
            ASSERT_EQ(n, 50);
        }
    }
}

}  // namespace
}  // namespace tf
