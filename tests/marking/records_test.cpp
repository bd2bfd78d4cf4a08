// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form1.h"
#include "marking_fixture.h"
#include "platform/headless/fixed_clock.h"
#include "platform/headless/memory_settings.h"
#include "platform/headless/recording_views.h"
#include "app/headless/scripted_prompts.h"
#include "platform/headless/virtual_timers.h"

#include <QUrl>

namespace tf {
namespace {

using testing::MarkingTest;

// The page as the document model keeps it (the parser adds <tbody>, writes ">" in text as "&gt;").
QString asModelled(const QString& html) { return html::serializeNodes(html::parseFragment(html)); }

// The button that opens the parent's progress window, between the medals and the records.
const QString kProgressButtonHtml = QStringLiteral("<br><input type=button name=progress value=家长：查看学习进展>");
// The name one full-score, one-question page on "10以内加法" gets under the session's clock, with
// draws 52 and 337: date, subject, topic, score, then the two draws run together.
const QString kRecordName = QStringLiteral("3月5日__加法__10以内加法__100__52337.htm");

// Fixture for the records written on closing a page, the medals kept in the settings, and the
// records page that lists and opens them.
class Records : public MarkingTest {
protected:
    void SetUp() override { form().TabStrip1_Click(0); }

    // A full-score page of "10以内加法" under "加法", one question.
    void markFullScorePage(int seconds = 15) {
        // With one question, one right answer is the full score.
        form().defaultTiCount = 1;
        showPage(QStringLiteral("q11"), drillPage({QStringLiteral("3")}), seconds);
        type(QStringLiteral("answer1"), QStringLiteral("3"));
        scriptRecordDraws();
        press();
    }
    // Reads a key from the same settings group whose "num" key the checker tests compare with the
    // medal count.
    QString setting(const QString& key) {
        return session->settings.read(QStringLiteral("qorvu"), QStringLiteral("jb"), key);
    }
    // Sends a mouse-down on nothing, then a mouse-up on an "A" element whose HTML carries the
    // address. The records page takes the file from that address, whose form the tests below vary.
    void clickLink(const QString& fileName, const QString& text) {
        form().pageMouseDown(QString());
        form().pageMouseUp(QString(),
                           ActiveElement{QStringLiteral("A"), text,
                                         QStringLiteral("<a href=") + fileName + u'>' + text + QStringLiteral("</a>")});
    }
};

TEST_F(Records, FullScoreAwardsAMedalAndOffersTheUpload) {
    // The first run answers "no" to the upload question, the second "yes".
    const struct { bool yes; } cases[] = {{false}, {true}};
    int medals = 0;
    for (const auto& c : cases) {
        prompts().yesNoAnswers = {c.yes};
        markFullScorePage();
        ++medals;
        EXPECT_EQ(form().medalCount, medals);
        EXPECT_EQ(setting(QStringLiteral("num")), QString::number(medals));
        // The Nth medal's entry holds subject/topic, the time and the date, joined by "-->".
        EXPECT_EQ(setting(QStringLiteral("第") + QString::number(medals) + QStringLiteral("个")),
                  QStringLiteral("加法/10以内加法-->用时15秒！-->2026/3/5"));
        EXPECT_EQ(prompts().questions.constLast(),
                  QStringLiteral("你是否想把你的100分成绩提交到网站和其他同学比比看看谁的速度更快？"));
    }
    // Only the "Yes" opened the upload window, with the result it sends.
    EXPECT_EQ(prompts().uploads, QStringList{QStringLiteral("加法/10以内加法|15|2026/3/5")});
    EXPECT_EQ(form().WangluoChengji1, QStringLiteral("加法/10以内加法"));
    // The medal summary reads the count back from the settings, which now hold two.
    EXPECT_TRUE(medalSummary(form().platform.settings, form().medalCount, Heading::Plain)
                    .contains(QStringLiteral("你现在已经得到了2块奖牌<br>")));
    EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(Records, AFailedSettingsWriteIsReported) {
    // Every settings write now fails; marking goes on, and the failure must reach the user as one
    // message.
    session->settings.failWrites = true;
    markFullScorePage();
    EXPECT_EQ(form().medalCount, 1);  // earned for this run, even if it cannot be kept
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].contains(QStringLiteral("奖牌没有保存成功")));
}

TEST_F(Records, TheRecordIsTheMarkedPageInGbkWithoutItsButton) {
    // This clock time goes into the record's header line.
    session->clock.time = QTime(14, 3, 9);
    form().defaultTiCount = 2;
    showPage(QStringLiteral("q11"), drillPage({QStringLiteral("3"), QStringLiteral("5")}));
    type(QStringLiteral("answer1"), QStringLiteral("3"));
    // Typed markup must stay the box's value, never become part of the page.
    type(QStringLiteral("answer2"), QStringLiteral("<b>1</b>"));
    // Draws 7 and 908 end the record name as "7908"; one of two right gives score 50.
    scriptRecordDraws(7, 908);
    press();

    // What was typed stays text everywhere: the model has no <b> element, the mark is text.
    EXPECT_EQ(form().page.value(QStringLiteral("answer2")), QStringLiteral("<b>1</b>"));
    EXPECT_TRUE(form().page.model().elementsByTag(u"b").empty());
    EXPECT_EQ(textAfter(QStringLiteral("answer2")), QStringLiteral("(×，正确答案：5)"));

    ASSERT_EQ(historyFiles(), QStringList{QStringLiteral("3月5日__加法__10以内加法__50__7908.htm")});
    const QByteArray bytes = historyBytes(historyFiles()[0]);
    // The record is GBK bytes ending with CRLF; the header encoded as UTF-8 is absent, so no part
    // was written as UTF-8.
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_TRUE(bytes.startsWith(gbk::encode(QStringLiteral("点击【成绩】按钮返回列表"))));
    EXPECT_FALSE(bytes.contains(QStringLiteral("点击").toUtf8()));
    const QString text = gbk::decode(bytes);
    const QString body = form().page.bodyHtml();
    const qsizetype button = body.indexOf(QStringLiteral("<input class=button"));
    ASSERT_GE(button, 0);
    // The submit button is cut from the '<' of its tag to the first '>' after it, which is what
    // the record must match.
    const QString bodyWithoutButton = body.left(button) + body.mid(body.indexOf(u'>', button) + 1);
    EXPECT_EQ(text, QStringLiteral("点击【成绩】按钮返回列表<br>题目最后完成时间：2026/3/5  14:03:09<br><br>") +
                        bodyWithoutButton + QStringLiteral("\r\n"));
    EXPECT_TRUE(text.contains(QStringLiteral("(√)")));
    EXPECT_TRUE(text.contains(QStringLiteral("<br>你的得分是50分，用时12秒！")));

    // Shown again from the records page, the typed text is still only a value.
    form().Toolbar1_ButtonClick(QStringLiteral("w9"));
    clickLink(historyFiles()[0], QStringLiteral("3月5日__加法__10以内加法__50分"));
    EXPECT_EQ(form().page.value(QStringLiteral("answer2")), QStringLiteral("<b>1</b>"));
    EXPECT_TRUE(form().page.model().elementsByTag(u"b").empty());
    // A record shown from the list has no submit button, and the body is not waiting for a
    // binding.
    EXPECT_FALSE(form().page.exists(QStringLiteral("finish")));
    EXPECT_FALSE(form().pageState.bodyBindPending);
}

// The first case shows the match ignores case and leaves the second, nameless button tag; an
// unclosed tag, as in the last case, is kept whole.
TEST(RecordText, TheButtonIsCutOutWhateverItsCase) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"a<INPUT class=button name=finish value=x>b<input class=button>c", "ab<input class=button>c"},
        {"a<Input Class=Button name=finish>b", "ab"},
        {"no button", "no button"},
        {"a<input class=button name=finish", "a<input class=button name=finish"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutSubmitButton(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST(RecordText, FileNamesAndLabels) {
    EXPECT_EQ(recordFileName(QDate(2026, 3, 5), QStringLiteral("加法"), QStringLiteral("10以内加法"), 100, 52, 337),
              kRecordName);
    // Slash and colon in the topic become underscores ("1/2:3" to "1_2_3"), a negative score stays
    // as "-5", and draws 999 and 1 run together as "9991".
    EXPECT_EQ(recordFileName(QDate(2026, 12, 25), QStringLiteral("分数"), QStringLiteral("1/2:3"), -5, 999, 1),
              QStringLiteral("12月25日__分数__1_2_3__-5__9991.htm"));
    const struct {
        const char16_t* name;
        const char16_t* label;
    } cases[] = {
        {u"3月5日__加法__10以内加法__100__52337.htm", u"3月5日__加法__10以内加法__100分"},
        {u"3月5日__加法__a__b__95__1999.htm", u"3月5日__加法__a__b__95分"},
        {u"notes.htm", u"notes"},
    };
    for (const auto& c : cases) EXPECT_EQ(recordLabel(QString::fromUtf16(c.name)), QString::fromUtf16(c.label));
}

TEST_F(Records, TheRecordsPageListsEveryRecordAndServesItsLinks) {
    markFullScorePage();
    writeFile(QStringLiteral("history/1月2日__减法__10以内减法__90__11.htm"),
              gbk::encode(QStringLiteral("减法记录\r\n")));
    writeFile(QStringLiteral("history/notes.htm"), "x");
    // Only ".htm" files are records; a left-over ".tmp" file must not be listed.
    writeFile(QStringLiteral("history/left-over.htm.tmp"), "x");  // not a record

    form().Toolbar1_ButtonClick(QStringLiteral("w9"));
    // Each record gets an opening link with its label and a delete link to the same file, the
    // delete word as its text.
    auto link = [](const QString& name, const QString& label) {
        return QStringLiteral("<a href=") + name + u'>' + label + QStringLiteral("</a>&nbsp;&nbsp;&nbsp;<a href=") +
               name + QStringLiteral(">删除</a> <br>");
    };
    const QString links =
        link(QStringLiteral("1月2日__减法__10以内减法__90__11.htm"), QStringLiteral("1月2日__减法__10以内减法__90分")) +
        link(kRecordName, QStringLiteral("3月5日__加法__10以内加法__100分")) +
        link(QStringLiteral("notes.htm"), QStringLiteral("notes"));
    // The list runs in file-name order, under the medal summary, the progress button and a bold
    // heading; the markup is compared after passing through the document model.
    EXPECT_EQ(
        form().page.bodyHtml(),
        asModelled(medalSummary(form().platform.settings, form().medalCount, Heading::Plain) + kProgressButtonHtml +
                   QStringLiteral("<br><b>下面是学生做题的记录，点击链接可以看到具体错误情况！<br><br></b>") + links));
    // While the list is shown its links are waiting to be served.
    EXPECT_TRUE(form().pageState.bodyBindPending);

    // A click on something else than a link does nothing.
    form().pageMouseUp(QString(), ActiveElement{QStringLiteral("BODY"), QString(), QStringLiteral("<body>")});
    EXPECT_TRUE(form().pageState.bodyBindPending);

    // A delete link removes the file and writes the list again, now with the medal summary in its
    // bold heading form.
    clickLink(QStringLiteral("1月2日__减法__10以内减法__90__11.htm"), QStringLiteral("删除"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("history/1月2日__减法__10以内减法__90__11.htm"))));
    EXPECT_EQ(form().page.bodyHtml(),
              asModelled(medalSummary(form().platform.settings, form().medalCount, Heading::Bold) + kProgressButtonHtml +
                         QStringLiteral("<br><b>下面是学生做题的记录，点击链接可以看到具体错误情况！<br><br></b>") +
                         link(kRecordName, QStringLiteral("3月5日__加法__10以内加法__100分")) +
                         link(QStringLiteral("notes.htm"), QStringLiteral("notes"))));
    EXPECT_TRUE(form().pageState.bodyBindPending);

    // The opening link replaces the list with the record; the body then waits for nothing, so its
    // links are dead.
    clickLink(kRecordName, QStringLiteral("3月5日__加法__10以内加法__100分"));
    EXPECT_TRUE(form().page.bodyHtml().startsWith(
        QStringLiteral("点击【成绩】按钮返回列表<br>题目最后完成时间：2026/3/5  9:07:05")));
    EXPECT_FALSE(form().pageState.bodyBindPending);

    // Once the record is shown, the body's links are no longer served.
    clickLink(kRecordName, QStringLiteral("删除"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("history/") + kRecordName)));
}

