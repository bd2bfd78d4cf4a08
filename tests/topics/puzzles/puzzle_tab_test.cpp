// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "智力题" in a headless window: the bank adds its entries at the first click, the
// puzzle pages reveal their answers, the stored puzzles open in the page area and their answers
// only for the parent.
#include "catalogue/tabs.h"
#include "dispatch/registry.h"
#include "marking/marking_fixture.h"
#include "topics/puzzles/sxqt_nav.h"
#include "topics/puzzles/teasers.h"

namespace tf {
namespace {

using testing::MarkingTest;

// The index is kept so tests can leave the tab and come back to it.
const int kPuzzleTab = catalogue::tabIndex(catalogue::Tab::Puzzles);

class PuzzleTab : public MarkingTest {
protected:
    // Every test starts on the puzzle tab, so the tree already holds that tab's nodes.
    void SetUp() override { form().TabStrip1_Click(kPuzzleTab); }
    void click(const QString& key) { form().TreeView1_NodeClick(key); }
    int bankEntries() { return form().tree.childCount(QStringLiteral("q59")); }
    // Counts the answer buttons on the current page by their "name=finish" attribute.
    int finishButtons() { return static_cast<int>(form().page.bodyHtml().count(QStringLiteral("name=finish"))); }
};

// The first click on q59 adds its 25 entries in one tree addition; later clicks within the same
// visit, even after visiting q52, add nothing more.
TEST_F(PuzzleTab, BankAddsItsEntriesAtTheFirstClickOfEachVisit) {
    click(QStringLiteral("q59"));
    EXPECT_EQ(bankEntries(), 25);
    EXPECT_TRUE(form().tree.find(QStringLiteral("q59"))->expanded);
    EXPECT_EQ(session->windowView.treeAdds, 1);
    EXPECT_EQ(finishButtons(), 0);  // the group's own page is empty
    click(QStringLiteral("q59"));
    click(QStringLiteral("q52"));
    click(QStringLiteral("q59"));
    EXPECT_EQ(bankEntries(), 25);
    EXPECT_EQ(session->windowView.treeAdds, 1);
    // Leaving for tab 1 and coming back rebuilds the tree, so q59 has no children again until it
    // is clicked.
    form().TabStrip1_Click(1);
    form().TabStrip1_Click(kPuzzleTab);
    EXPECT_EQ(bankEntries(), 0);
    click(QStringLiteral("q59"));
    EXPECT_EQ(bankEntries(), 25);
}

TEST_F(PuzzleTab, BankEntryShowsItsProblemWithOneButtonThatRevealsTheAnswer) {
    click(QStringLiteral("q59"));
    // q59002 is the first titled entry of the builtin bank.
    click(QStringLiteral("q59002"));
    EXPECT_TRUE(form().page.bodyHtml().contains(QStringLiteral("<h1>鸡兔同笼</h1><h2>笼子里有鸡和兔共10只")));
    // The answer text is not on the page before the button is pressed.
    EXPECT_FALSE(form().page.bodyHtml().contains(QStringLiteral("鸡6只")));
    EXPECT_EQ(finishButtons(), 1);
    // The revealed answer reports this elapsed time as the thinking time.
    form().pageState.elapsedSeconds = 9;
    scriptRecordDraws();
    press();
    EXPECT_TRUE(afterButton().startsWith(QStringLiteral("<h2>鸡6只，兔4只。<br>假设10只全是鸡，应该有&nbsp;10×2=20")));
    EXPECT_TRUE(afterButton().contains(QStringLiteral("</h2><br>思考用时9秒！")));
    // Revealed once, the page is done like any other: its record is kept with score 0.
    EXPECT_FALSE(form().pageState.answersPending);
    ASSERT_EQ(historyFiles().size(), 1);
    EXPECT_TRUE(historyFiles()[0].contains(QStringLiteral("__0__")));
}

TEST_F(PuzzleTab, TeasersAndGeometryPuzzlesRevealTheirOwnAnswers) {
    click(QStringLiteral("q520"));
    EXPECT_TRUE(form().page.bodyHtml().contains(QStringLiteral("<h1>半个小时</h1>")));
    EXPECT_EQ(finishButtons(), 1);
    scriptRecordDraws();
    press();
    EXPECT_TRUE(afterButton().startsWith(QStringLiteral("<h2>把绳子的两头同时点着。<br>两头的火")));

    // The geometry puzzles live on the word-problem tab; their answers come from the same text.
    useNodes({{u"", u"q58", u"例题"}, {u"q58", u"q5807", u"求阴影面积"}});
    // The geometry page is built directly from teaserPage(807) and the view-answer block, shown as
    // node q5807 with 30 seconds; pressing reveals the answer of that same teaser.
    showPage(QStringLiteral("q5807"), topics::teaserPage(807) + page::viewAnswerBlock(), 30);
    scriptRecordDraws();
    press();
    EXPECT_TRUE(afterButton().startsWith(QStringLiteral("<h2>21.5平方厘米。<br>")));
    EXPECT_TRUE(afterButton().contains(QStringLiteral("思考用时30秒！")));
}

// The root group's button only points the user to the list on the left; the page stays pending and
// no history file is written.
TEST_F(PuzzleTab, GroupButtonSaysWhereThePuzzlesAreAndLeavesThePageOpen) {
    click(QStringLiteral("q55555"));
    EXPECT_EQ(finishButtons(), 1);
    press();
    EXPECT_TRUE(afterButton().contains(QStringLiteral("请在左边选一道题")));
    EXPECT_TRUE(form().pageState.answersPending);
    EXPECT_TRUE(historyFiles().isEmpty());
}

// q52 opens the intelligence test index in Browser2 and brings that view to the front.
TEST_F(PuzzleTab, PracticeTestOpensInTheSecondView) {
    click(QStringLiteral("q52"));
    ASSERT_TRUE(form().shownNavigation.has_value());
    EXPECT_EQ(form().shownNavigation->area, PageArea::Browser2);
    EXPECT_EQ(form().shownNavigation->target, QStringLiteral("zimu/iq/index.htm"));
    EXPECT_EQ(session->pageView.front, PageArea::Browser2);
}

class StoredPuzzles : public PuzzleTab {
protected:
    // Writes the question and answer (indexa) pages of stored puzzles 7 and 86; each page's body
    // names its own path, so the test can tell which file was shown.
    void SetUp() override {
        PuzzleTab::SetUp();
        for (const char* name : {"7/index.htm", "7/indexa.htm", "86/index.htm", "86/indexa.htm"})
            writeFile(QStringLiteral("zimu/sxqt/") + QLatin1String(name),
                      QByteArray("<html><head><meta charset=utf-8></head><body><p>") + name + "</p></body></html>");
    }
    QString shown() { return form().page.bodyHtml(); }
};

// The puzzle number ends the key without padding in the folder: q5356507 opens folder 7, not 07,
// and the "qa" prefix opens indexa.htm instead of index.htm.
TEST_F(StoredPuzzles, QuestionAndAnswerOpenFromTheUnpaddedFolderForTheParent) {
    const struct {
        const char* key;
        const char* target;
    } cases[] = {
        {"q5356507", "zimu/sxqt/7/index.htm"},
        {"qa5356507", "zimu/sxqt/7/indexa.htm"},
        {"q5356586", "zimu/sxqt/86/index.htm"},
        {"qa5356586", "zimu/sxqt/86/indexa.htm"},
    };
    // No password stored and none given: the user counts as the parent.
    for (const auto& c : cases) {
        click(QString::fromLatin1(c.key));
        ASSERT_TRUE(form().shownNavigation.has_value()) << c.key;
        EXPECT_EQ(form().shownNavigation->area, PageArea::Browser1);
        EXPECT_EQ(form().shownNavigation->target, QString::fromLatin1(c.target));
        // mid(10) drops the ten characters of "zimu/sxqt/", leaving for example "7/index.htm",
        // which the written page holds in its body.
        EXPECT_TRUE(shown().contains(QString::fromLatin1(c.target).mid(10))) << c.key;
    }
    // With no password stored, none of these clicks raises a prompt or message.
    EXPECT_TRUE(prompts().messages.isEmpty());
}

// When the entered Password ("57") differs from PassWordOld ("579"), each answer click shows
// wrongPasswordMessage and opens nothing; question clicks still open and add no message.
TEST_F(StoredPuzzles, WithoutTheParentsPasswordAnswersStayClosedAndQuestionsOpen) {
    form().PassWordOld = QStringLiteral("579");
    form().Password = QStringLiteral("57");
    click(QStringLiteral("qa5356507"));
    EXPECT_EQ(prompts().messages, QStringList{topics::wrongPasswordMessage()});
    EXPECT_FALSE(form().shownNavigation.has_value());
    EXPECT_FALSE(shown().contains(QStringLiteral("indexa")));
    click(QStringLiteral("qa5356586"));
    // The second answer click adds a second message, so the check is repeated on every click.
    EXPECT_EQ(prompts().messages.size(), 2);
    click(QStringLiteral("q5356507"));
    EXPECT_TRUE(shown().contains(QStringLiteral("7/index.htm")));
    EXPECT_EQ(prompts().messages.size(), 2);
}

// The further stored papers and lessons: routed by number to a file named after it, within
// their ranges only.
TEST(FurtherStoredPages, OpenTheFileNamedAfterTheirNumberInTheirRangesOnly) {
    // Each range is tested at both ends and just outside: 63667601–63667620, 86389000–86389999 and
    // 867890300–867890799, and the numbers just outside those ranges get no row.
    const struct {
        int number;
        const char* row;  // the "#" row that serves it, or none
        const char* target;
    } cases[] = {
        {63667600, nullptr, nullptr},
        {63667601, "puzzles.promotion-paper", "test/63667601.htm"},
        {63667620, "puzzles.promotion-paper", "test/63667620.htm"},
        {63667621, nullptr, nullptr},
        {86388999, nullptr, nullptr},
        {86389000, "puzzles.question-bank", "zimu/tk/86389000.htm"},
        {86389299, "puzzles.question-bank", "zimu/tk/86389299.htm"},
        {86389999, "puzzles.question-bank", "zimu/tk/86389999.htm"},
        {86390000, nullptr, nullptr},
        {867890299, nullptr, nullptr},
        {867890300, "puzzles.olympiad-lesson", "zimu/aoshulesson/867890300.htm"},
        {867890799, "puzzles.olympiad-lesson", "zimu/aoshulesson/867890799.htm"},
        {867890800, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // Inside a range exactly one "#" row must match the number, and outside a range none may.
        const auto rows = dispatch::rowsFor(dispatch::tables(), QStringLiteral("#"), c.number);
        if (!c.row) {
            EXPECT_TRUE(rows.empty()) << c.number;
            continue;
        }
        ASSERT_EQ(rows.size(), 1u) << c.number;
        EXPECT_STREQ(rows[0]->name, c.row);
        headless::ScriptedRandom random;
        const page::PageSettings settings;
        // The context carries default settings and a scripted random, and build reports the page
        // it wants opened through ctx.requests.navigate.
        page::PageContext ctx{settings, {}, QStringLiteral("#"), c.number, catalogue::Tab::Puzzles, random, {}, {}, {}};
        rows[0]->build(ctx);
        ASSERT_TRUE(ctx.requests.navigate.has_value());
        EXPECT_EQ(ctx.requests.navigate->area, PageArea::Browser2);
        // The target is the range's folder followed by the number and ".htm", e.g. 86389299 gives
        // zimu/tk/86389299.htm.
        EXPECT_EQ(ctx.requests.navigate->target, QString::fromLatin1(c.target));
    }
}

}  // namespace
}  // namespace tf
