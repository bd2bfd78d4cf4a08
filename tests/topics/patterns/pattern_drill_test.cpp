// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/patterns/pattern_drill.h"
#include "page/page_format.h"
#include "support/family_page.h"
#include "support/session_fixture.h"

#include <vector>

namespace tf {
namespace {

using testing::familyPage;

class PatternDrill : public testing::SessionTest {
protected:
    // Selecting the 规律运算 tab loads the nodes whose keys the tests click.
    void SetUp() override { form().TabStrip1_Click(3); }  // "规律运算"

    // The expected line: the terms with the hidden one as the box of question n.
    QString line(int n, const std::vector<int>& terms, int hidden) {
        QString text;
        for (int k = 1; k <= 8; ++k) {
            const QString term = QString::number(terms[static_cast<size_t>(k - 1)]);
            text += (k == hidden ? page::answerBox(form().pageSettings(), n, term) : term) + u';';
        }
        return page::questionBlock(n, text, QString());
    }
};

TEST_F(PatternDrill, EachLevelHidesOneTermOfItsRule) {
    const struct {
        const char* key;
        int a;
        int hidden;
        std::vector<int> terms;
    } cases[] = {
        {"q91", 4, 3, {5, 6, 7, 8, 9, 10, 11, 12}},                                                      // k + a
        {"q92", 4, 3, {6, 8, 10, 12, 14, 16, 18, 20}},                                                   // 2k + a
        {"q93", 4, 3, {7, 10, 13, 16, 19, 22, 25, 28}},                                                  // 3k + a
        {"q94", 4, 3, {9, 14, 19, 24, 29, 34, 39, 44}},                                                  // (a + 1)k + a
        {"q94", 2, 2, {5, 8, 11, 14, 17, 20, 23, 26}},   {"q95", 4, 3, {5, 8, 13, 20, 29, 40, 53, 68}},  // k² + a
        {"q95", 9, 7, {10, 13, 18, 25, 34, 45, 58, 73}}, {"q91", 2, 2, {3, 4, 5, 6, 7, 8, 9, 10}},
        {"q92", 9, 7, {11, 13, 15, 17, 19, 21, 23, 25}},
    };
    form().defaultTiCount = 1;
    for (const auto& c : cases) {
        // The first draw is a, from 2 to 9. The second is the hidden position, from 2 to 7, so the
        // first and eighth terms are always shown.
        draws->pushInt(2, 9, c.a);
        draws->pushInt(2, 7, c.hidden);
        EXPECT_EQ(familyPage(form(), QString::fromLatin1(c.key), topics::patternDrill, *draws),
                  line(1, c.terms, c.hidden) + page::submitBlock())
            << c.key << " a=" << c.a;
    }
}

// Two questions take four draws in the order a, position, a, position.
TEST_F(PatternDrill, TheHiddenTermIsNeverTheFirstOrTheLast) {
    form().defaultTiCount = 2;
    // The extreme draws give positions 2 and 7; question numbers and box names run on.
    draws->push(0.0);
    draws->push(0.0);
    // u near 1 gives a = 9 and position 7, so the terms are 10 to 17.
    draws->push(0.999999);
    draws->push(0.999999);
    EXPECT_EQ(
        familyPage(form(), QStringLiteral("q91"), topics::patternDrill, *draws),
        line(1, {3, 4, 5, 6, 7, 8, 9, 10}, 2) + line(2, {10, 11, 12, 13, 14, 15, 16, 17}, 7) + page::submitBlock());
}

TEST_F(PatternDrill, GroupNodeShowsOnlyTheHint) {
    // Clicking the group node q9 shows only the hint text and no questions.
    form().TreeView1_NodeClick(QStringLiteral("q9"));
    EXPECT_EQ(form().page.bodyHtml(),
              QStringLiteral("<font size=3>规律运算说明：请看数学讲座，对这种形式的题有专门的讲解！</font>"));
}

}  // namespace
}  // namespace tf
