// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/login_form.h"
#include "marking/records.h"
#include "support/session_fixture.h"

namespace tf {
namespace {

using dialogs::LoginForm;
using testing::SessionTest;

// Returns a login-dialog script; the fixture's prompts run each queued script when a login dialog
// opens. It captures item and typed by value so it outlives the caller's temporaries. It picks
// list entry item and then presses Command2 to confirm. In the cases below, entry 0 with "579" is
// the one that grants the advanced right.
auto loginAs(int item, const QString& typed) {
    return [item, typed](LoginForm& f) {
        f.Text2 = typed;  // typed first: choosing the student account must empty the box
        f.List1_Click(item);
        f.Command2_Click();
    };
}

class Startup : public SessionTest {};

// Per the decoding tests, the stored file decodes to "579". No login script is queued, so the
// dialog is shown once and not confirmed, and the user stays a student. The welcome is written at
// exactly 500 ms: at 499 ms it is absent, one more millisecond writes it, and Timer3 is then off.
TEST_F(Startup, SetsStartValuesBuildsTreeAndWritesWelcomeAfterHalfASecond) {
    writeFile(QStringLiteral("kvologin.ini"), "60\r\n62\r\n64\r\n\r\n");
    form().Form_Load();
    EXPECT_EQ(prompts().loginsShown, 1);
    EXPECT_EQ(form().PassWordOld, QStringLiteral("579"));
    EXPECT_FALSE(form().isAdvancedUser());
    EXPECT_EQ(form().defaultTiCount, 10);
    EXPECT_EQ(form().YouXiMiao, 5);
    EXPECT_EQ(form().XiaoShuWeiShu, 1);
    EXPECT_EQ(form().Font1Size, QStringLiteral("3"));
    EXPECT_EQ(form().levelGameInterval, 9000);
    EXPECT_EQ(form().medalCount, 0);
    // The first tab's tree has 38 nodes, and q1 starts selected even though no page has been built
    // yet.
    EXPECT_EQ(form().tree.count(), 38);
    EXPECT_EQ(form().tree.selected()->key, QStringLiteral("q1"));
    EXPECT_FALSE(form().pageState.answersPending);  // no page is built until a node is clicked

    // session->timers is virtual time, so the half-second boundary can be checked to the
    // millisecond.
    session->timers.advance(499);
    EXPECT_FALSE(form().page.bodyHtml().contains(QStringLiteral("TallyfernV39.0")));
    session->timers.advance(1);
    const QString body = form().page.bodyHtml();
    EXPECT_TRUE(body.contains(QStringLiteral("TallyfernV39.0")));
    // The welcome carries <br> and no carriage return, so the written body has no raw line ends.
    EXPECT_TRUE(body.contains(QStringLiteral("<br>")));
    EXPECT_FALSE(body.contains(u'\r'));
    EXPECT_FALSE(form().Timer3->isEnabled());
}

// Tab 1 is clicked before 500 ms and writes the medal sentence. Passing the 500 ms mark must not
// replace it with the welcome. medalCount is 0 here, so the body is only the sentence and one
// <br>, with no count line or table.
TEST_F(Startup, AQuickFirstClickIsNotReplacedByTheWelcomeText) {
    form().Form_Load();
    form().TabStrip1_Click(1);
    session->timers.advance(1000);
    EXPECT_EQ(form().page.bodyHtml(), QStringLiteral("每当你得到一个100分的时候，就会得到一块奖牌。<br>"));
}

TEST_F(Startup, WelcomeIsWrittenAsSoonAsThePageDocumentIsReady) {
    form().Form_Load();
    // The body is cleared first, so finding the welcome proves this ready report wrote it. The 500
    // ms timer only covers a view that never reports ready.
    session->pageView.body.clear();
    form().pageDocumentReady();  // well before the half second
    EXPECT_TRUE(session->pageView.body.contains(QStringLiteral("TallyfernV39.0")));
    EXPECT_EQ(form().page.bodyHtml(), form().welcomePage());
    EXPECT_FALSE(form().Timer3->isEnabled());
    EXPECT_FALSE(form().welcomePending);

    // Once written, later ready reports (the reload of a tab click) and the timer leave the
    // child's page alone.
    form().TabStrip1_Click(1);
    // The tab's page is captured after the welcome was written. A second ready report and a full
    // second of timer time must leave it as it is.
    const QString page = form().page.bodyHtml();
    form().pageDocumentReady();
    session->timers.advance(1000);
    EXPECT_EQ(form().page.bodyHtml(), page);
    EXPECT_EQ(session->pageView.body, form().page.renderedBody());
}

// Toolbar w7 writes its hint before the view reports ready. The ready report then sends that page
// to the view instead of the welcome, and the timer does not overwrite it later either.
TEST_F(Startup, APageOpenedBeforeTheDocumentIsReadyIsNotReplacedByTheWelcome) {
    form().Form_Load();
    form().Toolbar1_ButtonClick(QStringLiteral("w7"));  // a page written by the child's click
    const QString page = form().page.bodyHtml();
    ASSERT_EQ(page, QStringLiteral("竖式只针对整数的加减！"));
    session->pageView.body.clear();
    form().pageDocumentReady();  // the view gets the child's page, not the welcome text
    EXPECT_EQ(form().page.bodyHtml(), page);
    EXPECT_EQ(session->pageView.body, form().page.renderedBody());
    session->timers.advance(1000);
    EXPECT_EQ(form().page.bodyHtml(), page);
}

// Only entry 0 with exactly "579" grants the right, and a trailing space is enough to fail. Entry
// 1 empties the box, so the typed text never counts. Each failure shows kWrongPasswordMessage
// once, and success shows no message.
TEST_F(Startup, LoginGrantsTheAdvancedRightOnlyForTheExactPassword) {
    const struct {
        int item;
        const char* typed;
        bool advanced;
        bool message;
    } cases[] = {
        {0, "579", true, false},
        {0, "579 ", false, true},
        {1, "579", false, true},  // the student account empties the box
    };
    for (const auto& c : cases) {
        // Each case gets its own session over the same folder, so one case's login state and
        // messages cannot leak into the next. writeAtomic rewrites the password file before every
        // load.
        auto s = std::make_unique<headless::HeadlessSession>(dir.path(), std::make_unique<headless::ScriptedRandom>());
        s->folder.writeAtomic(QStringLiteral("kvologin.ini"), "60\r\n62\r\n64\r\n\r\n");
        s->prompts.loginScripts.push_back(loginAs(c.item, QString::fromLatin1(c.typed)));
        s->form.Form_Load();
        EXPECT_EQ(s->form.isAdvancedUser(), c.advanced) << c.item << c.typed;
        // ASSERT stops the case before messages[0] is read when the count is wrong.
        ASSERT_EQ(s->prompts.messages.size(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_EQ(s->prompts.messages[0], LoginForm::kWrongPasswordMessage);
        }
    }
}

// The second script picks the student entry, which disables and empties the password box.
// Confirming that login through w11 still leaves isAdvancedUser true, so a student login does not
// withdraw a right granted earlier in the run.
TEST_F(Startup, StudentLoginAfterAdvancedKeepsTheRight) {
    writeFile(QStringLiteral("kvologin.ini"), "60\r\n62\r\n64\r\n\r\n");
    prompts().loginScripts.push_back(loginAs(0, QStringLiteral("579")));
    prompts().loginScripts.push_back([](LoginForm& f) {
        f.List1_Click(1);
        EXPECT_FALSE(f.passwordEnabled());
        EXPECT_TRUE(f.Text2.isEmpty());
        f.Command2_Click();
    });
    form().Form_Load();
    form().Toolbar1_ButtonClick(QStringLiteral("w11"));
    EXPECT_TRUE(form().isAdvancedUser());
}

// With help.htm deleted, the form still builds a page. The welcome appears at 500 ms, and the head
// holds built-in .text and .button styles.
TEST_F(Startup, MissingPageDocumentGivesABuiltInOne) {
    QFile::remove(dir.filePath(QStringLiteral("help.htm")));
    form().Form_Load();
    session->timers.advance(500);
    EXPECT_TRUE(form().page.bodyHtml().contains(QStringLiteral("TallyfernV39.0")));
    const QString head = html::Document::innerHtml(*form().page.model().head());
    EXPECT_TRUE(head.contains(QStringLiteral(".text")));
    EXPECT_TRUE(head.contains(QStringLiteral(".button")));
}

// A missing, empty or damaged password file must not let a child in with an empty password: it
// stands for the shipped one, the parent is told once, and nothing is written.
TEST_F(Startup, MissingOrDamagedPasswordFileStandsForTheShippedPassword) {
    // With no password file at all, PassWordOld is still "579", the user stays a student, and one
    // message naming kvologin.ini is shown.
    form().Form_Load();  // no file
    EXPECT_EQ(form().PassWordOld, QStringLiteral("579"));
    EXPECT_FALSE(form().isAdvancedUser());
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].contains(QStringLiteral("kvologin.ini")));
    // The three contents are a non-number line, an empty file and only line ends. The decoding
    // tests show the last two decode to an empty password and the first is unreadable. Each w11
    // login rereads the file, yet every one of them stands for "579".
    for (const QByteArray& damaged : {QByteArray("60\r\nabc\r\n"), QByteArray(), QByteArray("\r\n\r\n")}) {
        writeFile(QStringLiteral("kvologin.ini"), damaged);
        form().Toolbar1_ButtonClick(QStringLiteral("w11"));
        EXPECT_EQ(form().PassWordOld, QStringLiteral("579")) << damaged.toStdString();
        EXPECT_EQ(session->folder.read(QStringLiteral("kvologin.ini")), damaged);  // left as it was
    }
    EXPECT_EQ(prompts().messages.size(), 1);  // once a run
}

// Counts are read leniently: leading blanks and trailing text are dropped (" 7 medals" gives 7).
// In these cases halves go to the even neighbour ("2.5" gives 2, "3.5" gives 4). Empty,
// non-numeric, negative and too-large values give 0 when no descriptions are stored. Each case
// reloads through Form_Load.
TEST_F(Startup, MedalCountFromTheSettingsStore) {
    const struct {
        const char* stored;
        int count;
    } cases[] = {{"3", 3},         {"", 0},   {"abc", 0},  {"2.5", 2},        {"3.5", 4},
                 {" 7 medals", 7}, {"-3", 0}, {"1e30", 0}, {"99999999999", 0}};
    for (const auto& c : cases) {
        session->settings.values.insert(QStringLiteral("qorvu/jb/num"), QString::fromLatin1(c.stored));
        form().Form_Load();
        EXPECT_EQ(form().medalCount, c.count) << c.stored;
    }
}

// An out-of-range count in a damaged store: the descriptions still there are counted, so the
// next medal does not overwrite "第1个".
TEST_F(Startup, ADamagedMedalCountKeepsTheStoredDescriptions) {
    // Three descriptions are stored under 第1个 to 第3个. The same out-of-range counts that gave 0
    // above now give 3, because the stored descriptions are counted.
    for (int i = 1; i <= 3; ++i)
        session->settings.values.insert(QStringLiteral("qorvu/jb/第%1个").arg(i), QStringLiteral("加法/10以内加法"));
    for (const char* stored : {"-3", "99999999999"}) {
        session->settings.values.insert(QStringLiteral("qorvu/jb/num"), QString::fromLatin1(stored));
        form().Form_Load();
        EXPECT_EQ(form().medalCount, 3) << stored;
    }
}

class TabClick : public SessionTest {};

// A tab click rebuilds the tree, clears the selection and stops Timer2. It also resets every
// contentLoadedFlags entry and writes the medal sentence.
TEST_F(TabClick, RebuildsTreeAndShowsTheMedalSentence) {
    form().Form_Load();
    form().Timer2->setEnabled(true);
    // All flags are set first, so the loop below proves the tab click reset each one.
    form().contentLoadedFlags.fill(true);
    form().TabStrip1_Click(0);
    EXPECT_EQ(form().tree.find(QStringLiteral("q46"))->text, QStringLiteral("10000以能整除内除法"));
    EXPECT_EQ(form().tree.selected(), nullptr);
    EXPECT_FALSE(form().Timer2->isEnabled());
    for (bool f : form().contentLoadedFlags) EXPECT_FALSE(f);
    EXPECT_EQ(form().page.bodyHtml(), QStringLiteral("每当你得到一个100分的时候，就会得到一块奖牌。<br>"));

    // Tab 2's tree has 33 nodes. Each tab click replaces the tree rather than adding to it, so
    // nodes from other tabs are absent.
    form().TabStrip1_Click(2);
    EXPECT_EQ(form().tree.count(), 33);
    EXPECT_EQ(form().tree.find(QStringLiteral("q5111")), nullptr);
    form().TabStrip1_Click(15);  // the last tab: its own tree only, the decimal tab's is gone
    EXPECT_NE(form().tree.find(QStringLiteral("q199")), nullptr);
    EXPECT_EQ(form().tree.find(QStringLiteral("q1")), nullptr);
}

// num says 2 but only 第1个 is stored. The summary still lists two rows, and the second has an empty
// description cell. With Heading::Bold only the first sentence is wrapped in <b>.
TEST_F(TabClick, MedalSummaryListsStoredDescriptions) {
    session->settings.values.insert(QStringLiteral("qorvu/jb/num"), QStringLiteral("2"));
    session->settings.values.insert(QStringLiteral("qorvu/jb/第1个"),
                                    QStringLiteral("加法/10以内加法-->用时15秒！-->2026/3/5"));
    form().Form_Load();
    form().TabStrip1_Click(1);
    EXPECT_EQ(medalSummary(form().platform.settings, form().medalCount, Heading::Plain),
              QStringLiteral("每当你得到一个100分的时候，就会得到一块奖牌。<br>你现在已经得到了2块奖牌<br><table>"
                             "<tr><td valign=center>第1块： </td><td valign=center><img src=zimu\\jb.gif></td>"
                             "<td valign=center> 加法/10以内加法-->用时15秒！-->2026/3/5</td></tr>"
                             "<tr><td valign=center>第2块： </td><td valign=center><img src=zimu\\jb.gif></td>"
                             "<td valign=center> </td></tr></table>"));
    EXPECT_TRUE(form().page.bodyHtml().contains(QStringLiteral("你现在已经得到了2块奖牌")));
    EXPECT_TRUE(medalSummary(form().platform.settings, form().medalCount, Heading::Bold)
                    .startsWith(QStringLiteral("<b>每当你得到一个100分的时候，就会得到一块奖牌。</b><br>")));
}

// A w11 login that is not confirmed leaves the user a student, so w1 refuses with a single
// message. The hint commands and w3 each write their page and move Browser1 to the front, whether
// the clock panel or Browser2 was in front. w6 changes only the mode.
TEST_F(TabClick, ToolbarCommandsThatWriteThePage) {
    writeFile(QStringLiteral("kvologin.ini"), "60\r\n62\r\n64\r\n\r\n");
    form().Form_Load();
    form().Toolbar1_ButtonClick(QStringLiteral("w11"));  // closed without confirming: student
    form().Toolbar1_ButtonClick(QStringLiteral("w1"));
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0], QStringLiteral("必须已高级用户身份登陆才可以修改密码！软件最初设定的密码是579"));

    // Pages the toolbar writes come to the front, over the clock panel or a lesson.
    session->pageView.front = PageArea::ClockPanel;
    form().Toolbar1_ButtonClick(QStringLiteral("w7"));
    EXPECT_EQ(form().displayMode, DisplayMode::Vertical);
    EXPECT_EQ(form().page.bodyHtml(), QStringLiteral("竖式只针对整数的加减！"));
    EXPECT_EQ(session->pageView.front, PageArea::Browser1);
    form().Toolbar1_ButtonClick(QStringLiteral("w6"));  // only the mode changes
    EXPECT_EQ(form().displayMode, DisplayMode::Normal);
    EXPECT_EQ(form().page.bodyHtml(), QStringLiteral("竖式只针对整数的加减！"));
    session->pageView.front = PageArea::Browser2;
    form().Toolbar1_ButtonClick(QStringLiteral("w8"));
    EXPECT_EQ(form().page.bodyHtml(), QStringLiteral("填入使这个不等式成立的最大整数！"));
    EXPECT_EQ(session->pageView.front, PageArea::Browser1);
    session->pageView.front = PageArea::Browser2;
    form().Toolbar1_ButtonClick(QStringLiteral("w3"));
    EXPECT_EQ(form().page.bodyHtml(), form().welcomePage());
    EXPECT_EQ(session->pageView.front, PageArea::Browser1);
}

}  // namespace
}  // namespace tf
