// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/fractions/proportions.h"
#include "page/page_format.h"
#include "support/question_probe.h"
#include "support/session_fixture.h"

#include <QRegularExpression>

namespace tf {
namespace {

using topics::jiebili;

// Checks topics::jiebili, which builds a page of ten proportion questions for a level code. The
// tests script the two multiplier draws each question takes and then read the page that comes
// back. The fixture scripts one pair for all ten questions, and single tests push refused pairs
// ahead of it; draws->remaining() then shows how many draws the page used. A seeded Mt19937Random
// checks every generated proportion, and unknown codes must give an empty page.
class Proportions : public testing::SessionTest {
protected:
    page::PageSettings settings() { return form().pageSettings(); }
    // Scripts the same multipliers for all ten questions.
    void scriptAll(int k1Lo, int k1Hi, int k1, int k2Lo, int k2Hi, int k2) {
        // Each question takes its draws in this order, k1 then k2, each with the level's range, so
        // ten pairs cover exactly one page.
        for (int i = 0; i < 10; ++i) {
            draws->pushInt(k1Lo, k1Hi, k1);
            draws->pushInt(k2Lo, k2Hi, k2);
        }
    }
};

TEST_F(Proportions, FirstFiveHideTheThirdTermAndTheLastFiveTheFourth) {
    // With k1 = 1 and k2 = 3 the first ratio stays as it is and the second triples it, so question
    // 1 reads 2:3 = [6] : 9.
    scriptAll(1, 4, 1, 2, 5, 3);
    const QString page = jiebili(settings(), *draws, 9872502);
    const page::PageSettings s = settings();
    EXPECT_TRUE(page.startsWith(QStringLiteral("第1题：2:3 = ") + page::answerBox(s, 1, QStringLiteral("6")) +
                                QStringLiteral(" : 9<br><br>第2题：2:5 = ")));
    EXPECT_TRUE(page.contains(QStringLiteral("<br><br>第6题：3:7 = 9 :") + page::answerBox(s, 6, QStringLiteral("21")) +
                              QStringLiteral("<br><br>第7题：")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("第10题：7:9 = 21 :") + page::answerBox(s, 10, QStringLiteral("27")) +
                              QStringLiteral("<br><br>") + page::submitBlock()));
    EXPECT_EQ(testing::questionCount(page), 10);
    EXPECT_EQ(page.count(QStringLiteral("=  <input")), 5);  // the third term's box

    // With k1 = 2 and k2 = 5, question 10's ratio 7:9 becomes 14:18 on the left and 35:45 on the
    // right.
    scriptAll(1, 7, 2, 4, 9, 5);
    EXPECT_TRUE(jiebili(settings(), *draws, 9872504)
                    .contains(QStringLiteral("第10题：14:18 = 35 :") + page::answerBox(s, 10, QStringLiteral("45"))));
}

// A pair with k1 = k2 would write both ratios with the same terms, and every level refuses it.
// Codes above 9872502 also refuse a pair where one multiplier doubles the other, such as 2,4 or
// 3,6. Because the refused pair is pushed first, remaining() == 0 proves it was used up and drawn
// once more.
TEST_F(Proportions, MultiplierPairsTheLevelRefusesAreDrawnAgain) {
    const struct {
        int code;
        int k1Lo, k1Hi, k2Lo, k2Hi;
        int badK1, badK2;  // refused
    } cases[] = {
        {9872502, 1, 4, 2, 5, 3, 3}, {9872503, 1, 6, 3, 7, 4, 4}, {9872503, 1, 6, 3, 7, 2, 4},  // doubling
        {9872504, 1, 7, 4, 9, 3, 6}, {9872504, 1, 7, 4, 9, 5, 5},
    };
    for (const auto& c : cases) {
        draws->pushInt(c.k1Lo, c.k1Hi, c.badK1);
        draws->pushInt(c.k2Lo, c.k2Hi, c.badK2);
        scriptAll(c.k1Lo, c.k1Hi, 1, c.k2Lo, c.k2Hi, 5);
        const QString page = jiebili(settings(), *draws, c.code);
        // With k1 = 1 and k2 = 5, question 1 reads 2:3 = [10] : 15, so the box's tag is 10.
        EXPECT_EQ(testing::questionText(page, 1), QStringLiteral("2:3 = ")) << c.code;
        EXPECT_EQ(testing::box(page, "answer", 1).tag, QStringLiteral("10")) << c.code;
        EXPECT_EQ(draws->remaining(), 0u) << c.code;
    }
}

// Every page has ten questions whatever the question count, and every proportion holds.
TEST_F(Proportions, EveryPageHasTenTrueProportions) {
    Mt19937Random random(9);
    form().defaultTiCount = 50;
    // a:b = [c] : d, or a:b = c : [d]; the box's tag is the hidden term.
    const QRegularExpression question(
        QStringLiteral("第(\\d+)题：(\\d+):(\\d+) = (?:(\\d+) :)? <input[^>]* tag=(\\d+)>(?: : (\\d+))?<br><br>"));
    for (int code = 9872502; code <= 9872504; ++code) {
        for (int pageNo = 0; pageNo < 30; ++pageNo) {
            const QString page = jiebili(settings(), random, code);
            int n = 0;
            for (auto it = question.globalMatch(page); it.hasNext();) {
                const auto m = it.next();
                ++n;
                ASSERT_EQ(m.captured(1).toInt(), n);
                // A missing group 4 means the third term is hidden; group 5 is then the box's tag
                // and group 6 the shown fourth term.
                const bool hidesThird = m.captured(4).isEmpty();
                ASSERT_EQ(hidesThird, n <= 5) << m.captured(0).toStdString();
                const long long a = m.captured(2).toLongLong();
                const long long b = m.captured(3).toLongLong();
                const long long c = (hidesThird ? m.captured(5) : m.captured(4)).toLongLong();
                const long long d = (hidesThird ? m.captured(6) : m.captured(5)).toLongLong();
                ASSERT_GT(c, 0);
                ASSERT_EQ(a * d, b * c) << a << ":" << b << " = " << c << ":" << d;
                ASSERT_NE(a, c);  // the two ratios are written with different terms
                // Only codes above 9872502 check the doubling rule, the same split as the refusals
                // in the second test.
                if (code > 9872502) {
                    ASSERT_TRUE(c != 2 * a && a != 2 * c) << a << " " << c;
                }
            }
            ASSERT_EQ(n, 10);
        }
    }
}

TEST_F(Proportions, OtherCodesBuildNoPage) {
    for (int code : {98725, 9872501, 9872505}) EXPECT_EQ(jiebili(settings(), *draws, code), QString()) << code;
}

}  // namespace
}  // namespace tf
