// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets: the questions and answers taken from a page, the first page the same as the page a
// click shows with the same draws, and topics without answer boxes refused.
#include "app/form1.h"
#include "app/worksheet_command.h"
#include "page/page_format.h"
#include "app/headless/headless_session.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace tf::worksheet {
namespace {

// The input placed after the submit block and the boxless question 5 are not taken as questions,
// so only four of the six numbered items come back, each keeping its own number.
TEST(WorksheetQuestions, BoxesBecomeBlanksAndTagsTheKey) {
    const page::PageSettings s;
    const QString html =
        page::fontWrapped(s, QStringLiteral("做下面的题目：<br>") +
                                 page::questionBlock(1, QStringLiteral("7+8="), page::answerBox(s, 1, QStringLiteral("15"))) +
                                 page::questionBlock(2, QStringLiteral("9+"), page::inequalityPair(s, 2, QStringLiteral("&lt;20"), QStringLiteral("10"))) +
                                 page::questionBlock(3, QStringLiteral("200分="),
                                                     page::styledBox(s, QStringLiteral("answerleft3"), QStringLiteral("3")) +
                                                         QStringLiteral("小时") +
                                                         page::styledBox(s, QStringLiteral("answerright3"), QStringLiteral("20")) +
                                                         QStringLiteral("分")) +
                                 page::questionBlock(4, QStringLiteral("小明有5个，又买了4个，一共几个？"),
                                                     page::answerBox(s, 4, QStringLiteral("9个|5+4=9个"))) +
                                 page::questionBlock(5, QStringLiteral("想一想"), QString()) +  // no box: not asked
                                 page::submitBlock() + QStringLiteral("第6题：<input name=x tag=1>"));
    const std::vector<Question> q = questionsOf(html);
    ASSERT_EQ(q.size(), 4u);
    EXPECT_EQ(q[0].number, 1);
    EXPECT_EQ(q[0].questionHtml, QStringLiteral("7+8= ________"));
    EXPECT_EQ(q[0].answerText, QStringLiteral("15"));
    // The inequality pair gives a visible box and a hidden twin; only one blank is kept, and the
    // answer comes from the visible box's tag.
    EXPECT_EQ(q[1].questionHtml, QStringLiteral("9+ ________ &lt;20"));  // the hidden twin is dropped
    EXPECT_EQ(q[1].answerText, QStringLiteral("10"));
    EXPECT_EQ(q[2].questionHtml, QStringLiteral("200分= ________ 小时 ________ 分"));
    // With two boxes in one question, the answer is the whole question with each box's value
    // underlined in place of its blank.
    EXPECT_EQ(q[2].answerText, QStringLiteral("200分= <u>3</u> 小时 <u>20</u> 分"));
    EXPECT_EQ(q[3].number, 4);
    // A tag of the form "answer|worked" gives the worked line after the bar as the answer, not the
    // bare answer before it.
    EXPECT_EQ(q[3].answerText, QStringLiteral("5+4=9个"));  // the worked solution
    for (const Question& each : q) EXPECT_FALSE(each.questionHtml.contains(QStringLiteral("tag="))) << each.number;
}

// Two pages of one question each give one name header per page and two page breaks, with the
// answer key after the last page's questions.
TEST(WorksheetQuestions, TheDocumentHasAHeaderPerPageAndTheKeyLast) {
    Worksheet sheet{QStringLiteral("加法/20以内加法"),
                    {{{1, QStringLiteral("7+8= ________ "), QStringLiteral("15")}},
                     {{1, QStringLiteral("6+6= ________ "), QStringLiteral("12")}}}};
    const QString html = worksheetHtml(sheet);
    EXPECT_EQ(html.count(QStringLiteral("姓名：")), 2);
    EXPECT_EQ(html.count(QStringLiteral("page-break-before")), 2);
    const qsizetype key = html.indexOf(QStringLiteral("答案：加法/20以内加法"));
    ASSERT_GT(key, html.indexOf(QStringLiteral("6+6= ________")));
    // The key lists every answer by question number, after the key heading.
    EXPECT_GT(html.indexOf(QStringLiteral("第1题：12"), key), key);
    EXPECT_TRUE(html.contains(QStringLiteral("第2页，共2页")));
}

class WorksheetBuild : public ::testing::Test {
protected:
    // Both sessions in a test share this fixture's temporary folder, and each gets its own
    // generator seeded with the given value, so two sessions built with the same seed draw the
    // same numbers.
    std::unique_ptr<headless::HeadlessSession> session(std::uint64_t seed) {
        return std::make_unique<headless::HeadlessSession>(dir.path(), std::make_unique<Mt19937Random>(seed));
    }
    // Searches the tree's nodes in order and returns the first one whose tag matches, or null; the
    // callers assert on the result before using it.
    static const catalogue::TopicNode* nodeTagged(Form1& f, const QString& tag) {
        for (const auto& n : f.tree.nodes())
            if (n.tag == tag) return &n;
        return nullptr;
    }
    QTemporaryDir dir;
};

// For each tag, one session clicks the node as a user would, and a second session with the same
// seed builds a three-page worksheet; the worksheet's first page must match the clicked page
// question for question.
TEST_F(WorksheetBuild, TheFirstPageIsThePageTheSameDrawsShow) {
    for (const QString& tag : {QStringLiteral("-100"), QStringLiteral("÷81")}) {
        auto shown = session(11);
        // The tab is clicked before the nodes are searched, and both sessions make the same calls
        // in the same order so their draws stay aligned.
        shown->form.TabStrip1_Click(0);
        const auto* node = nodeTagged(shown->form, tag);
        ASSERT_TRUE(node) << tag.toStdString();
        // The count is set before the click so the shown page has 20 questions to compare against.
        shown->form.defaultTiCount = 20;
        shown->form.TreeView1_NodeClick(node->key);
        const std::vector<Question> expected = questionsOf(shown->form.page.bodyHtml());
        ASSERT_EQ(expected.size(), 20u);

        auto printed = session(11);
        printed->form.TabStrip1_Click(0);
        printed->form.defaultTiCount = 20;
        // Here the node is only selected, not clicked, so no numbers are drawn before the
        // worksheet is built; the first page then uses the same draws the click used.
        ASSERT_TRUE(printed->form.tree.select(nodeTagged(printed->form, tag)->key));
        const auto built = selectedTopicWorksheet(printed->form, 3);
        ASSERT_TRUE(std::holds_alternative<Worksheet>(built));
        const Worksheet& sheet = std::get<Worksheet>(built);
        ASSERT_EQ(sheet.pages.size(), 3u);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(sheet.pages[0][i].questionHtml, expected[i].questionHtml);
            EXPECT_EQ(sheet.pages[0][i].answerText, expected[i].answerText);
        }
        // The further pages are fresh ones.
        QStringList first, second;
        for (const Question& q : sheet.pages[0]) first << q.questionHtml;
        for (const Question& q : sheet.pages[1]) second << q.questionHtml;
        // Later pages keep drawing from the same generator, so their questions differ from the
        // first page's.
        EXPECT_NE(first, second);
        EXPECT_EQ(sheet.pages[2].size(), 20u);
    }
}