// A link to a file removed after the list was shown writes a notice with no links and keeps the
// page waiting for clicks, and deleting the missing file again raises no message.
TEST_F(Records, ALinkToARemovedRecordShowsTheListAgain) {
    markFullScorePage();
    form().Toolbar1_ButtonClick(QStringLiteral("w9"));
    QFile::remove(dir.filePath(QStringLiteral("history/") + kRecordName));
    clickLink(kRecordName, QStringLiteral("3月5日__加法__10以内加法__100分"));
    EXPECT_TRUE(form().page.bodyHtml().startsWith(QStringLiteral("这个记录文件已经不在了")));
    EXPECT_FALSE(form().page.bodyHtml().contains(QStringLiteral("<a href")));
    EXPECT_TRUE(form().pageState.bodyBindPending);
    clickLink(kRecordName, QStringLiteral("删除"));  // deleting it again is harmless too
    EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(Records, ANameWithABlankIsQuotedAndStillOpens) {
    // A blank and an ampersand in the name must survive into the href and the label.
    const QString name = QStringLiteral("3月5日__a b&c__d__80__12.htm");
    writeFile(QStringLiteral("history/") + name, gbk::encode(QStringLiteral("记录a b\r\n")));
    form().Toolbar1_ButtonClick(QStringLiteral("w9"));
    const html::Node* link = form().page.model().elementsByTag(u"a").at(0);
    EXPECT_EQ(link->attribute(u"href"), name);
    EXPECT_EQ(html::Document::innerText(*link), QStringLiteral("3月5日__a b&c__d__80分"));
    // A quoted address is unquoted before the file is looked up.
    clickLink(QStringLiteral("\"") + name + u'"', QStringLiteral("x"));
    EXPECT_TRUE(form().page.bodyHtml().startsWith(QStringLiteral("记录a b")));
}

TEST_F(Records, TheLinkAddressMayComeInSeveralForms) {
    markFullScorePage();
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(kRecordName));
    // None of these directories is the test's own folder, so the record is found by the last part
    // of each address; the file URL's part is percent-encoded first.
    const QString addresses[] = {
        kRecordName,
        QStringLiteral("\"/opt/tallyfern/history/") + kRecordName + u'"',
        QStringLiteral("\"file:///C:/tallyfern/history/") + encoded + u'"',
        QStringLiteral("\"C:\\tallyfern\\history\\") + kRecordName + u'"',
    };
    for (const QString& address : addresses) {
        // The list is shown again each time, since opening a record stops its links from being
        // served.
        form().Toolbar1_ButtonClick(QStringLiteral("w9"));
        clickLink(address, QStringLiteral("3月5日__加法__10以内加法__100分"));
        EXPECT_TRUE(form().page.bodyHtml().startsWith(QStringLiteral("点击【成绩】按钮返回列表")))
            << address.toStdString();
    }
}

