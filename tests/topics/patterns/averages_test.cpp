// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/patterns/averages.h"
#include "page/page_format.h"
#include "support/session_fixture.h"

namespace tf {
namespace {

using topics::averageText;
using topics::QiuPingJunShu;

// Worked sums: 91 / 3 = 30.333 gives 30.33, 41 / 3 = 13.667 gives 13.67, and 15 / 8 = 1.875 has
// its half rounded up to 1.88. 100 / 4 = 25 keeps no decimals, and 102 / 4 = 25.50 drops its last
// zero to give 25.5.
TEST(AverageText, TwoDecimalsRoundedHalfUpWithoutTrailingZeros) {
    const struct {
        std::vector<int> numbers;
        const char* text;
    } cases[] = {
        {{20, 30, 41}, "30.33"},
        {{10, 20, 30, 41}, "25.25"},
        {{10, 20, 30, 40}, "25"},
        {{3, 4, 5, 6, 7}, "5"},
        {{10, 20, 21, 51}, "25.5"},  // 25.50 loses its last zero
        {{12, 14, 15}, "13.67"},     // 13.666.. rounds up
        {{3, 3, 5}, "3.67"},
        {{47, 47, 46}, "46.67"},
        {{3, 4, 5, 6, 4}, "4.4"},  // 4.40
        {{3, 3, 3, 4}, "3.25"},
        {{3, 3, 3, 3, 4}, "3.2"},
        {{1, 2}, "1.5"},
        {{1, 2, 2, 2, 2, 2, 2, 2}, "1.88"},  // 1.875: the half goes up
    };
    for (const auto& c : cases) EXPECT_EQ(averageText(c.numbers), QString::fromLatin1(c.text)) << c.text;
}

class QiuPingJunShuTest : public testing::SessionTest {};

TEST_F(QiuPingJunShuTest, PageAsksForTheAverageOfThreeFourOrFiveNumbers) {
    const struct {
        int code;
        std::vector<int> numbers;
        const char* question;
        const char* answer;
    } cases[] = {
        {7727702, {20, 30, 41}, "20,30,41的平均数 = ", "30.33"},
        {7727703, {10, 20, 30, 41}, "10,20,30,41的平均数 = ", "25.25"},
        {7727704, {3, 4, 5, 6, 7}, "3,4,5,6,7的平均数 = ", "5"},
        {7727702, {3, 47, 47}, "3,47,47的平均数 = ", "32.33"},
    };
    // One question per page, so each case is one numbered question.
    form().defaultTiCount = 1;
    for (const auto& c : cases) {
        // Each number is queued as a draw from 3 to 47; the code's last digit plus one gives the
        // count of numbers: 02 gives three, 03 four, 04 five.
        for (int n : c.numbers) draws->pushInt(3, 47, n);
        EXPECT_EQ(buildFor(c.code, QiuPingJunShu),
                  QStringLiteral("四舍五入，保留2位小数！<br><br>第1题：") + QString::fromUtf8(c.question) +
                      page::answerBox(form().pageSettings(), 1, QString::fromLatin1(c.answer)) +
                      QStringLiteral("<br><br>") + page::submitBlock())
            << c.code;
        // Nothing left over shows the page takes exactly one draw per number shown.
        EXPECT_EQ(draws->remaining(), 0u) << c.code;
    }
}

TEST_F(QiuPingJunShuTest, LessonOpensInTheSecondViewOtherCodesGiveNothing) {
    // The lesson code builds no page but asks for a navigation instead.
    EXPECT_TRUE(buildFor(7727701, QiuPingJunShu).isEmpty());
    ASSERT_TRUE(requests.navigate.has_value());
    // Through the window: the lesson comes to the front in the second view.
    form().TabStrip1_Click(3);  // "规律运算"
    form().TreeView1_NodeClick(QStringLiteral("q7727701"));
    EXPECT_EQ(session->pageView.front, PageArea::Browser2);
    EXPECT_TRUE(session->pageView.log.contains(QStringLiteral("second ") +
                                               session->folder.absolutePath(QStringLiteral("zimu/平均数.htm"))));
    // The group code 77277 and 7727705, just past the last level, give empty pages.
    for (int code : {77277, 7727705}) EXPECT_TRUE(buildFor(code, QiuPingJunShu).isEmpty()) << code;
}

}  // namespace
}  // namespace tf
