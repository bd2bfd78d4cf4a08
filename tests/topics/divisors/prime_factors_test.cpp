// SPDX-License-Identifier: GPL-3.0-or-later
// The factorising pages: the products each level can ask, the answer's form, the page a question
// makes, and full pages at levels that have fewer products than the page has questions.
#include "catalogue/tabs.h"
#include "page/page_format.h"
#include "support/family_page.h"
#include "support/question_probe.h"
#include "support/session_fixture.h"
#include "topics/divisors/prime_factors.h"

#include <QMap>

namespace tf {
namespace {

const QString kIntro = QStringLiteral("用键盘上的*号代替乘号，填入的数字请按从小到大的顺序排列，否则按答错处理。<br><br>");

void primeFactors(page::PageContext& ctx) { ctx.pageHtml = topics::fenJieZhiYinShu(ctx); }

// Trial division, smallest factor first, written the way the page expects it.
QString slowFactors(int n) {
    QStringList f;
    for (int d = 2; n > 1; ++d)
        while (n % d == 0) {
            f << QString::number(d);
            n /= d;
        }
    return f.join(u'*');
}

TEST(FactorLevels, HoldTheirDistinctProducts) {
    const struct {
        int code;
        std::size_t count;
        int smallest, largest;
    } cases[] = {{8888702, 16, 8, 175}, {8888703, 26, 18, 605}, {8888704, 40, 105, 2431}};
    for (const auto& c : cases) {
        const auto level = topics::factorLevel(c.code);
        ASSERT_TRUE(level.has_value());
        const std::vector<int> products = topics::levelProducts(*level);
        EXPECT_EQ(products.size(), c.count) << c.code;
        EXPECT_EQ(products.front(), c.smallest);
        EXPECT_EQ(products.back(), c.largest);
    }
    EXPECT_FALSE(topics::factorLevel(8888701).has_value());
    EXPECT_FALSE(topics::factorLevel(8888705).has_value());
}

TEST(FactorAnswer, IsTheFactorsInAscendingOrderJoinedByStars) {
    EXPECT_EQ(topics::factorAnswer(5, 2, 3), QStringLiteral("2*3*5"));
    EXPECT_EQ(topics::factorAnswer(2, 2, 2), QStringLiteral("2*2*2"));
    EXPECT_EQ(topics::factorAnswer(7, 5, 5), QStringLiteral("5*5*7"));
    EXPECT_EQ(topics::factorAnswer(17, 13, 11), QStringLiteral("11*13*17"));
}

class FactorPages : public testing::SessionTest {
protected:
    void SetUp() override { form().TabStrip1_Click(catalogue::tabIndex(catalogue::Tab::Divisors)); }
    // The index draw that picks the i-th (1-based) prime of a table of n.
    void pushIndex(int n, int i) { draws->pushInt(1, n, i); }
};

TEST_F(FactorPages, AQuestionAsksForTheProductAndARepeatedProductIsDrawnAgain) {
    form().defaultTiCount = 2;
    // Level 1: p and q from 2, 3, 5; r from 2, 3, 5, 7.
    pushIndex(3, 3), pushIndex(3, 1), pushIndex(4, 2);  // 5·2·3 = 30
    pushIndex(3, 2), pushIndex(3, 3), pushIndex(4, 1);  // 3·5·2 = 30 again: drawn again
    pushIndex(3, 1), pushIndex(3, 1), pushIndex(4, 1);  // 2·2·2 = 8
    const QString page = testing::familyPage(form(), QStringLiteral("q8888702"), primeFactors, *draws);
    const page::PageSettings s = form().pageSettings();
    EXPECT_EQ(page, kIntro + page::questionBlock(1, QStringLiteral("30="), page::answerBox(s, 1, QStringLiteral("2*3*5"))) +
                        page::questionBlock(2, QStringLiteral("8="), page::answerBox(s, 2, QStringLiteral("2*2*2"))) +
                        page::submitBlock());
    EXPECT_EQ(draws->remaining(), 0u);
}

// A level with 16 products cannot fill 20 or 50 questions without repeats: every product comes
// once before any comes again, and the page is always full, so a full score is still 100.
TEST_F(FactorPages, PagesLongerThanTheLevelRepeatProductsEvenly) {
    Mt19937Random random(3);
    const struct {
        const char* key;
        int code;
    } levels[] = {{"q8888702", 8888702}, {"q8888703", 8888703}, {"q8888704", 8888704}};
    for (int count : {10, 20, 50}) {
        form().defaultTiCount = count;
        for (const auto& level : levels) {
            const std::vector<int> products = topics::levelProducts(*topics::factorLevel(level.code));
            const int distinct = static_cast<int>(products.size());
            for (int round = 0; round < 5; ++round) {
                const QString page = testing::familyPage(form(), QString::fromLatin1(level.key), primeFactors, random);
                ASSERT_TRUE(page.startsWith(kIntro));
                const auto qs = testing::questions(page);
                ASSERT_EQ(static_cast<int>(qs.size()), count) << level.key;
                QMap<int, int> seen;
                for (const auto& q : qs) {
                    const int n = q.text.chopped(1).toInt();
                    ASSERT_TRUE(std::binary_search(products.begin(), products.end(), n)) << n;
                    ASSERT_EQ(q.box("answer").tag, slowFactors(n)) << n;
                    ++seen[n];
                    // Round r of the page holds each product at most r times.
                    ASSERT_LE(seen[n], (q.number - 1) / distinct + 1) << level.key << " question " << q.number;
                }
                if (count <= distinct) {
                    ASSERT_EQ(seen.size(), qs.size());
                }
            }
        }
    }
}

}  // namespace
}  // namespace tf
