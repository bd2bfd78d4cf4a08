// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "应用题" in a headless window: its tree, the template problems marked with their
// worked lines, the worked problems fetched from the server and judged by choice, by box or
// shown with their explanation only, and what the child sees when the server cannot help.
#include "catalogue/tabs.h"
#include "marking/marking_fixture.h"
#include "marking/worked_problem_rule.h"

#include <QFile>

namespace tf {
namespace {

using testing::MarkingTest;

// The tab index is taken from the catalogue, so it follows the catalogue's order.
const int kTab = catalogue::tabIndex(catalogue::Tab::WordProblems);
// Fake address. The session's score server only records the addresses sent and waits for answer().
const QString kServer = QStringLiteral("http://server.test");

QByteArray fixture(const char* name) {
    QFile f(QStringLiteral(TALLYFERN_TESTS_DIR "/fixtures/") + QString::fromLatin1(name));
    // A missing fixture gives an empty page, so the test fails on content rather than on an
    // exception.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class WordProblemTab : public MarkingTest {
protected:
    // Every test starts on the word problem tab.
    void SetUp() override { form().TabStrip1_Click(kTab); }
    void click(const QString& key) { form().TreeView1_NodeClick(key); }
    // A worked problem from the server: the node clicked, the server answering with `page`.
    void openWorked(const QString& key, const QByteArray& page) {
        // The address ends with '/', yet the expected requests below hold only one slash after the
        // host.
        form().scoreServerAddress = kServer + u'/';
        click(key);
        // The click sends the request. answer() then delivers an answer with no error and status
        // 200, so it must follow the click.
        session->scoreServer.answer({true, QString(), page, 200});
    }
    // What follows the button "finish" of a worked problem (its tag holds no ">").
    QString afterFinish() {
        const QString body = form().page.bodyHtml();
        const qsizetype at = body.indexOf(QStringLiteral("name=finish"));
        // Returns an empty string when there is no finish button. Otherwise it skips to the '>'
        // that closes the button tag.
        return at < 0 ? QString() : body.mid(body.indexOf(u'>', at) + 1);
    }
    void choose(const QString& radio) {
        // A choice counts only after a mouse-down and a mouse-up on the same radio.
        form().pageMouseDown(radio);
        form().pageMouseUp(radio, {});
    }
};

TEST_F(WordProblemTab, TreeHoldsEveryGroupAndTheNumberedProblems) {
    const catalogue::TopicTree& t = form().tree;
    // Three groups at the root. The counts below are the numbered problems of each problem group.
    EXPECT_EQ(t.children(QString()).size(), 3u);
    EXPECT_EQ(t.childCount(QStringLiteral("q57257")), 17);
    EXPECT_EQ(t.childCount(QStringLiteral("q58")), 8);
    EXPECT_EQ(t.childCount(QStringLiteral("q558501")), 37);
    EXPECT_EQ(t.childCount(QStringLiteral("q558502")), 34);
    EXPECT_EQ(t.childCount(QStringLiteral("q558503")), 46);
    const catalogue::TopicNode* first = t.find(QStringLiteral("q558501001"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, QStringLiteral("第1题"));
    EXPECT_EQ(first->tag, QStringLiteral("#558501001"));
    EXPECT_EQ(t.find(QStringLiteral("q558503046"))->text, QStringLiteral("第46题"));
    // Group tags are '?' followed by a digit. Later tests show that ?3 gives an empty page and ?0
    // leaves the page unchanged.
    EXPECT_EQ(t.find(QStringLiteral("q58"))->tag, QStringLiteral("?3"));
    EXPECT_EQ(t.find(QStringLiteral("q5"))->tag, QStringLiteral("?0"));
    EXPECT_EQ(t.find(QStringLiteral("q55"))->tag, QStringLiteral("?9"));
    EXPECT_EQ(t.find(QStringLiteral("q58"))->image, catalogue::kImageGroup);
    EXPECT_EQ(t.find(QStringLiteral("q558501"))->image, catalogue::kImageLeaf);
    EXPECT_TRUE(t.find(QStringLiteral("q5800"))->expanded);
    EXPECT_TRUE(t.find(QStringLiteral("q57257"))->expanded);
    EXPECT_FALSE(t.find(QStringLiteral("q58"))->expanded);
    EXPECT_FALSE(t.find(QStringLiteral("q558501"))->expanded);
}

TEST_F(WordProblemTab, TemplateProblemsAreMarkedWithTheirWorkedLines) {
    QStringList lines;
    // Ten template lines. (x=3_9) marks a drawn number and (z=x+i) the expected answer.
    for (int i = 1; i <= 10; ++i) lines << QStringLiteral("盒里有(x=3_9)个球，又放进%1个，现在有(z=x+%1)个?").arg(i);
    writeFile(QStringLiteral("一年级应用题.txt"), gbk::encode(lines.join(QStringLiteral("\r\n"))));
    for (int i = 0; i < 10; ++i) draws->pushInt(0, 9, i);
    for (int i = 0; i < 10; ++i) draws->pushInt(3, 8, 5);
    click(QStringLiteral("q57"));
    ASSERT_TRUE(form().page.exists(QStringLiteral("answer10")));
    // "6个" carries the unit and is right for 5 + 1. "7" without 个 is marked wrong for 5 + 2, as
    // the next lines show.
    type(QStringLiteral("answer1"), QStringLiteral("6个"));
    type(QStringLiteral("answer2"), QStringLiteral("7"));
    form().pageState.elapsedSeconds = 40;
    scriptRecordDraws();
    press();
    EXPECT_EQ(textAfter(QStringLiteral("answer1")), QStringLiteral("(√，正确答案：5+1=6个)"));
    EXPECT_EQ(textAfter(QStringLiteral("answer2")), QStringLiteral("(×，正确答案：5+2=7个)"));
    // One right answer out of ten scores 10 points.
    EXPECT_TRUE(afterButton().startsWith(QStringLiteral("<br>你的得分是10分，用时40秒！")));
    EXPECT_EQ(historyFiles().size(), 1);
}

TEST_F(WordProblemTab, AShortTemplateFileStillScoresAFullPageAtOneHundred) {
    writeFile(QStringLiteral("二年级应用题.txt"),
              gbk::encode(QStringLiteral("有(x=3_4)只羊，又来2只，共(z=x+2)只?\r\n有(x=3_4)只鸭，又来5只，共(z=x+5)只?\r\n")));
    // A file of two lines gives two questions, one draw picking each line. The two 0.0 draws pick
    // x for each question; the answers typed below are 5 and 8.
    draws->pushInt(0, 1, 0);
    draws->pushInt(0, 1, 1);
    draws->push(0.0);
    draws->push(0.0);
    click(QStringLiteral("q56"));
    EXPECT_FALSE(form().page.exists(QStringLiteral("answer3")));
    typeAll({QStringLiteral("5只"), QStringLiteral("8只")});
    scriptRecordDraws();
    press();
    EXPECT_TRUE(afterButton().startsWith(QStringLiteral("<br>非常不错！你的得分是100分")));
    // Both answers are right, so the short page still scores 100 and earns one medal.
    EXPECT_EQ(form().medalCount, 1);
}

TEST_F(WordProblemTab, AreaPagesAreMarkedQuestionByQuestion) {
    click(QStringLiteral("q5725702"));
    QStringList right;
    // The square page asks for side n, so the right answers are 1, 4 … 100.
    for (int i = 1; i <= 10; ++i) right << QString::number(i * i);
    typeAll(right);
    scriptRecordDraws();
    press();
    EXPECT_EQ(textAfter(QStringLiteral("answer3")), QStringLiteral("(√)"));
    EXPECT_TRUE(afterButton().startsWith(QStringLiteral("<br>非常不错！你的得分是100分")));
}

TEST_F(WordProblemTab, WorkedProblemFromTheProgramsOwnServerFindsItsPictureThere) {
    // With no address set, the request goes to the address ownServer returns. Node q558501012
    // becomes yyt4.asp?ID=12.
    form().ownServer = [] { return kServer; };  // no address set: the program's own server
    click(QStringLiteral("q558501012"));
    session->scoreServer.answer({true, QString(), fixture("worked_choice.htm"), 200});
    EXPECT_EQ(session->scoreServer.sent, QStringList{kServer + QStringLiteral("/qorvu/yyts/yyt4.asp?ID=12")});
    choose(QStringLiteral("R2"));
    scriptRecordDraws();
    press();
    // Accepts the picture's src with or without quotes.
    EXPECT_TRUE(form().page.bodyHtml().contains(QStringLiteral("src=http://server.test/qorvu/yyts/yyt4_12.gif>")) ||
                form().page.bodyHtml().contains(QStringLiteral("src=\"http://server.test/qorvu/yyts/yyt4_12.gif\"")))
        << afterFinish().toStdString();
}

TEST_F(WordProblemTab, WorkedProblemIsFetchedAndJudgedByItsChoice) {
    openWorked(QStringLiteral("q558501012"), fixture("worked_choice.htm"));
    EXPECT_EQ(session->scoreServer.sent, QStringList{kServer + QStringLiteral("/qorvu/yyts/yyt4.asp?ID=12")});
    EXPECT_TRUE(session->pageView.body.contains(QStringLiteral("长方形花坛")));
    EXPECT_FALSE(session->pageView.body.contains(QStringLiteral("good")));  // answers stay in the model
    choose(QStringLiteral("R1"));
    choose(QStringLiteral("R2"));  // the last choice counts
    form().pageState.elapsedSeconds = 30;
    scriptRecordDraws();
    press();
    const QString after = afterFinish();
    EXPECT_TRUE(after.startsWith(QStringLiteral("<br><br>（√）<br><br>答案解释：<br><br>长方形的面积&nbsp;=&nbsp;长")))
        << after.toStdString();
    // The picture comes from the served page's folder, not from the program folder.
    EXPECT_TRUE(form().page.bodyHtml().contains(QStringLiteral("src=http://server.test/qorvu/yyts/yyt4_12.gif>")) ||
                form().page.bodyHtml().contains(QStringLiteral("src=\"http://server.test/qorvu/yyts/yyt4_12.gif\"")))
        << after.toStdString();
    EXPECT_TRUE(after.contains(QStringLiteral("答：它的面积是40平方米。")));
    // Judging resets both choice flags for the next problem.
    EXPECT_FALSE(form().pageState.choiceMade);
    EXPECT_FALSE(form().pageState.choiceCorrect);
    ASSERT_EQ(historyFiles().size(), 1);
    // The history file name holds the grade, the problem number and the score, 5 for a right
    // choice.
    EXPECT_TRUE(historyFiles()[0].contains(QStringLiteral("__四年级__第12题__5__")));

    openWorked(QStringLiteral("q558501013"), fixture("worked_choice.htm"));
    choose(QStringLiteral("R4"));
    scriptRecordDraws(53, 338);
    press();
    EXPECT_TRUE(afterFinish().startsWith(QStringLiteral("<br><br>（×）<br><br>正确答案及解释：<br><br>")));
    // A wrong choice scores 0 and shows the correct answer with its explanation.
    EXPECT_TRUE(historyFiles().filter(QStringLiteral("第13题__0__")).size() == 1);
}

TEST_F(WordProblemTab, WorkedProblemWithABoxIsJudgedByItOrOnlyExplained) {
    const struct {
        const char* typed;
        const char* starts;
        int score;
    } cases[] = {
        {"6", "<br><br>（√）<br><br>答案解释：<br><br>时间&nbsp;=", 5},
        {"6小时", "<br><br>（×）<br><br>正确答案及解释：<br><br>时间", 0},
        {"", "<br><br>正确答案及解释：<br><br>时间&nbsp;=", 0},
        {"  ", "<br><br>正确答案及解释：<br><br>时间&nbsp;=", 0},
    };
    // r is passed twice and shows up doubled in the history name, as in __5__100100. That lets
    // each case's file be found on its own.
    int r = 100;
    for (const auto& c : cases) {
        openWorked(QStringLiteral("q558502003"), fixture("worked_answer.htm"));
        type(QStringLiteral("answer"), QString::fromUtf8(c.typed));
        scriptRecordDraws(r, r);
        press();
        EXPECT_TRUE(afterFinish().startsWith(QString::fromUtf8(c.starts))) << c.typed << afterFinish().toStdString();
        // The explanation follows in every case, whatever the judgement.
        EXPECT_TRUE(afterFinish().contains(QStringLiteral("<br><br>360÷60=6（小时）。<br><br>答：要6小时。")));
        EXPECT_EQ(historyFiles().filter(QStringLiteral("__%1__%2%2").arg(c.score).arg(r)).size(), 1) << c.typed;
        ++r;
    }
    // Typed after a mouse-down on the empty box, the button pressed from the keyboard (no
    // mouse-down of its own): the typed answer is judged.
    openWorked(QStringLiteral("q558502003"), fixture("worked_answer.htm"));
    form().pageMouseDown(QStringLiteral("answer"));
    type(QStringLiteral("answer"), QStringLiteral("6"));
    scriptRecordDraws(r, r);
    form().pageClick(QStringLiteral("finish"));
    EXPECT_TRUE(afterFinish().startsWith(QStringLiteral("<br><br>（√）"))) << afterFinish().toStdString();
}

TEST_F(WordProblemTab, WithoutAServerOrAPageTheChildIsToldSo) {
    // Without an address and without an answer from ownServer, nothing is sent, a message is shown
    // and there is no button.
    click(QStringLiteral("q558503046"));
    EXPECT_TRUE(session->scoreServer.sent.isEmpty());
    EXPECT_TRUE(form().page.bodyHtml().contains(QStringLiteral("还没有设置服务器的地址")));
    EXPECT_FALSE(form().page.exists(QStringLiteral("finish")));

    // The address may also come from the settings store.
    session->settings.write(QStringLiteral("tallyfern"), QStringLiteral("network"), QStringLiteral("scoreServer"),
                            kServer);
    click(QStringLiteral("q558503046"));
    // Node q558503046 becomes yyt6.asp?ID=46 under the stored address.
    EXPECT_EQ(session->scoreServer.sent.value(0), kServer + QStringLiteral("/qorvu/yyts/yyt6.asp?ID=46"));
    session->scoreServer.answer({false, QStringLiteral("HTTP 404"), {}, 404});
    // A failed answer with status 404 shows the no-such-page message.
    EXPECT_TRUE(form().page.bodyHtml().contains(QStringLiteral("服务器上没有这一页。")));
    click(QStringLiteral("q558502001"));
    session->scoreServer.answer({false, QStringLiteral("Connection refused"), {}});
    // Any other failure shows the error text after 没有连上服务器：.
    EXPECT_TRUE(form().page.bodyHtml().contains(QStringLiteral("没有连上服务器：Connection refused")));
}

TEST_F(WordProblemTab, GroupsShowTheirPagesAndTheGeometryButtonSaysWhereToLook) {
    click(QStringLiteral("q558502"));
    // A problem group's page states its grade and how many problems it holds.
    EXPECT_TRUE(form().page.bodyHtml().contains(QStringLiteral("五年级：一共34道题。")));
    click(QStringLiteral("q5800"));
    EXPECT_EQ(form().page.bodyHtml().count(QStringLiteral("name=finish")), 1);
    // Pressing the geometry button writes a pointer to the geometry tree and leaves the answers
    // pending.
    press();
    EXPECT_TRUE(afterButton().contains(QStringLiteral("这里是几何题的目录")));
    EXPECT_TRUE(form().pageState.answersPending);
    click(QStringLiteral("q58"));  // "?3": an empty page, no button
    EXPECT_FALSE(form().page.exists(QStringLiteral("finish")));
    // A marker body, so that the ?0 click below can be seen to leave the page as it was.
    form().writeBody(QStringLiteral("上一页"));
    click(QStringLiteral("q5"));  // "?0": the page stays as it was
    EXPECT_EQ(form().page.bodyHtml(), QStringLiteral("上一页"));
    click(QStringLiteral("q5807"));
    EXPECT_TRUE(form().page.bodyHtml().contains(QStringLiteral("pic/2.gif")));
}

TEST_F(WordProblemTab, WorkedOlympiadProblemsExplainWithTheirMarkupAndScoreNothing) {
    // A two-node tree of its own: an olympiad group and one problem in it.
    useNodes({{u"", u"q66788", u"奥数题详解"}, {u"q66788", u"q66788005", u"第5题"}});
    showPage(QStringLiteral("q66788005"),
             QStringLiteral("<input name=answer type=text tag=12><input class=button name=finish type=button "
                            "value=提交答案 tag=\"先算[br]再画[img src=zimu/aoshu5.gif]]]]]]\">"));
    type(QStringLiteral("answer"), QStringLiteral("12"));
    scriptRecordDraws();
    press();
    // A right answer still gets its explanation, with the bracket markup turned into HTML.
    EXPECT_TRUE(afterFinish().startsWith(QStringLiteral("<br><br>（√）<br><br>答案解释：<br><br>先算<br>再画<img src=")));
    EXPECT_TRUE(form().page.bodyHtml().contains(QStringLiteral("zimu/aoshu5.gif")));
    ASSERT_EQ(historyFiles().size(), 1);
    // Olympiad problems always record a score of 0, even when right.
    EXPECT_TRUE(historyFiles()[0].contains(QStringLiteral("__0__")));
}

TEST(WorkedExplanation, PicturesFollowThePagesAddress) {
    // Keeps everything up to and including the last '/'. So the query after yyt4.asp is dropped,
    // and an empty address stays empty.
    EXPECT_EQ(addressFolder(QStringLiteral("http://h:8080/qorvu/yyts/yyt4.asp?ID=3")),
              QStringLiteral("http://h:8080/qorvu/yyts/"));
    EXPECT_EQ(addressFolder(QStringLiteral("qorvu/yyts/yyt4/3.htm")), QStringLiteral("qorvu/yyts/yyt4/"));
    EXPECT_EQ(addressFolder(QString()), QString());
    // A base that itself holds "gif" or "yyt" is put in unchanged.
    EXPECT_EQ(workedExplanation(QStringLiteral("看图\r\nyyt5_2.gif 答：5"), WorkedProblemKind::WordProblem,
                                QStringLiteral("http://gif.test/qorvu/yyts/")),
              QStringLiteral("看图<br><br><img src=http://gif.test/qorvu/yyts/yyt5_2.gif>&nbsp;答：5"));
    // For olympiad problems no base is needed. [br] becomes <br>, and [img …] with its trailing
    // run of ']' becomes one <img …>.
    EXPECT_EQ(workedExplanation(QStringLiteral("a[br]b [img src=zimu/aoshu1.gif]]]]]]"), WorkedProblemKind::Olympiad),
              QStringLiteral("a<br>b <img src=zimu/aoshu1.gif>"));
}

}  // namespace
}  // namespace tf
