// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/patterns/complements.h"
#include "page/page_format.h"
#include "support/session_fixture.h"

namespace tf {
namespace {

using topics::QiuBuShu;

class QiuBuShuTest : public testing::SessionTest {};

// The whole is 100, 1000 or 10000 for codes ending 02, 03 and 04. The part taken away runs from 3
// at u = 0 up to the whole minus 3 near u = 1, and u = 0.5 on 10000 gives 5000.
TEST_F(QiuBuShuTest, PartTakenAwayRunsFromThreeToThreeBelowTheWhole) {
    const struct {
        int code;
        double u;
        const char* question;
        int answer;
    } cases[] = {
        {7787702, 0.0, "100 - 3 = ", 97},        {7787702, 0.999999, "100 - 97 = ", 3},
        {7787703, 0.0, "1000 - 3 = ", 997},      {7787703, 0.999999, "1000 - 997 = ", 3},
        {7787704, 0.0, "10000 - 3 = ", 9997},    {7787704, 0.9999999, "10000 - 9997 = ", 3},
        {7787704, 0.5, "10000 - 5000 = ", 5000},
    };
    form().defaultTiCount = 1;
    for (const auto& c : cases) {
        draws->push(c.u);
        EXPECT_EQ(buildFor(c.code, QiuBuShu), QStringLiteral("第1题：") + QString::fromUtf8(c.question) +
                                                  page::answerBox(form().pageSettings(), 1, QString::number(c.answer)) +
                                                  QStringLiteral("<br><br>") + page::submitBlock())
            << c.code << " " << c.u;
    }
}

TEST_F(QiuBuShuTest, PageHasOneNumberedQuestionPerSetting) {
    form().defaultTiCount = 20;
    // Draws i/20 give one number per question, so all 20 are used by 20 questions.
    for (int i = 0; i < 20; ++i) draws->push(i / 20.0);
    const QString page = buildFor(7787702, QiuBuShu);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_TRUE(page.contains(QStringLiteral("第%1题：100 - ").arg(i))) << i;
        // The answer box of question i is named answer<i>, so boxes follow the question numbers.
        EXPECT_TRUE(page.contains(QStringLiteral("name=answer%1 type").arg(i))) << i;
    }
    EXPECT_FALSE(page.contains(QStringLiteral("第21题")));
    EXPECT_EQ(draws->remaining(), 0u);
}

TEST_F(QiuBuShuTest, LessonOpensInTheSecondViewOtherCodesGiveNothing) {
    EXPECT_TRUE(buildFor(7787701, QiuBuShu).isEmpty());
    ASSERT_TRUE(requests.navigate.has_value());
    // Through the window: the lesson comes to the front in the second view.
    form().TabStrip1_Click(3);  // "规律运算"
    form().TreeView1_NodeClick(QStringLiteral("q7787701"));
    EXPECT_EQ(session->pageView.front, PageArea::Browser2);
    EXPECT_TRUE(session->pageView.log.contains(QStringLiteral("second ") +
                                               session->folder.absolutePath(QStringLiteral("zimu/补数.htm"))));
    // 7787700 and 7787705 lie just outside the level codes 01 to 04.
    for (int code : {77877, 7787700, 7787705}) EXPECT_TRUE(buildFor(code, QiuBuShu).isEmpty()) << code;
}

}  // namespace
}  // namespace tf