// Each refusal comes back as the QString alternative of the result instead of a Worksheet.
TEST_F(WorksheetBuild, TopicsWithoutBoxesAndNoTopicAreRefused) {
    auto s = session(1);
    Form1& f = s->form;
    f.TabStrip1_Click(3);  // 规律运算
    // Right after switching tabs no node is selected, so the message asks for a topic first.
    EXPECT_EQ(std::get<QString>(selectedTopicWorksheet(f, 1)), kChooseTopicFirst);
    const auto* lesson = nodeTagged(f, QStringLiteral("$7787701"));  // opens a lesson file
    ASSERT_TRUE(lesson);
    f.tree.select(lesson->key);
    // A node that opens a lesson file shows no answer boxes, so it is refused with the no-boxes
    // message.
    EXPECT_EQ(std::get<QString>(selectedTopicWorksheet(f, 1)), kNoAnswerBoxes);
    // The first node is a group that shows a hint rather than a page, and it is refused in the
    // same way.
    const catalogue::TopicNode& group = f.tree.nodes().front();  // a group node: a hint, no page
    f.tree.select(group.key);
    EXPECT_EQ(std::get<QString>(selectedTopicWorksheet(f, 1)), kNoAnswerBoxes);
}

}  // namespace
}  // namespace tf::worksheet
