// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/login_form.h"
#include "dialogs/option_form.h"
#include "dialogs/password_form.h"
#include "app/records_page.h"
#include "app/worksheet_command.h"
#include "support/session_fixture.h"

namespace tf {
namespace {

// This is the refusal w1 shows when the user lacks the advanced login; it names the initial
// password.
const QString kNotAdvanced = QStringLiteral("必须已高级用户身份登陆才可以修改密码！软件最初设定的密码是579");

// Every test starts with the password file holding "579" and a student user. Time is already 500
// ms past the load, so the welcome has been written and cannot overwrite pages the tests write
// later.
class Toolbar : public testing::SessionTest {
protected:
    void SetUp() override {
        writeFile(QStringLiteral("kvologin.ini"), "60\r\n62\r\n64\r\n\r\n");  // "579"
        form().Form_Load();                                                   // closed without "确定": a student
        session->timers.advance(500);
    }
    // Queues a script that picks entry 0, types the text and confirms, then opens the login with
    // w11. Scripts are consumed in the order they were queued, so this w11 dialog runs it.
    void loginWith(const QString& typed) {
        prompts().loginScripts.push_back([typed](dialogs::LoginForm& f) {
            f.List1_Click(0);
            f.Text2 = typed;
            f.Command2_Click();
        });
        form().Toolbar1_ButtonClick(QStringLiteral("w11"));
    }
};

// A student pressing w1 gets kNotAdvanced and no password dialog. After logging in (two logins
// shown: the load and w11), w1 opens the dialog and adds no message.
TEST_F(Toolbar, PasswordButtonNeedsTheAdvancedLogin) {
    ASSERT_FALSE(form().isAdvancedUser());
    form().Toolbar1_ButtonClick(QStringLiteral("w1"));
    EXPECT_EQ(prompts().messages, QStringList{kNotAdvanced});
    EXPECT_EQ(prompts().passwordsShown, 0);

    loginWith(QStringLiteral("579"));
    EXPECT_EQ(prompts().loginsShown, 2);
    ASSERT_TRUE(form().isAdvancedUser());
    form().Toolbar1_ButtonClick(QStringLiteral("w1"));
    EXPECT_EQ(prompts().passwordsShown, 1);
    EXPECT_EQ(prompts().messages.size(), 1);  // no second message
}

// w2 opens the options dialog and w12 prints the window. w9 writes the records page and leaves
// bodyBindPending set. w3 brings the welcome back to Browser1 without any message.
TEST_F(Toolbar, CommandsOpenTheirWindowsAndPages) {
    form().Toolbar1_ButtonClick(QStringLiteral("w2"));
    EXPECT_EQ(prompts().optionsShown, 1);
    form().Toolbar1_ButtonClick(QStringLiteral("w12"));
    EXPECT_EQ(session->windowView.prints, 1);

    form().Toolbar1_ButtonClick(QStringLiteral("w9"));
    EXPECT_TRUE(form().page.bodyHtml().contains(QStringLiteral("下面是学生做题的记录")));
    EXPECT_TRUE(form().pageState.bodyBindPending);

    session->pageView.front = PageArea::Browser2;
    form().Toolbar1_ButtonClick(QStringLiteral("w3"));
    EXPECT_EQ(form().page.bodyHtml(), form().welcomePage());
    EXPECT_EQ(session->pageView.front, PageArea::Browser1);
    EXPECT_TRUE(prompts().messages.isEmpty());
}

// The progress button needs a mouse-down followed by a click. A student gets kProgressNeedsParent
// and no window. After the parent logs in and reopens w9, one window opens and no new message
// appears.
TEST_F(Toolbar, TheProgressWindowOpensFromTheRecordsPageForTheParentOnly) {
    form().Toolbar1_ButtonClick(QStringLiteral("w9"));
    ASSERT_TRUE(form().page.exists(kProgressButton));
    form().pageMouseDown(kProgressButton);
    form().pageClick(kProgressButton);
    EXPECT_EQ(session->windowView.progressWindows, 0);
    EXPECT_EQ(prompts().messages, QStringList{kProgressNeedsParent});

    loginWith(QStringLiteral("579"));
    form().Toolbar1_ButtonClick(QStringLiteral("w9"));
    form().pageMouseDown(kProgressButton);
    form().pageClick(kProgressButton);
    EXPECT_EQ(session->windowView.progressWindows, 1);
    EXPECT_EQ(prompts().messages.size(), 1);

    // Once another page is shown, a button of that name is the page's own.
    form().writeBody(QStringLiteral("<input type=button name=progress>"));
    // This is cleared so that no pending records-page binding remains when the click on the new
    // page's own button arrives.
    form().pageState.bodyBindPending = false;
    form().pageClick(kProgressButton);
    EXPECT_EQ(session->windowView.progressWindows, 1);
}

// A tab click clears the selection, so w14 first asks for a topic and prints nothing. Once the
// last node is selected, it prints one worksheet.
TEST_F(Toolbar, TheWorksheetCommandNeedsATopic) {
    form().TabStrip1_Click(0);
    form().Toolbar1_ButtonClick(QStringLiteral("w14"));
    EXPECT_EQ(prompts().messages, QStringList{kChooseTopicFirst});
    EXPECT_EQ(session->windowView.worksheetPrints, 0);
    form().tree.select(form().tree.nodes().back().key);
    form().Toolbar1_ButtonClick(QStringLiteral("w14"));
    EXPECT_EQ(session->windowView.worksheetPrints, 1);
}

// w6, w7 and w8 share one display mode. Every press counts as a mode change, even w8 repeated.
// Only w7 and w8 write a hint, and w6 keeps the body.
TEST_F(Toolbar, DisplayModesAreOneGroupAndOnlyTwoOfThemWriteAHint) {
    const struct {
        const char* key;
        DisplayMode mode;
        const char* body;  // nullptr: the page stays as it was
    } steps[] = {
        {"w7", DisplayMode::Vertical, "竖式只针对整数的加减！"},
        {"w8", DisplayMode::Max, "填入使这个不等式成立的最大整数！"},
        {"w6", DisplayMode::Normal, nullptr},
        {"w8", DisplayMode::Max, "填入使这个不等式成立的最大整数！"},
        {"w8", DisplayMode::Max, "填入使这个不等式成立的最大整数！"},
        {"w7", DisplayMode::Vertical, "竖式只针对整数的加减！"},
    };
    EXPECT_EQ(form().displayMode, DisplayMode::Normal);
    int changes = session->windowView.modeChanges;
    // A known body lets the w6 step prove the page stays as it was.
    form().writeBody(QStringLiteral("before"));
    for (const auto& s : steps) {
        SCOPED_TRACE(s.key);
        const QString before = form().page.bodyHtml();
        form().Toolbar1_ButtonClick(QString::fromLatin1(s.key));
        EXPECT_EQ(form().displayMode, s.mode);
        EXPECT_EQ(session->windowView.modeChanges, ++changes);
        EXPECT_EQ(form().page.bodyHtml(), s.body ? QString::fromUtf8(s.body) : before);
    }
    // Tabs and dialogs leave the mode alone.
    form().TabStrip1_Click(1);
    form().Toolbar1_ButtonClick(QStringLiteral("w2"));
    EXPECT_EQ(form().displayMode, DisplayMode::Vertical);
}

// After a node click, each second raises elapsedSeconds and sets the status to that count followed
// by 秒. Clicking a node again restarts the count from 0.
TEST_F(Toolbar, ThinkingTimeCountsIntoTheStatusBarUntilTheNextNode) {
    form().TabStrip1_Click(1);
    form().TreeView1_NodeClick(QStringLiteral("q77"));
    session->timers.advance(3000);
    EXPECT_EQ(form().pageState.elapsedSeconds, 3);
    EXPECT_EQ(session->windowView.status, QStringLiteral("3秒"));
    form().TreeView1_NodeClick(QStringLiteral("q77"));
    EXPECT_EQ(form().pageState.elapsedSeconds, 0);
    session->timers.advance(1000);
    EXPECT_EQ(session->windowView.status, QStringLiteral("1秒"));
}

// Each Timer2 tick lowers the miao field by one, from YouXiMiao 5 down to 0. At 0 the body holds
// eight pp.gif images, the timer stops and countdownTicks is back to 0.
TEST_F(Toolbar, MemoriseCountdownRunsDownAndCoversTheCards) {
    form().YouXiMiao = 5;
    form().writeBody(QStringLiteral("<input name=miao value=5><div id=img8><img src=24/1.gif></div>"));
    form().Timer2->setEnabled(true);
    QStringList shown;
    for (int i = 0; i < 5; ++i) {
        // This is checked before every tick, so the covers appear only after the last one.
        EXPECT_FALSE(form().page.bodyHtml().contains(QStringLiteral("pp.gif")));
        session->timers.advance(1000);
        shown << form().page.value(QStringLiteral("miao"));
    }
    EXPECT_EQ(shown, (QStringList{"4", "3", "2", "1", "0"}));
    EXPECT_EQ(form().page.bodyHtml().count(QStringLiteral("<img src=24/pp.gif>")), 8);
    EXPECT_FALSE(form().Timer2->isEnabled());
    EXPECT_EQ(form().pageState.countdownTicks, 0);

    // A countdown stopped half-way by a tab click starts again from the full time.
    form().writeBody(QStringLiteral("<input name=miao value=5><div id=img8></div>"));
    form().Timer2->setEnabled(true);
    session->timers.advance(2000);
    form().TabStrip1_Click(0);
    form().writeBody(QStringLiteral("<input name=miao value=5><div id=img8></div>"));
    form().Timer2->setEnabled(true);
    session->timers.advance(1000);
    EXPECT_EQ(form().page.value(QStringLiteral("miao")), QStringLiteral("4"));
}

}  // namespace
}  // namespace tf
