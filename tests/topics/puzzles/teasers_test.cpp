// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/puzzles/teasers.h"

#include "page/opened_page.h"
#include "topics/puzzles/puzzle_tree.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QFile>
#include <set>

namespace tf::topics {
namespace {

// "@@" lines separate the entries; the lines before "答案=" form the question and the lines after it
// form the answer, both joined by "\r\n", and the blank line before "@@" is not kept.
TEST(Teasers, EntriesAreReadWithTheirPictureAndManyLineAnswers) {
    const auto teasers = parseTeasers(QStringLiteral("编号=11\n标题=甲\n问一\n问二\n答案=3只。\n因为……\n\n@@\n"
                                                     "编号=807\n标题=乙\n图=pic/2.gif\n答案=21.5\n@@\n"
                                                     "编号=12\n标题=丙\n没有答案的题\n"));
    ASSERT_EQ(teasers.size(), 3u);
    EXPECT_EQ(teasers[0].number, 11);
    EXPECT_EQ(teasers[0].question, QStringLiteral("问一\r\n问二"));
    EXPECT_EQ(teasers[0].answer, QStringLiteral("3只。\r\n因为……"));
    EXPECT_EQ(teasers[1].picture, QStringLiteral("pic/2.gif"));
    // The last entry, which has no closing "@@" and no "答案=", is still read, with hasAnswer false.
    EXPECT_FALSE(teasers[2].hasAnswer);
    EXPECT_EQ(findTeaser(teasers, 807), &teasers[1]);
    // findTeaser returns a pointer into the given list, or nullptr when no entry has that number.
    EXPECT_EQ(findTeaser(teasers, 13), nullptr);
}

// The question is HTML-escaped, with spaces written as &nbsp; and "\r\n" as <br>; a teaser with a
// picture and no question gets an img in place of the h2.
TEST(Teasers, PageShowsTheTitleAndTheQuestionAsPlainText) {
    const struct {
        Teaser teaser;
        const char16_t* page;
    } cases[] = {
        {{11, QStringLiteral("添符号"), QStringLiteral("5  5  5 = 100\r\n3<5 & 5>3"), {}, {}, true},
         u"<h1>添符号</h1><h2>5&nbsp;&nbsp;5&nbsp;&nbsp;5&nbsp;=&nbsp;100<br>3&lt;5&nbsp;&amp;&nbsp;5&gt;3</h2>"},
        {{807, QStringLiteral("求阴影面积"), {}, QStringLiteral("pic/2.gif"), {}, true}, u"<h1>求阴影面积</h1><img src=pic/2.gif border=0>"},
        // A picture that would leave the program folder or break the tag is not shown.
        {{808, QStringLiteral("乙"), QStringLiteral("题"), QStringLiteral("../x.gif"), {}, true}, u"<h1>乙</h1><h2>题</h2>"},
        {{808, QStringLiteral("乙"), QStringLiteral("题"), QStringLiteral("a.gif onerror=x"), {}, true}, u"<h1>乙</h1><h2>题</h2>"},
    };
    for (const auto& c : cases) EXPECT_EQ(teaserPage(c.teaser), QString::fromUtf16(c.page));
}

// The program's own teasers: one for every node of "脑力体操" and every geometry puzzle, titled
// as the tree captions them, each with a question and an answer.
TEST(Teasers, EveryTeaserAndGeometryPuzzleIsThereWithQuestionAndAnswer) {
    const auto& teasers = builtinTeasers();
    const QStringList geometry{QStringLiteral("求正方形面积"), QStringLiteral("做红旗"),       QStringLiteral("求长方形周长"), QStringLiteral("用铁丝围正方形"),
                               QStringLiteral("长方形变正方形"), QStringLiteral("长方形的长和宽"), QStringLiteral("求阴影面积"),   QStringLiteral("正方形里最大的圆")};
    std::set<int> numbers;
    for (const Teaser& t : teasers) numbers.insert(t.number);
    EXPECT_EQ(numbers.size(), teasers.size()) << "a number is used twice";
    // 68 teasers plus 8 geometry puzzles, with no number used twice.
    EXPECT_EQ(teasers.size(), 68u + 8u);
    // n runs from 11 to 78 and then jumps to 801–808, so the loop visits exactly the 68 + 8
    // expected numbers.
    for (int n = 11; n <= 808; n = (n == 78 ? 801 : n + 1)) {
        const Teaser* t = findTeaser(teasers, n);
        ASSERT_NE(t, nullptr) << n;
        // Teasers under 100 take their title from teaserCaption, and geometry puzzles from the
        // list above at n − 801, e.g. 807 gives index 6, "求阴影面积".
        EXPECT_EQ(t->title, n < 100 ? teaserCaption(n) : geometry[n - 801]) << n;
        EXPECT_TRUE(t->hasAnswer && !t->answer.trimmed().isEmpty()) << n;
        EXPECT_TRUE(!t->question.isEmpty() || !t->picture.isEmpty()) << n;
        if (!t->picture.isEmpty()) {
            // Every picture must pass isSafeRelativePath and must exist under the content folder.
            EXPECT_TRUE(page::isSafeRelativePath(t->picture)) << n;
            EXPECT_TRUE(QFile::exists(QStringLiteral(TALLYFERN_CONTENT_DIR "/") + t->picture)) << n;
        }
    }
}

}  // namespace
}  // namespace tf::topics
