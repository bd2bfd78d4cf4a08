// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/time/time_puzzle_rule.h"

#include "marking/marking_run.h"
#include "marking/selection.h"
#include "support/session_fixture.h"
#include "topics/time/time_puzzles.h"

namespace tf::topics {
namespace {

TEST(TimePuzzleAnswerHtml, WritesBlanksAndLineBreaksForThePage) {
    // Each blank becomes &nbsp; and each CR LF becomes <br>. Everything is wrapped in h2, followed
    // by the thinking time in seconds.
    EXPECT_EQ(timePuzzleAnswerHtml(QStringLiteral("第一步 1时\r\n第二步  2时"), 42),
              QStringLiteral("<h2>第一步&nbsp;1时<br>第二步&nbsp;&nbsp;2时</h2><br>思考用时42秒！"));
    // Empty answers still give the h2 frame and the time line.
    EXPECT_EQ(timePuzzleAnswerHtml(QString(), 0), QStringLiteral("<h2></h2><br>思考用时0秒！"));
}

class TimePuzzleRule : public testing::SessionTest {
protected:
    // Switching to tab 1 and clicking q78 opens the puzzle page, whose finish button reads 查看答案.
    void openPuzzlePage() {
        form().TabStrip1_Click(1);
        form().TreeView1_NodeClick(QStringLiteral("q78"));
    }
    void applyTimePuzzleRule() {
        // The run takes the page, the current tree selection and the elapsed seconds at the moment
        // of the call. So elapsedSeconds must be set before each press.
        MarkingRun run{form().page, currentSelection(form().tree), form().pageState.elapsedSeconds};
        timePuzzleRule(run);
    }
};

TEST_F(TimePuzzleRule, PressShowsTheAnswersBehindTheButtonAndKeepsThePagePending) {
    openPuzzlePage();
    const QString before = form().page.bodyHtml();
    ASSERT_TRUE(before.contains(QStringLiteral("value=查看答案")));
    ASSERT_FALSE(before.contains(QStringLiteral("7时30分。")));

    // Two presses with different times, so that each answer block on the page can be traced to its
    // press.
    form().pageState.elapsedSeconds = 37;
    applyTimePuzzleRule();
    form().pageState.elapsedSeconds = 40;
    applyTimePuzzleRule();

    const QString body = form().page.bodyHtml();
    const QString first = timePuzzleAnswerHtml(builtinTimePuzzles().answers, 37);
    const QString second = timePuzzleAnswerHtml(builtinTimePuzzles().answers, 40);
    EXPECT_TRUE(first.startsWith(QStringLiteral("<h2>【一年级】<br>1．7时30分。")));
    // A later press lands between the button and the earlier answers.
    const qsizetype button = body.indexOf(QStringLiteral("name=finish"));
    const qsizetype at40 = body.indexOf(QStringLiteral("思考用时40秒！"));
    const qsizetype at37 = body.indexOf(QStringLiteral("思考用时37秒！"));
    // Each press inserts its block right after the button, so the 40-second block sits above the
    // 37-second one.
    EXPECT_TRUE(button >= 0 && button < at40 && at40 < at37) << body.toStdString();
    EXPECT_EQ(body.count(QStringLiteral("<h2>【一年级】<br>1．7时30分。")), 2);
    // Both inserted blocks are logged after the prefix "html after finish ".
    EXPECT_TRUE(session->pageView.log.contains(QStringLiteral("html after finish ") + first));
    EXPECT_TRUE(session->pageView.log.contains(QStringLiteral("html after finish ") + second));
    // Showing the answers does not finish the page: answers stay pending and the timer keeps
    // running.
    EXPECT_TRUE(form().pageState.answersPending);
    EXPECT_TRUE(form().Timer1->isEnabled());
}

TEST_F(TimePuzzleRule, PageWithoutButtonIsLeftAlone) {
    // Only the tab is opened, so the page has no finish button and the rule must change nothing.
    form().TabStrip1_Click(1);
    const QString before = form().page.bodyHtml();
    applyTimePuzzleRule();
    EXPECT_EQ(form().page.bodyHtml(), before);
}

}  // namespace
}  // namespace tf::topics
