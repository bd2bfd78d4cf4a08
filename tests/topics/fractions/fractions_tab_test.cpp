// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "分数和比例" in a headless window: its tree, what every node shows, the lesson it
// opens, and how its pages are marked.
#include "marking/marking_fixture.h"
#include "support/question_probe.h"
#include "topics/fractions/fraction_rule.h"

#include <QFile>

namespace tf {
namespace {

// Index of the fractions tab for TabStrip1_Click.
constexpr int kFractionsTab = 4;

class FractionsTab : public testing::MarkingTest {
protected:
    void SetUp() override { form().TabStrip1_Click(kFractionsTab); }
    // The scripted draws pointer is cleared, and the session is rebuilt in the same folder on a
    // seeded Mt19937Random. The tab is then clicked again on the new session's form.
    void useSeededDraws(std::uint64_t seed) {
        draws = nullptr;
        session = std::make_unique<headless::HeadlessSession>(dir.path(), std::make_unique<Mt19937Random>(seed));
        form().TabStrip1_Click(kFractionsTab);
    }
    QString click(const QString& key) {
        form().TreeView1_NodeClick(key);
        return form().page.bodyHtml();
    }
    QString cell(int n) {
        // A missing cell gives the text "<no cell>", so a comparison fails with a readable value
        // instead of touching a null node.
        const html::Node* p = form().page.find(QStringLiteral("fenshupl") + QString::number(n));
        return p ? html::Document::innerHtml(*p) : QStringLiteral("<no cell>");
    }
    void typeFraction(int n, const QString& up, const QString& down) {
        type(QStringLiteral("answerup") + QString::number(n), up);
        type(QStringLiteral("answerdown") + QString::number(n), down);
    }
};

TEST_F(FractionsTab, TreeHasTheListedShape) {
    const auto& nodes = form().tree.nodes();
    // The tree has 34 nodes: three roots with their children. The 24 fraction drills q5002..q5025
    // come first among the children, which is why children[23] is q5025.
    ASSERT_EQ(nodes.size(), 34u);
    QStringList roots, expanded, children;
    for (const auto& n : nodes) {
        if (n.parentKey.isEmpty())
            roots << n.key + u' ' + n.text + u' ' + n.tag;
        else
            children << n.key;
        if (n.expanded) expanded << n.key;
    }
    // Each root is written as key, text and tag. Two tags begin with "{" and the proportion
    // group's with "$", as does its lesson child.
    EXPECT_EQ(roots, QStringList({"q500 分数 {500", "q98725 比和比例 $98725", "q76976 分数变小数 {76976"}));
    EXPECT_EQ(expanded, QStringList({"q500", "q98725", "q76976"}));
    EXPECT_EQ(children.first(), QStringLiteral("q5002"));
    EXPECT_EQ(children[23], QStringLiteral("q5025"));
    const auto* hardest = form().tree.find(QStringLiteral("q5025"));
    EXPECT_EQ(hardest->text + u' ' + hardest->tag, QStringLiteral("较难分子任意分数除法 {5025"));
    const auto* lesson = form().tree.find(QStringLiteral("q9872501"));
    EXPECT_EQ(lesson->parentKey + u' ' + lesson->text + u' ' + lesson->tag,
              QStringLiteral("q98725 比和比例的概念 $9872501"));
    EXPECT_EQ(form().tree.find(QStringLiteral("q7697603"))->text, QStringLiteral("较难分数变小数"));
}

// Every node, clicked at the largest question count: the page it shows, or the lesson it opens.
TEST_F(FractionsTab, EveryNodeShowsItsPage) {
    useSeededDraws(21);
    form().defaultTiCount = 50;
    // The loop runs over a copy of the nodes, and the log is cleared each time, so each log check
    // sees only that node's click.
    for (const auto& node : std::vector<catalogue::TopicNode>(form().tree.nodes())) {
        session->pageView.log.clear();
        const QString body = click(node.key);
        const std::string key = node.key.toStdString();
        // The lesson node loads zimu/bili.htm into the second view and brings Browser2 to the
        // front. The page body stays the empty markup.
        if (node.key == QStringLiteral("q9872501")) {
            EXPECT_TRUE(session->pageView.log.contains(QStringLiteral("second ") +
                                                       session->folder.absolutePath(QStringLiteral("zimu/bili.htm"))));
            EXPECT_EQ(session->pageView.front, PageArea::Browser2);
            EXPECT_EQ(body, QStringLiteral("<font size=3></font>"));
            continue;
        }
        EXPECT_EQ(session->pageView.front, PageArea::Browser1) << key;
        if (node.parentKey.isEmpty()) {
            EXPECT_EQ(body, QStringLiteral("<font size=3></font>")) << key;
        } else if (node.parentKey == QStringLiteral("q500")) {
            // Fraction drills use one table per question, so 50 tables and a last box
            // "answerdown50" show that the count of 50 is kept.
            EXPECT_EQ(body.count(QStringLiteral("<table")), 50) << key;
            EXPECT_TRUE(form().page.exists(QStringLiteral("answerdown50"))) << key;
        } else {
            // Proportion pages stay at ten questions even at 50, while fraction-to-decimal pages
            // give all 50.
            const int expected = node.parentKey == QStringLiteral("q98725") ? 10 : 50;
            EXPECT_EQ(testing::questionCount(body), expected) << key;
        }
        if (!node.parentKey.isEmpty()) {
            EXPECT_EQ(body.count(QStringLiteral("name=finish")), 1) << key;
        }
    }
}

TEST_F(FractionsTab, ProportionLessonShipsAsUtf8Html) {
    QFile f(QStringLiteral(TALLYFERN_CONTENT_DIR "/zimu/bili.htm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("<meta charset=\"utf-8\">"));
    const QString text = QString::fromUtf8(bytes);
    // Decoding and re-encoding gives back the same bytes only if the file is valid UTF-8, since
    // bad sequences would be replaced.
    EXPECT_EQ(text.toUtf8(), bytes);
    for (const char* part : {"<h1>比和比例</h1>", "比的基本性质", "比例的基本性质", "解比例"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
}

TEST(FractionVerdict, SaysRightWrongOrNotReduced) {
    const struct {
        const char *up, *down, *expectedUp, *expectedDown, *verdict;
    } cases[] = {
        {"3", "4", "3", "4", "(√)"},
        {"6", "8", "3", "4", "(×，结果要约分，正确答案：3/4)"},
        {"2", "2", "1", "1", "(×，结果要约分，正确答案：1/1)"},
        {"3", "5", "3", "4", "(×，正确答案：3/4)"},
        {"4", "3", "3", "4", "(×，正确答案：3/4)"},
        {"", "", "3", "4", "(×，正确答案：3/4)"},
        {"3", "", "3", "4", "(×，正确答案：3/4)"},
        // Not a plain whole number: compared as text only.
        {"03", "4", "3", "4", "(×，正确答案：3/4)"},
        {"0", "0", "3", "4", "(×，正确答案：3/4)"},
        {"6.0", "8", "3", "4", "(×，正确答案：3/4)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(topics::fractionVerdict(QString::fromUtf8(c.up), QString::fromUtf8(c.down),
                                          QString::fromUtf8(c.expectedUp), QString::fromUtf8(c.expectedDown)),
                  QString::fromUtf8(c.verdict))
            << c.up << "/" << c.down;
}

// A page of four fraction questions, clicked and answered in its boxes: each verdict lands in its
// own question's cell, and the page is scored, closed and recorded like every drill.
TEST_F(FractionsTab, FractionPageIsMarkedQuestionByQuestion) {
    form().defaultTiCount = 4;
    // The denominators pair up as (2,3), (2,2), (3,6), (4,5) with numerator 1. That gives 1/2 +
    // 1/3 = 5/6, 1/2 + 1/2 = 1/1, 1/3 + 1/6 = 1/2 and 1/4 + 1/5 = 9/20.
    for (int d : {2, 3, 2, 2, 3, 6, 4, 5}) draws->pushInt(2, 9, d);  // 5/6, 1/1, 1/2, 9/20
    click(QStringLiteral("q5002"));
    ASSERT_EQ(draws->remaining(), 0u);
    // Question 1 is right, question 2 is equal but not reduced, question 3 is wrong, and question
    // 4 is left blank.
    typeFraction(1, QStringLiteral("5"), QStringLiteral("6"));
    typeFraction(2, QStringLiteral("2"), QStringLiteral("2"));
    typeFraction(3, QStringLiteral("1"), QStringLiteral("3"));
    scriptRecordDraws();
    press();
    EXPECT_EQ(cell(1), QStringLiteral("(√)"));
    EXPECT_EQ(cell(2), QStringLiteral("(×，结果要约分，正确答案：1/1)"));
    EXPECT_EQ(cell(3), QStringLiteral("(×，正确答案：1/2)"));
    EXPECT_EQ(cell(4), QStringLiteral("(×，正确答案：9/20)"));
    // The page-view log shows the verdict written into the cell by its id, "fenshupl2".
    EXPECT_TRUE(session->pageView.log.contains(QStringLiteral("inner fenshupl2 (×，结果要约分，正确答案：1/1)")));
    // Only question 1 counts: 1 of 4 is 25. The unreduced 2/2 scores nothing.
    EXPECT_EQ(afterButton(), QStringLiteral("<br>你的得分是25分，用时0秒！<br><br></font>"));
    EXPECT_FALSE(form().pageState.answersPending);
    // The record name carries the tab's group "分数", the level text and the score of 25.
    EXPECT_EQ(historyFiles(), QStringList({QStringLiteral("3月5日__分数__简单分子为1分数加法__25__52337.htm")}));
    EXPECT_EQ(form().medalCount, 0);
}

TEST_F(FractionsTab, AllFractionsRightMakeAHundredAndAMedal) {
    form().defaultTiCount = 20;
    for (int i = 0; i < 20; ++i) {
        // Twenty identical pairs: 1/3 × 1/4 = 1/12 each time.
        draws->pushInt(2, 9, 3);
        draws->pushInt(2, 9, 4);  // 1/3 × 1/4 = 1/12
    }
    click(QStringLiteral("q5014"));
    for (int n = 1; n <= 20; ++n) typeFraction(n, QStringLiteral("1"), QStringLiteral("12"));
    scriptRecordDraws();
    press();
    EXPECT_EQ(cell(20), QStringLiteral("(√)"));
    // A score of 100 adds "非常不错！" and the medal image, and medalCount rises to 1.
    EXPECT_EQ(afterButton(),
              QStringLiteral("<br>非常不错！你的得分是100分，用时0秒！<br><img src=zimu\\jb.gif><br><br></font>"));
    EXPECT_EQ(form().medalCount, 1);
}

// The fraction-to-decimal and proportion pages are marked box by box, out of 100 for the
// questions the page really has: a proportion page has ten even at a question count of 50.
TEST_F(FractionsTab, DecimalAndProportionPagesAreMarkedByTheirBoxes) {
    const struct {
        const char* key;
        int count;
    } cases[] = {{"q7697602", 20}, {"q9872503", 50}};
    for (const auto& c : cases) {
        // Each case gets a fresh session on seed 4, so its page does not depend on the case before
        // it.
        useSeededDraws(4);
        form().defaultTiCount = c.count;
        const QString body = click(QString::fromLatin1(c.key));
        const auto qs = testing::questions(body);
        for (const auto& q : qs) type(QStringLiteral("answer") + QString::number(q.number), q.box("answer").tag);
        // Every box first gets its own tag, and then answer1 is overwritten with "0", leaving
        // exactly one wrong answer.
        type(QStringLiteral("answer1"), QStringLiteral("0"));
        press();
        EXPECT_EQ(textAfter(QStringLiteral("answer1")),
                  QStringLiteral("(×，正确答案：") + qs[0].box("answer").tag + u')');
        EXPECT_EQ(textAfter(QStringLiteral("answer2")), QStringLiteral("(√)"));
        // One wrong out of ten gives 90 and out of twenty gives 95. The proportion page asked for
        // 50 has ten questions, so it scores 90.
        const QString score = qs.size() == 10 ? QStringLiteral("90") : QStringLiteral("95");
        EXPECT_TRUE(afterButton().startsWith(QStringLiteral("<br>你的得分是") + score + QStringLiteral("分")))
            << c.key << afterButton().toStdString();
    }
}

}  // namespace
}  // namespace tf
