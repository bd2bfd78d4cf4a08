// SPDX-License-Identifier: GPL-3.0-or-later
// The node click itself: state reset, group hints, the count rule within ten, the font wrapper
// and the empty page of a tag no family serves.
#include "support/page_reading.h"
#include "support/session_fixture.h"
#include "topics/arithmetic/drill_fixture.h"

namespace tf::topics {
namespace {

// Appended only to the addition and subtraction hints; the multiplication and division hints end
// at their "!".
const QString kAddSubtractModes = QStringLiteral(
    "<br>点击工具栏上的“竖式”按钮，出题形式就是以竖式形式出现！<br>"
    "点击工具栏上的“最大”按钮，出题形式就是以不等式形式出现！");

// Selects tab 0 first, so that keys such as q1 and q11 are found in that tab's tree.
class Dispatch : public testing::SessionTest {
protected:
    Dispatch() { form().TabStrip1_Click(0); }

    // Adds a node with this tag to the tree and clicks it.
    void clickTag(const QString& tag) {
        // The keys are q91, q92, … numbered per fixture, so repeated calls add distinct nodes.
        const QString key = QStringLiteral("q9") + QString::number(++added_);
        ASSERT_TRUE(form().tree.add(QString(), key, QStringLiteral("test"), tag));
        form().TreeView1_NodeClick(key);
    }

    // Moves every field a node click resets away from its reset value. expectPageStateReset can
    // then pass only if the click itself reset them.
    void dirtyThePageState() {
        Form1& f = form();
        f.pageState.answersPending = false;
        f.pageState.elapsedSeconds = 17;
        f.pageState.bodyBindPending = true;
        f.pageState.choiceCorrect = true;
        f.pageState.choiceMade = true;
        f.pageState.levelGameKind = QStringLiteral("100");
        f.pageState.countdownTicks = 3;
        f.Timer1->setEnabled(false);
        f.Timer2->setEnabled(true);
        f.Timer6->setEnabled(true);
        session->pageView.front = PageArea::Browser2;
        f.bindings.bdBound = false;
    }

