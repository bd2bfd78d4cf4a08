// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "四则运算" as the window runs it: the tree, a click on every node, a page marked.
#include "marking/records.h"
#include "page/page_document.h"
#include "app/headless/headless_session.h"
#include "support/question_probe.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tf {
namespace {

// Index of this tab as passed to TabStrip1_Click; every test starts from the tab already clicked.
constexpr int kFourOpsTab = 7;

class FourOpsTab : public ::testing::Test {
protected:
    // Pages are drawn from Mt19937Random seeded with 2024, so each run shows the same questions.
    // The content help.htm is copied into the session folder before the tab is clicked.
    FourOpsTab() : session(dir.path(), std::make_unique<Mt19937Random>(2024)) {
        QFile::copy(QStringLiteral(TALLYFERN_CONTENT_DIR "/help.htm"), dir.filePath(QStringLiteral("help.htm")));
        form().TabStrip1_Click(kFourOpsTab);
    }
    Form1& form() { return session.form; }
    QString body() { return form().page.bodyHtml(); }
    QString tagOf(const QString& name) { return form().page.tag(name); }

    // Types the expected answer into every box, or `wrong` into box `wrongBox`, and presses the
    // button as the view reports it: mouse-down, then click.
    void answerAndSubmit(int wrongBox = 0, const QString& wrong = QString()) {
        // Boxes are numbered from 1 and the loop stops at the first missing "answer<n>". Each box
        // gets its own tag, which holds the expected answer, so the default wrongBox of 0 matches
        // no box and every answer is right.
        for (int n = 1; form().page.exists(QStringLiteral("answer%1").arg(n)); ++n) {
            const QString box = QStringLiteral("answer%1").arg(n);
            form().page.applyUserInput({{box, n == wrongBox ? wrong : tagOf(box)}}, {});
        }
        form().pageMouseDown(QStringLiteral("finish"));
        form().pageClick(QStringLiteral("finish"));
    }

    // Members are built in declaration order, so dir must stay above session: the session's
    // constructor reads dir.path(), and the session is destroyed before the folder goes.
    QTemporaryDir dir;
    headless::HeadlessSession session;
};

TEST_F(FourOpsTab, TreeListsChainsFirstAndTheRoundedHardLevelLast) {
    QStringList under900, under7968;
    for (const auto* n : form().tree.children(QStringLiteral("q900"))) under900 << n->key;
    for (const auto* n : form().tree.children(QStringLiteral("q7968"))) under7968 << n->key;
    EXPECT_EQ(under900.size(), 18);
    // Of the 18 children under q900, q9010 comes first and q9008, q9009, q9001 are the last three.
    // Under q7968 the order is not numeric: q79683 comes before q79682.
    EXPECT_EQ(under900.first(), QStringLiteral("q9010"));
    EXPECT_EQ(under900.mid(15), QStringList({"q9008", "q9009", "q9001"}));
    EXPECT_EQ(under7968, QStringList({"q79681", "q79683", "q79682", "q79684", "q79685", "q79686", "q79687", "q79688"}));
    EXPECT_TRUE(form().tree.find(QStringLiteral("q900"))->expanded);
    EXPECT_TRUE(form().tree.find(QStringLiteral("q7968"))->expanded);
}

TEST_F(FourOpsTab, EveryNodeBuildsItsPage) {
    form().defaultTiCount = 20;
    // The loop runs over a copy of the nodes taken before any click.
    for (const auto& node : std::vector<catalogue::TopicNode>(form().tree.nodes().begin(), form().tree.nodes().end())) {
        SCOPED_TRACE(node.key.toStdString());
        form().TreeView1_NodeClick(node.key);
        const QString page = body();
        if (node.parentKey.isEmpty()) {  // the two group nodes
            EXPECT_EQ(page, QStringLiteral("<font size=3></font>"));
            continue;
        }
        const bool equation = node.parentKey == QStringLiteral("q7968");
        // At a setting of 20 only the equation pages ask 20 questions; every other child page
        // shows 10.
        EXPECT_EQ(testing::questionCount(page), equation ? 20 : 10);
        EXPECT_TRUE(form().page.exists(QStringLiteral("finish")));
        EXPECT_EQ(page.contains(QStringLiteral("请保留2位小数")), node.text.startsWith(QStringLiteral("结果小数")));
    }
    EXPECT_TRUE(session.prompts.messages.isEmpty());
}

TEST_F(FourOpsTab, ExpressionPageIsMarkedWithScoreAndRecord) {
    form().TreeView1_NodeClick(QStringLiteral("q9006"));
    const QString expected2 = tagOf(QStringLiteral("answer2"));
    // Box 2 gets the right number followed by ".0", and it is marked wrong. Nine right out of ten
    // gives 9 × 10 = 90.
    answerAndSubmit(2, expected2 + QStringLiteral(".0"));  // the same number, written otherwise
    const QString page = body();
    EXPECT_EQ(page.count(QStringLiteral("(√)")), 9);
    EXPECT_TRUE(page.contains(QStringLiteral("(×，正确答案：") + expected2 + u')'));
    EXPECT_TRUE(page.contains(QStringLiteral("<br>你的得分是90分，用时0秒！")));
    EXPECT_EQ(form().medalCount, 0);
    // A single record file is written, and its name carries the tab, the level text and the score.
    const QStringList records = QDir(dir.filePath(kHistoryFolder)).entryList(QDir::Files);
    ASSERT_EQ(records.size(), 1);
    EXPECT_TRUE(records[0].contains(QStringLiteral("__四则运算__加减乘除中等__90__"))) << records[0].toStdString();
}

TEST_F(FourOpsTab, EquationPageOfTwentyQuestionsEarnsAMedal) {
    form().defaultTiCount = 20;
    form().TreeView1_NodeClick(QStringLiteral("q79686"));
    answerAndSubmit();
    const QString page = body();
    EXPECT_EQ(page.count(QStringLiteral("(√)")), 20);
    EXPECT_TRUE(page.contains(QStringLiteral("非常不错！你的得分是100分")));
    // The medal comes with a score of 100 here; the score of 90 above earned none.
    EXPECT_EQ(form().medalCount, 1);
}

// The chain pages keep ten questions when the setting is 50: ten right answers still make 100.
TEST_F(FourOpsTab, TenQuestionChainScoresAHundredWhenTheSettingIsFifty) {
    form().defaultTiCount = 50;
    form().TreeView1_NodeClick(QStringLiteral("q9018"));
    answerAndSubmit();
    EXPECT_TRUE(body().contains(QStringLiteral("非常不错！你的得分是100分")));
    EXPECT_EQ(form().medalCount, 1);
}

}  // namespace
}  // namespace tf