TEST_F(Records, NoHistoryFolderYet) {
    form().Toolbar1_ButtonClick(QStringLiteral("w9"));
    // With no history folder the list ends right after the heading.
    EXPECT_TRUE(form().page.bodyHtml().endsWith(QStringLiteral("<br><br></b>")));
    markFullScorePage();  // the folder is made by the first record
    EXPECT_EQ(historyFiles(), QStringList{kRecordName});
}

// The program dies between writing the temporary file and renaming it into place.
class CrashingFolder final : public ProgramFolder {
public:
    using ProgramFolder::ProgramFolder;
    // Writes the temporary file and returns false without renaming it, so the target file keeps
    // its old bytes and the caller sees the write as failed.
    bool writeAtomic(const QString& relative, const QByteArray& data) override {
        QFile temp(absolutePath(relative) + QStringLiteral(".tmp"));
        if (temp.open(QIODevice::WriteOnly)) temp.write(data);
        return false;
    }
};

// The platform is built by hand so that the folder is CrashingFolder. An old file with the name
// this page's record gets is written first, so the failed write can be shown to leave it
// untouched.
TEST(RecordWrites, AnInterruptedWriteKeepsTheOldRecordAndSaysSo) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("history"));
    const QString oldPath = dir.filePath(QStringLiteral("history/") + kRecordName);
    {
        QFile old(oldPath);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old record\r\n");
    }
    headless::FixedClock clock;
    headless::VirtualTimers timers;
    headless::ScriptedPrompts prompts;
    headless::MemorySettings settings;
    CrashingFolder folder(dir.path());
    headless::RecordingPageView pageView;
    headless::RecordingWindowView windowView;
    headless::ScriptedRandom random;
    Platform platform{random, clock, timers, prompts, settings, folder, pageView, windowView};
    Form1 form(platform);
    form.TabStrip1_Click(0);
    form.tree.select(QStringLiteral("q11"));
    form.defaultTiCount = 1;
    // Set by hand, since the page is written directly rather than through showPage.
    form.pageState.answersPending = true;
    form.writeBody(QStringLiteral("1+2=") + page::answerBox(form.pageSettings(), 1, QStringLiteral("3")) +
                   page::submitBlock());
    form.page.setValue(QStringLiteral("answer1"), QStringLiteral("3"));
    // The two draws give the record name ending "52337", the same name as the old file.
    random.pushInt(1, 999, 52);
    random.pushInt(1, 999, 337);
    form.pageMouseDown(QStringLiteral("finish"));
    form.pageClick(QStringLiteral("finish"));

    QFile old(oldPath);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old record\r\n"));
    ASSERT_EQ(prompts.messages.size(), 1);
    // The failed write is reported once to the user.
    EXPECT_TRUE(prompts.messages[0].contains(QStringLiteral("记录没有保存成功")));

    // The left-over temporary file is not listed as a record.
    form.Toolbar1_ButtonClick(QStringLiteral("w9"));
    // One delete link means only the old record is listed, not the ".tmp" file CrashingFolder
    // left.
    EXPECT_EQ(form.page.bodyHtml().count(QStringLiteral("删除")), 1);
}

}  // namespace
}  // namespace tf