    // After a click: answers pending, elapsed time 0, level game kind "000", no countdown, Timer1
    // running and Timer2 and Timer6 stopped, the first browser in front, and the bd binding set.
    void expectPageStateReset() {
        const Form1& f = form();
        EXPECT_TRUE(f.pageState.answersPending);
        EXPECT_EQ(f.pageState.elapsedSeconds, 0);
        EXPECT_FALSE(f.pageState.bodyBindPending);
        EXPECT_FALSE(f.pageState.choiceCorrect);
        EXPECT_FALSE(f.pageState.choiceMade);
        EXPECT_EQ(f.pageState.levelGameKind, QStringLiteral("000"));
        EXPECT_EQ(f.pageState.countdownTicks, 0);
        EXPECT_TRUE(f.Timer1->isEnabled());
        EXPECT_FALSE(f.Timer2->isEnabled());
        EXPECT_FALSE(f.Timer6->isEnabled());
        EXPECT_EQ(session->pageView.front, PageArea::Browser1);
        EXPECT_TRUE(f.bindings.bdBound);
    }

private:
    // Counts clickTag calls to number the added keys.
    int added_ = 0;
};

// Group nodes write only their hint, with no font wrapper, and leave tagNumber at 0. The page
// state is reset all the same.
TEST_F(Dispatch, OperationGroupsShowTheirHintWithoutTheFontWrapper) {
    const struct {
        const char* key;
        QString hint;
    } cases[] = {
        {"q1", QStringLiteral("加法题!") + kAddSubtractModes},
        {"q2", QStringLiteral("减法题!") + kAddSubtractModes},
        {"q3", QStringLiteral("乘法题!")},
        {"q4", QStringLiteral("除法题!")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        dirtyThePageState();
        form().TreeView1_NodeClick(QString::fromLatin1(c.key));
        EXPECT_EQ(form().page.bodyHtml(), c.hint);
        EXPECT_EQ(form().pageState.tagNumber, 0);
        expectPageStateReset();
    }
}

// These tags leave the earlier body untouched, yet the click still resets the page state and
// tagNumber.
TEST_F(Dispatch, NumberZeroOfAnotherHeadLeavesThePageAsItWas) {
    for (const char* tag : {"?0", "{q8888700", "$abc"}) {
        SCOPED_TRACE(tag);
        form().writeBody(QStringLiteral("<b>earlier page</b>"));
        dirtyThePageState();
        clickTag(QString::fromUtf8(tag));
        EXPECT_EQ(form().page.bodyHtml(), QStringLiteral("<b>earlier page</b>"));
        EXPECT_EQ(form().pageState.tagNumber, 0);
        expectPageStateReset();
    }
}

// An unserved tag replaces the body with an empty font wrapper sized by Font1Size, here "<font
// size=5></font>".
TEST_F(Dispatch, ATagNoFamilyServesGivesTheEmptyWrapper) {
    form().Font1Size = QStringLiteral("5");
    for (const char* tag : {"+7", "-81", "×10", "÷250", "{1", "!1"}) {
        SCOPED_TRACE(tag);
        form().writeBody(QStringLiteral("<b>earlier page</b>"));
        dirtyThePageState();
        clickTag(QString::fromUtf8(tag));
        EXPECT_EQ(form().page.bodyHtml(), QStringLiteral("<font size=5></font>"));
        expectPageStateReset();
    }
}

// The four scripted draws must all be consumed (remaining() == 0) to build the one question, 1+8
// with answer 9. q11 is parsed as head "+" and number 10.
TEST_F(Dispatch, ThePageIsWrappedInTheFontSizeSetting) {
    form().Font1Size = QStringLiteral("4");
    form().defaultTiCount = 1;
    draws->pushInt(2, 9, 9);
    draws->pushInt(1, 8, 1);
    draws->pushInt(1, 9, 1);
    draws->pushInt(1, 9, 1);
    form().TreeView1_NodeClick(QStringLiteral("q11"));
    html::Document expected;
    expected.setBodyInnerHtml(QStringLiteral("<font size=4>第1题：1+8=") + testing::styledBox(1, QStringLiteral("9")) +
                              QStringLiteral("<br><br>") + testing::submitBlock() + QStringLiteral("</font>"));
    EXPECT_EQ(form().page.bodyHtml(), expected.bodyInnerHtml());
    EXPECT_EQ(form().pageState.tagHead, QStringLiteral("+"));
    EXPECT_EQ(form().pageState.tagNumber, 10);
    EXPECT_EQ(draws->remaining(), 0u);
    // The view gets the page without the expected answers.
    EXPECT_FALSE(session->pageView.body.contains(QStringLiteral("tag=")));
}

// Pages of many questions: a seeded random source instead of a script.
class SeededDispatch : public ::testing::Test {
protected:
    // A generator seeded with 7 gives repeatable pages without scripting every draw. Tab 0 is
    // selected as in Dispatch.
    SeededDispatch() : session(dir.path(), std::make_unique<Mt19937Random>(7)) { session.form.TabStrip1_Click(0); }

    // Counts the inputs named answer*, one per question on the page.
    int questionsOnPage(const QString& key) {
        session.form.TreeView1_NodeClick(key);
        int boxes = 0;
        for (const auto& input : testing::pageInputs(session.form.page))
            if (input.name.startsWith(QStringLiteral("answer"))) ++boxes;
        return boxes;
    }

    QTemporaryDir dir;
    headless::HeadlessSession session;
};

// The within-ten nodes q11 and q21 lower a count of 50 to 20. Counts of 10 and 20, and q17 at 50,
// stay as they are. The group node q1 shows its hint before the rule applies, so 50 is kept.
TEST_F(SeededDispatch, ACountOfFiftyBecomesTwentyForTheNodesWithinTen) {
    const struct {
        int count;
        const char* key;
        int countAfter;
    } cases[] = {
        {50, "q11", 20},                                    // 10以内加法
        {50, "q21", 20},                                    // 10以内减法
        {10, "q11", 10}, {20, "q21", 20}, {50, "q17", 50},  // 20以内加法
        {50, "q1", 50},                                     // the group node shows its hint before the rule
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        session.form.defaultTiCount = c.count;
        const int questions = questionsOnPage(QString::fromLatin1(c.key));
        EXPECT_EQ(session.form.defaultTiCount, c.countAfter);
        // q1's page is only a hint with no answer boxes, so only the count is checked for it.
        if (QString::fromLatin1(c.key) != QStringLiteral("q1")) {
            EXPECT_EQ(questions, c.countAfter);
        }
    }
    // The lowered count stays for every later page.
    session.form.defaultTiCount = 50;
    questionsOnPage(QStringLiteral("q11"));
    EXPECT_EQ(questionsOnPage(QStringLiteral("q13")), 20);
}

// Each click draws on from the seeded source, so the same node gives a different page.
TEST_F(SeededDispatch, ASecondClickOnTheSameNodeBuildsANewPage) {
    session.form.defaultTiCount = 20;
    session.form.TreeView1_NodeClick(QStringLiteral("q36"));
    const QString first = session.form.page.bodyHtml();
    session.form.TreeView1_NodeClick(QStringLiteral("q36"));
    EXPECT_NE(session.form.page.bodyHtml(), first);
}

}  // namespace
}  // namespace tf::topics
