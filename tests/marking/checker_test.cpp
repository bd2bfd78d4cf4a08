// SPDX-License-Identifier: GPL-3.0-or-later
#include "marking/checker.h"
#include "dispatch/registry.h"
#include "marking/marking_rules.h"
#include "marking/marking_run.h"
#include "marking_fixture.h"
#include "topics/all_topics.h"

#include <optional>

namespace tf {
namespace {

using testing::MarkingTest;

// Returns n copies of s, so a page of n equal tags or n equal typed answers is one call; when n is
// zero or less the loop never runs and the list is empty.
QStringList repeated(const QString& s, int n) {
    QStringList l;
    for (int i = 0; i < n; ++i) l << s;
    return l;
}

// The games, the grade word problems and the intelligence test come with tabs of their own; their
// rows are registered here so that the rules they will use are tested as a press runs them.
const dispatch::Tables& tablesWithLaterTopics() {
    // The lambda runs once, on the first call, because the tables are a function-local static;
    // every later call and every Checker test shares the same assembled tables.
    static const dispatch::Tables tables = [] {
        using namespace topics::marking_order;
        // Starts from every registration the program already has, so pages on ordinary topics
        // still mark as before; the entry pushed below only adds rows.
        std::vector<topics::Registration> all = topics::allRegistrations();
        // Adds two marking rules, chosen by keys beginning "q61" and "q62" and placed by
        // kBeforeTable, and one binding that gives the node "q52" the NoSubmitButton kind. The
        // other parts of the registration stay empty.
        all.push_back({"later-topics",
                       {},
                       {},
                       {
                           {kBeforeTable, "games.24",
                            [](const Selection& s) { return s.keyStarts(QStringLiteral("q61")); }, twentyFourRule},
                           {kBeforeTable, "games.memory",
                            [](const Selection& s) { return s.keyStarts(QStringLiteral("q62")); }, memoryRule},
                       },
                       {{"puzzles.iq-test", [](const Selection& s) { return s.key == QStringLiteral("q52"); },
                         BindingKind::NoSubmitButton}},
                       {}});
        return dispatch::assemble(all);
    }();
    return tables;
}

// Each test starts from the extended tables and the first tab, so the drill node "q11" can be
// selected and presses dispatch through the rows added above.
class Checker : public MarkingTest {
protected:
    void SetUp() override {
        // Set before any press, since the rules registered above are reached only through these
        // tables.
        form().tables = &tablesWithLaterTopics();
        form().TabStrip1_Click(0);  // "加减乘除"
    }
};

TEST_F(Checker, AnswersAreComparedAsExactText) {
    const struct {
        const char* tag;
        const char* typed;
        bool right;
    } cases[] = {
        // Blanks at the ends of a box are dropped on submitting (they cannot be seen); full-width
        // digits are turned into ASCII by the view as they are typed, so "８" only reaches the
        // checker from a page that skipped the view, and stays wrong.
        {"12", "12 ", true}, {"12", " 12", true}, {"0.5", "0.50", false}, {"0.5", ".5", false}, {"0.5", "0,5", false},
        {"8", "８", false},   {"8", "08", false},   {"8", "8.0", false},    {"7", "", false},     {"8", "8", true},
    };
    // Kept as two parallel lists: index n-1 in both belongs to box answer{n}, which is how typeAll
    // and the loop below line them up.
    QStringList tags, typed;
    for (const auto& c : cases) {
        tags << QString::fromUtf8(c.tag);
        typed << QString::fromUtf8(c.typed);
    }
    // drillPage builds answer1 to answer10 in the order of the cases, each with its case's tag as
    // the right answer.
    showPage(QStringLiteral("q11"), drillPage(tags));
    typeAll(typed);
    // A press that closes the page writes a record, and the record's name takes two draws; without
    // these draws scripted, the press has none to take.
    scriptRecordDraws();
    press();
    for (int n = 1; n <= 10; ++n) {
        const auto& c = cases[n - 1];
        // A right box gets only the tick; a wrong box also shows the tag, e.g. "(×，正确答案：0.5)" for
        // the "0.50" case.
        const QString expected =
            c.right ? QStringLiteral("(√)") : QStringLiteral("(×，正确答案：") + QString::fromUtf8(c.tag) + u')';
        EXPECT_EQ(textAfter(QStringLiteral("answer") + QString::number(n)), expected) << c.tag << "/" << c.typed;
    }
    // Three of the ten cases are right ("12 ", " 12" and "8"), so the score is 3 × 10 = 30, and 12
    // is showPage's default time in seconds.
    EXPECT_EQ(afterButton(), QStringLiteral("<br>你的得分是30分，用时12秒！<br><br></font>"));
    // The box itself now holds the trimmed text, and the view was told the trimmed value of box 2
    // as well, so the blanks are gone both in the model and on screen.
    EXPECT_EQ(form().page.value(QStringLiteral("answer1")), QStringLiteral("12"));
    EXPECT_TRUE(session->pageView.log.contains(QStringLiteral("value answer2 12")));
}

// Score is the right answers times the points per question: 20 boxes give 5 points each, so 19
// right is 95; 50 boxes give 2 each, so 47 right is 94; all 10 right adds the praise and the medal
// picture.
TEST_F(Checker, ScoreLineAndClosingSteps) {
    const struct {
        int count;
        int wrong;  // number of wrong answers
        QString line;
    } cases[] = {
        {20, 1, QStringLiteral("<br>你的得分是95分，用时37秒！")},
        {50, 3, QStringLiteral("<br>你的得分是94分，用时37秒！")},
        {10, 0, QStringLiteral("<br>非常不错！你的得分是100分，用时37秒！<br><img src=zimu\\jb.gif>")},
    };
    for (const auto& c : cases) {
        // The setting and the page agree here; APageIsMarkedByTheQuestionsItHolds below covers
        // pages where they differ.
        form().defaultTiCount = c.count;
        showPage(QStringLiteral("q11"), drillPage(repeated(QStringLiteral("5"), c.count)), 37);
        QStringList typed = repeated(QStringLiteral("5"), c.count);
        // The first c.wrong boxes get "6" against the tag "5", so exactly that many are wrong.
        for (int i = 0; i < c.wrong; ++i) typed[i] = QStringLiteral("6");
        typeAll(typed);
        scriptRecordDraws();
        press();
        EXPECT_EQ(afterButton(), c.line + QStringLiteral("<br><br></font>")) << c.count;
        // Each press closes its page, whatever the score: nothing is left pending and the clock is
        // stopped.
        EXPECT_FALSE(form().pageState.answersPending);
        EXPECT_FALSE(form().Timer1->isEnabled());
    }
    // Of the three pages only the last has no wrong answer, so the count rises once.
    EXPECT_EQ(form().medalCount, 1);  // only the full score
}

TEST_F(Checker, FullScoreMarksEveryBoxAndAwardsAMedal) {
    showPage(QStringLiteral("q11"), drillPage(repeated(QStringLiteral("9"), 10)));
    typeAll(repeated(QStringLiteral("9"), 10));
    scriptRecordDraws();
    press();
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(textAfter(QStringLiteral("answer") + QString::number(n)), QStringLiteral("(√)"));
    EXPECT_EQ(form().medalCount, 1);
    // A full score asks exactly one yes/no question of the user, the records tests show which.
    EXPECT_EQ(prompts().questions.size(), 1);
    // Marks reach the view as text, the score line as HTML.
    EXPECT_TRUE(session->pageView.log.contains(QStringLiteral("text after answer1 (√)")));
    EXPECT_TRUE(session->pageView.log.contains(
        QStringLiteral("html after finish <br>非常不错！你的得分是100分，用时12秒！<br><img src=zimu\\jb.gif>")));
}

TEST_F(Checker, TheFirstPressOfTheButtonMarksThePage) {
    // No click anywhere in the page before: the press itself must bind and run the checker.
    showPage(QStringLiteral("q11"), drillPage({QStringLiteral("3")}));
    type(QStringLiteral("answer1"), QStringLiteral("3"));
    scriptRecordDraws();
    press();
    EXPECT_EQ(textAfter(QStringLiteral("answer1")), QStringLiteral("(√)"));
    EXPECT_FALSE(form().pageState.answersPending);
}

// The "q52" binding registered in tablesWithLaterTopics has NoSubmitButton, so neither a click
// into the page nor two presses mark it. The page stays pending and no record is written, which is
// why no draws are scripted.
TEST_F(Checker, TheStandardIntelligenceTestIsNeverMarked) {
    useNodes({{u"", u"q5", u"智力题"}, {u"q5", u"q52", u"标准智力测验"}});
    showPage(QStringLiteral("q52"), drillPage({QStringLiteral("3")}));
    type(QStringLiteral("answer1"), QStringLiteral("3"));
    // Clicks into the page first so the test covers more than the first-press path; even then the
    // page is not marked.
    form().pageClick(QString());  // a click into the page first
    press();
    press();
    EXPECT_EQ(textAfter(QStringLiteral("answer1")), QString());
    EXPECT_TRUE(form().pageState.answersPending);
    EXPECT_TRUE(historyFiles().isEmpty());
}

// Space or Enter on the focused button: a click with no mouse-down before it marks at once.
TEST_F(Checker, OnePressFromTheKeyboardMarksThePage) {
    showPage(QStringLiteral("q11"), drillPage({QStringLiteral("3")}));
    type(QStringLiteral("answer1"), QStringLiteral("3"));
    scriptRecordDraws();
    // A click with no mouse-down before it must mark by itself; press() would send both events.
    form().pageClick(QStringLiteral("finish"));
    EXPECT_EQ(textAfter(QStringLiteral("answer1")), QStringLiteral("(√)"));
    EXPECT_FALSE(form().pageState.answersPending);
}

// Box 2 is wrong (5 against 4), so the first press marks and closes the page with one record. The
// second press must leave the body unchanged and write no second file.
TEST_F(Checker, ASecondPressOnAMarkedDrillPageDoesNothing) {
    showPage(QStringLiteral("q11"), drillPage({QStringLiteral("3"), QStringLiteral("4")}));
    typeAll({QStringLiteral("3"), QStringLiteral("5")});
    scriptRecordDraws();
    press();
    // The marked body is kept so the second press can be shown to change nothing.
    const QString marked = form().page.bodyHtml();
    press();  // no draws scripted: a second record would throw
    EXPECT_EQ(form().page.bodyHtml(), marked);
    EXPECT_EQ(historyFiles().size(), 1);
}

TEST_F(Checker, AStudentIsRefusedAndThePageStaysPending) {
    // The stored password and the one given this session differ, so the form refuses to show
    // answers on every press.
    form().PassWordOld = QStringLiteral("579");
    form().Password.clear();
    showPage(QStringLiteral("q11"), drillPage({QStringLiteral("3")}));
    type(QStringLiteral("answer1"), QStringLiteral("3"));
    press();
    press();
    // One refusal message per press, two presses, two messages.
    EXPECT_EQ(prompts().messages, QStringList(2, QStringLiteral("你的密码不对，不能查看答案！请向高级用户咨询密码！")));
    EXPECT_EQ(textAfter(QStringLiteral("answer1")), QString());
    // Nothing reaches the view after any box or the button: no mark and no score line.
    EXPECT_FALSE(session->pageView.log.join(u'\n').contains(QStringLiteral("after")));
    EXPECT_TRUE(form().pageState.answersPending);
    // A refused press leaves the page as it was: pending, clock running, no record.
    EXPECT_TRUE(form().Timer1->isEnabled());
    EXPECT_TRUE(historyFiles().isEmpty());

    form().Password = QStringLiteral("579");  // logged in again with the right password
    scriptRecordDraws();
    press();
    EXPECT_EQ(textAfter(QStringLiteral("answer1")), QStringLiteral("(√)"));
}

// Each question has a visible "Qanswer" box and a hidden "answer" twin; the typed text is compared
// from the visible box, but the mark is written after the hidden one.
TEST_F(Checker, InequalityPagesCompareTheVisibleBoxAndMarkTheHiddenTwin) {
    form().Toolbar1_ButtonClick(QStringLiteral("w8"));
    QString html;
    const QStringList tags{QStringLiteral("4"), QStringLiteral("7")};
    // Question n gets the tag tags[n-1] (4 and 7), behind the shown text "<8".
    for (int n = 1; n <= 2; ++n)
        html += page::questionBlock(n, QStringLiteral("3+"),
                                    page::inequalityPair(form().pageSettings(), n, QStringLiteral("<8"), tags[n - 1]));
    showPage(QStringLiteral("q11"), html + page::submitBlock());
    type(QStringLiteral("Qanswer1"), QStringLiteral("4"));
    // Box 2 gets 8 against the tag 7, so question 2 is wrong even though its hidden twin below
    // holds 7.
    type(QStringLiteral("Qanswer2"), QStringLiteral("8"));
    type(QStringLiteral("answer2"), QStringLiteral("7"));  // the hidden twin is not what counts
    scriptRecordDraws();
    press();
    EXPECT_EQ(textAfter(QStringLiteral("answer1")), QStringLiteral("(√)"));
    EXPECT_EQ(textAfter(QStringLiteral("answer2")), QStringLiteral("(×，正确答案：7)"));
    // The visible box keeps only its own trailing text, "<8", with no mark after it.
    EXPECT_EQ(textAfter(QStringLiteral("Qanswer1")), QStringLiteral("<8"));
}

// The tag "9个|5+4=9个|x" is split at the first bar: "9个" is compared with what was typed, and the
// rest is shown after every mark, even a right one.
TEST_F(Checker, WordProblemsSplitTheTagAtTheFirstBar) {
    useNodes({{u"", u"q5", u"应用题"}, {u"q5", u"q55", u"三年级"}});
    form().defaultTiCount = 20;  // word problem pages have ten questions whatever the setting
    QString html;
    for (int n = 1; n <= 10; ++n)
        html += page::questionBlock(
            n, QStringLiteral("?"),
            page::answerBox(form().pageSettings(), n, QStringLiteral("9个|5+4=9个|x"), page::BoxSize::Wide));
    showPage(QStringLiteral("q55"), html + page::submitBlock());
    QStringList typed = repeated(QStringLiteral("9个"), 10);
    // Only box 2 drops the unit, so 9 of 10 are right and the score is 90.
    typed[1] = QStringLiteral("9");
    typeAll(typed);
    scriptRecordDraws();
    press();
    EXPECT_EQ(textAfter(QStringLiteral("answer1")), QStringLiteral("(√，正确答案：5+4=9个|x)"));
    EXPECT_EQ(textAfter(QStringLiteral("answer2")), QStringLiteral("(×，正确答案：5+4=9个|x)"));
    EXPECT_TRUE(afterButton().startsWith(QStringLiteral("<br>你的得分是90分，用时12秒！")));
}

// This page has one box named "bj" and no numbered questions: the box is marked but no score line
// is written, and the record's name carries score 0.
TEST_F(Checker, PictureComparisonMarksTheSingleBoxWithoutScore) {
    form().TabStrip1_Click(3);  // "规律运算"
    const struct {
        const char* typed;
        const char* mark;
    } cases[] = {{"3", "(√)"}, {"4", "(×，正确答案：3)"}};
    for (const auto& c : cases) {
        // The same page is built again for each case, since the first press closes it.
        showPage(QStringLiteral("q81"),
                 QStringLiteral("?") +
                     page::styledBox(form().pageSettings(), QStringLiteral("bj"), QStringLiteral("3")) +
                     page::comparisonSubmitBlock());
        type(QStringLiteral("bj"), QString::fromUtf8(c.typed));
        scriptRecordDraws();
        press();
        EXPECT_EQ(textAfter(QStringLiteral("bj")), QString::fromUtf8(c.mark));
        EXPECT_EQ(afterButton(), QStringLiteral("</font>"));  // no score line
        EXPECT_TRUE(historyFiles().constLast().contains(QStringLiteral("__0__")));
        // The history folder is emptied after each case so constLast always names this case's
        // record.
        QDir(dir.filePath(kHistoryFolder)).removeRecursively();
    }
}

// The 24-point page ("q61") shows every answer in List1 joined by "<br>" and the time; the memory
// page ("q62") marks its box without repeating the answer in the mark. Both use the rules added in
// tablesWithLaterTopics, no medal is given and every record has score 0.
TEST_F(Checker, GamesShowTheirAnswerLineAndKeepScoreZero) {
    useNodes({{u"", u"q6", u"数学游戏"}, {u"q6", u"q61", u"24点"}, {u"q6", u"q62", u"记忆"}});
    form().List1 = QStringList{QStringLiteral("(1+2+3)*4"), QStringLiteral("4*(3+2+1)")};
    // Nine seconds of thinking time, so the answer line ends with "用时9秒".
    showPage(QStringLiteral("q61"), QStringLiteral("cards") + page::submitBlock(), 9);
    scriptRecordDraws();
    press();
    EXPECT_TRUE(afterButton().startsWith(QStringLiteral("<br>正确答案:<br>(1+2+3)*4<br>4*(3+2+1)<br>，用时9秒！")));
    EXPECT_FALSE(form().pageState.answersPending);

    const struct {
        const char* typed;
        const char* mark;
    } cases[] = {{"12345678", "(√)"}, {"12345687", "(×)"}};
    for (const auto& c : cases) {
        showPage(QStringLiteral("q62"),
                 QStringLiteral("cards") +
                     page::styledBox(form().pageSettings(), QStringLiteral("answer"), QStringLiteral("12345678"),
                                     page::BoxSize::ExtraWide) +
                     page::memoryGameSubmitBlock(),
                 9);
        type(QStringLiteral("answer"), QString::fromUtf8(c.typed));
        scriptRecordDraws();
        press();
        EXPECT_EQ(textAfter(QStringLiteral("answer")), QString::fromUtf8(c.mark));
        EXPECT_EQ(afterButton(), QStringLiteral("<br>正确答案:<br>12345678，用时9秒！</font>"));
    }
    // The right memory answer still earns no medal, since the score stays 0.
    EXPECT_EQ(form().medalCount, 0);
    for (const QString& name : historyFiles())
        EXPECT_TRUE(name.contains(QStringLiteral("__0__"))) << name.toStdString();
}

// Fixture for pages on the second tab where each question has two boxes, "answerleft{n}" and
// "answerright{n}", each followed by its unit.
class TwoBoxes : public MarkingTest {
protected:
    void SetUp() override { form().TabStrip1_Click(1); }  // "时间转换"

    // Builds one question per pair: the pair's first value is the tag of the left box, the second
    // value the tag of the right box, and leftTail and rightTail follow each box. The submit
    // button is added after the last question.
    QString twoBoxPage(const QList<std::pair<QString, QString>>& answers, const QString& leftTail,
                       const QString& rightTail) {
        QString html;
        for (int n = 1; n <= answers.size(); ++n) {
            const QString num = QString::number(n);
            html += page::questionBlock(
                n, QStringLiteral("?="),
                page::styledBox(form().pageSettings(), QStringLiteral("answerleft") + num, answers[n - 1].first) +
                    leftTail +
                    page::styledBox(form().pageSettings(), QStringLiteral("answerright") + num, answers[n - 1].second) +
                    rightTail);
        }
        return html + page::submitBlock();
    }
};

// On "q75" a press with a wrong answer marks the page but leaves it open; later presses mark it
// again and each adds a score line. Only the first full score on the page counts a medal.
TEST_F(TwoBoxes, MinutesToHoursMayBeMarkedAgainButEarnsOneMedalPerPage) {
    // Two questions at 50 points each: question 1 is wrong (40 against 48), question 2 is right,
    // so the score is 50.
    form().defaultTiCount = 2;  // 50 points a question (the page size is a setting)
    showPage(QStringLiteral("q75"),
             twoBoxPage({{QStringLiteral("1"), QStringLiteral("48")}, {QStringLiteral("2"), QStringLiteral("0")}},
                        QStringLiteral("小时"), QStringLiteral("分")));
    type(QStringLiteral("answerleft1"), QStringLiteral("1"));
    type(QStringLiteral("answerright1"), QStringLiteral("40"));
    type(QStringLiteral("answerleft2"), QStringLiteral("2"));
    type(QStringLiteral("answerright2"), QStringLiteral("0"));
    press();
    // The mark after the right box names both parts with their units.
    EXPECT_EQ(textAfter(QStringLiteral("answerright1")), QStringLiteral("(×，正确答案：1小时48分)"));
    EXPECT_EQ(textAfter(QStringLiteral("answerright2")), QStringLiteral("(√)"));
    EXPECT_TRUE(afterButton().startsWith(QStringLiteral("<br>你的得分是50分，用时12秒！")));
    // The page stays open: clock running, no record.
    EXPECT_TRUE(form().pageState.answersPending);
    EXPECT_TRUE(form().Timer1->isEnabled());
    EXPECT_TRUE(historyFiles().isEmpty());

    // Fixing box 1 makes the page all right; both following presses give 100, three score lines in
    // all.
    type(QStringLiteral("answerright1"), QStringLiteral("48"));
    // Two "no" answers are queued, but only one question is asked, on the first full score of the
    // page.
    prompts().yesNoAnswers = {false, false};
    press();
    press();
    const QString full = QStringLiteral("<br>非常不错！你的得分是100分，用时12秒！<br><img src=zimu\\jb.gif>");
    EXPECT_EQ(afterButton().count(full), 2);
    EXPECT_EQ(afterButton().count(QStringLiteral("你的得分是")), 3);
    EXPECT_EQ(form().medalCount, 1);
    EXPECT_EQ(prompts().questions.size(), 1);
    // The stored medal count matches the one medal in memory.
    EXPECT_EQ(session->settings.read(QStringLiteral("qorvu"), QStringLiteral("jb"), QStringLiteral("num")),
              QStringLiteral("1"));

    // A new page of the same drill earns its own medal.
    showPage(QStringLiteral("q75"),
             twoBoxPage({{QStringLiteral("1"), QStringLiteral("0")}}, QStringLiteral("小时"), QStringLiteral("分")));
    // Set after showPage: one question on the new page, one right answer, so the second medal
    // comes from this new page.
    form().defaultTiCount = 1;
    type(QStringLiteral("answerleft1"), QStringLiteral("1"));
    type(QStringLiteral("answerright1"), QStringLiteral("0"));
    press();
    EXPECT_EQ(form().medalCount, 2);
}

// Money and duration pages ("q7899703", "q7234701") name both parts and their units in a wrong
// mark. They also mark single-box questions and box pairs outside a question block, and count only
// questions that have a box.
TEST_F(TwoBoxes, MoneyAndDurationMarksNameBothPartsWithTheirUnits) {
    const struct {
        const char16_t* key;
        const char16_t* leftTail;
        const char16_t* rightTail;
        const char16_t* wrongMark;
    } cases[] = {
        {u"q7899703", u"元", u"角", u"(×，正确答案：2元7角)"},
        {u"q7234701", u"小时", u"分", u"(×，正确答案：2小时7分)"},
    };
    for (const auto& c : cases) {
        // Set to four, the number of questions on the page; question 4 has no box, so only three
        // are scored.
        form().defaultTiCount = 4;
        // Question 2 has a single box (as on the 元转角 page); question 4 has no box at all.
        QString html = twoBoxPage({{QStringLiteral("2"), QStringLiteral("7")}}, QString::fromUtf16(c.leftTail),
                                  QString::fromUtf16(c.rightTail));
        // The button is cut out so the extra questions can be appended, then put back at the end.
        html.replace(page::submitBlock(), QString());
        // Question 2 is a single box named "answer2", as drillPage would build.
        html += page::questionBlock(2, QStringLiteral("?="),
                                    page::answerBox(form().pageSettings(), 2, QStringLiteral("27")));
        // Question 3 is only text and two boxes, with no question block around them.
        html += QStringLiteral("第3题：") +
                page::styledBox(form().pageSettings(), QStringLiteral("answerleft3"), QStringLiteral("1")) +
                page::styledBox(form().pageSettings(), QStringLiteral("answerright3"), QStringLiteral("0")) +
                QStringLiteral("<br><br>");
        html += QStringLiteral("第4题：？<br><br>") + page::submitBlock();
        showPage(QString::fromUtf16(c.key), html);
        type(QStringLiteral("answerleft1"), QStringLiteral("2"));
        // 8 against the tag 7 makes question 1 wrong; questions 2 and 3 are typed right.
        type(QStringLiteral("answerright1"), QStringLiteral("8"));
        type(QStringLiteral("answer2"), QStringLiteral("27"));
        type(QStringLiteral("answerleft3"), QStringLiteral("1"));
        type(QStringLiteral("answerright3"), QStringLiteral("0"));
        scriptRecordDraws();
        press();
        EXPECT_EQ(textAfter(QStringLiteral("answerright1")), QString::fromUtf16(c.wrongMark));
        // Nothing behind the left box but its unit (and the blank the next box starts with).
        EXPECT_EQ(textAfter(QStringLiteral("answerleft1")), QString::fromUtf16(c.leftTail) + u' ');
        EXPECT_EQ(textAfter(QStringLiteral("answer2")), QStringLiteral("(√)"));
        EXPECT_EQ(textAfter(QStringLiteral("answerright3")), QStringLiteral("(√)"));
        // Three questions can be answered (question 4 has no box): 33 points each, two right.
        EXPECT_TRUE(afterButton().startsWith(QStringLiteral("<br>你的得分是66分，用时12秒！")));
        EXPECT_FALSE(form().pageState.answersPending);
    }
}

// Clicking node "q78" builds the page itself, and the press writes the answers after the button,
// starting with a heading. The page stays pending with the clock running and nothing recorded, so
// no draws are needed.
TEST_F(Checker, TheTimePuzzleShowsItsAnswersAndKeepsItsPageOpen) {
    form().TabStrip1_Click(1);
    form().TreeView1_NodeClick(QStringLiteral("q78"));
    press();
    EXPECT_TRUE(afterButton().startsWith(QStringLiteral("<h2>【一年级】")));
    EXPECT_TRUE(form().pageState.answersPending);
    EXPECT_TRUE(form().Timer1->isEnabled());
    EXPECT_TRUE(historyFiles().isEmpty());
}

// A page whose topic registered no marking rule is closed all the same, with score 0.
TEST_F(Checker, APageWithoutARuleWritesNothingButClosesThePage) {
    useNodes({{u"", u"q5", u"智力题"}, {u"q5", u"q599", u"题"}});
    // The page has a view-answer block instead of the submit block, on a node with no rule of its
    // own.
    showPage(QStringLiteral("q599"), QStringLiteral("?") + page::viewAnswerBlock());
    scriptRecordDraws();
    press();
    // Only the page's own ending follows the button: no score line, no marks.
    EXPECT_EQ(afterButton(), QStringLiteral("<br><br></font>"));
    EXPECT_FALSE(form().pageState.answersPending);
    ASSERT_EQ(historyFiles().size(), 1);
    EXPECT_TRUE(historyFiles()[0].contains(QStringLiteral("__0__")));
}

// A page marks by its own questions: the money page with notes always has ten, and the count
// may have been changed in the options after a page was built.
TEST_F(Checker, APageIsMarkedByTheQuestionsItHolds) {
    const struct {
        int count;      // defaultTiCount when submitted
        int questions;  // questions on the page
    } cases[] = {{20, 10}, {50, 10}, {10, 20}};
    for (const auto& c : cases) {
        form().defaultTiCount = c.count;
        // The tree is replaced in each case so the node can be selected again.
        useNodes({{u"", u"q78997", u"人民币的计算"}, {u"q78997", u"q7899704", u"减法"}});
        QStringList tags;
        // Tags "1", "2", … so that typing the tags back makes every box right.
        for (int n = 1; n <= c.questions; ++n) tags << QString::number(n);
        showPage(QStringLiteral("q7899704"), drillPage(tags));
        typeAll(tags);
        // Each full score writes a record, which takes two draws, and asks the one upload
        // question, answered "no".
        draws->pushInt(1, 999, 1);
        draws->pushInt(1, 999, 2);
        prompts().yesNoAnswers.push_back(false);
        press();
        EXPECT_TRUE(afterButton().startsWith(QStringLiteral("<br>非常不错！你的得分是100分"))) << c.count;
        // Checks the last box on the page, which only exists beyond the setting in the third case.
        EXPECT_EQ(textAfter(QStringLiteral("answer") + QString::number(c.questions)), QStringLiteral("(√)"));
    }
}

}  // namespace
}  // namespace tf
