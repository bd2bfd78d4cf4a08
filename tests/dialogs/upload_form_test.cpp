// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/server_address.h"
#include "dialogs/upload_form.h"

#include "marking/marking_fixture.h"

namespace tf::dialogs {
namespace {

const QString kServer = QStringLiteral("http://127.0.0.1:8080");

class UploadFormTest : public testing::MarkingTest {
protected:
    // Sets the three result fields and the question count that the window's caption is built from.
    // For example, topic + "(10题)：" + seconds + "秒；" + the third field gives the Label1 text that
    // the first test checks.
    void SetUp() override {
        form().WangluoChengji1 = QStringLiteral("加法/10以内加法");
        form().WangluoChengji2 = QStringLiteral("15");
        form().WangluoChengji3 = QStringLiteral("2026/3/5");
        form().defaultTiCount = 10;
    }
    // An empty address clears the setting. serverAddress then falls back to the form's ownServer
    // callback, as the second test shows.
    void useServer(const QString& address) {
        session->settings.write(QStringLiteral("tallyfern"), QStringLiteral("network"), QStringLiteral("scoreServer"),
                                address);
    }
    // Sets the name, province and grade that Command1_Click checks, in that order, before it sends
    // anything.
    void fillIn(UploadForm& f, const QString& name, const QString& province, const QString& grade) {
        f.Text1 = name;
        f.Combo1 = province;
        f.Combo2 = grade;
    }
    // The recording server stores each sent URL in `sent` and gives no reply until answer() is
    // called. Tests can therefore inspect the window between sending and the reply.
    headless::RecordingScoreServer& server() { return session->scoreServer; }
};

// With no server set, the window shows kNoServerStatus and disables the send button. A click with
// complete details still reaches neither the server nor the user file.
TEST_F(UploadFormTest, WithoutAServerTheWindowSaysSoAndSendsNothing) {
    UploadForm f(form());
    EXPECT_EQ(f.Label1, QStringLiteral("加法/10以内加法(10题)：15秒；2026/3/5"));
    EXPECT_EQ(f.status(), UploadForm::kNoServerStatus);
    EXPECT_FALSE(f.command1Enabled());
    fillIn(f, QStringLiteral("小明"), QStringLiteral("北京"), QStringLiteral("三年级"));
    f.Command1_Click();
    EXPECT_TRUE(server().sent.isEmpty());
    EXPECT_FALSE(session->folder.exists(UploadForm::kUserFile));
}

// A configured address is returned unchanged and ownServer is not called. Only an empty setting
// calls ownServer, exactly once, and the trailing slash of its answer is dropped from the result.
TEST_F(UploadFormTest, WithNoAddressSetTheProgramsOwnServerIsAskedAndOnlyThen) {
    int starts = 0;
    form().ownServer = [&] {
        ++starts;
        return QStringLiteral("http://127.0.0.1:4711/");
    };
    useServer(kServer);
    EXPECT_EQ(serverAddress(form()), kServer);
    EXPECT_EQ(starts, 0);  // an address that is set wins, and nothing is started
    useServer(QString());
    EXPECT_EQ(serverAddress(form()), QStringLiteral("http://127.0.0.1:4711"));
    EXPECT_EQ(starts, 1);
}

// The checks run name, then province, then grade, and only the first failure is reported. For
// example, an empty name with an unknown province gives kNoNameMessage. A blank-only name counts
// as empty, a province padded with spaces passes, and a province containing '|' is refused.
TEST_F(UploadFormTest, IncompleteDetailsAreRefusedInOrder) {
    useServer(kServer);
    const struct {
        const char16_t* name;
        const char16_t* province;
        const char16_t* grade;
        QString message;
    } cases[] = {
        {u"   ", u"北京", u"三年级", UploadForm::kNoNameMessage},
        {u"", u"火星", u"", UploadForm::kNoNameMessage},
        {u"小明", u"火星", u"三年级", UploadForm::kNoProvinceMessage},
        {u"小明", u"", u"三年级", UploadForm::kNoProvinceMessage},
        {u"小明", u"北京|上海", u"三年级", UploadForm::kNoProvinceMessage},
        {u"小明", u"北京", u"大学", UploadForm::kNoGradeMessage},
        {u"小明", u" 北京 ", u"  ", UploadForm::kNoGradeMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.province).toStdString());
        // Cleared on each pass so that each row's expectation sees only the message its own click
        // produced.
        prompts().messages.clear();
        UploadForm f(form());
        fillIn(f, QString::fromUtf16(c.name), QString::fromUtf16(c.province), QString::fromUtf16(c.grade));
        f.Command1_Click();
        EXPECT_EQ(prompts().messages, QStringList{c.message});
        // A refused click leaves the button enabled and the window open, so the details can be
        // corrected and sent again.
        EXPECT_TRUE(f.command1Enabled());
        EXPECT_FALSE(f.closed());
    }
    EXPECT_TRUE(server().sent.isEmpty());
}

// The readable query puts the count in 【】 where Label1 uses (), and adds xingbie only when one
// option is set. The sent URL percent-encodes the UTF-8 of every value, including '/' as %2F,
// space as %20 and '&' as %26, so "小明 & Co" stays one field. The trailing slash on the address is
// not doubled before /plim/qorvu.asp.
TEST_F(UploadFormTest, TheQueryCarriesTheResultAndTheDetails) {
    form().scoreServerAddress = kServer + u'/';  // the command line wins over the setting
    useServer(QStringLiteral("http://elsewhere.invalid"));
    const struct {
        bool boy, girl;
        const char* sexQuery;
        const char* sexEncoded;
    } cases[] = {
        {true, false, "&xingbie=[男]", "&xingbie=%5B%E7%94%B7%5D"},
        {false, true, "&xingbie=[女]", "&xingbie=%5B%E5%A5%B3%5D"},
        {false, false, "", ""},
    };
    for (const auto& c : cases) {
        UploadForm f(form());
        fillIn(f, QStringLiteral("小明 & Co"), QStringLiteral("北京"), QStringLiteral("三年级"));
        f.Option1 = c.boy;
        f.Option2 = c.girl;
        f.Command1_Click();
        EXPECT_EQ(
            f.queryText(),
            QStringLiteral("difsort=加法/10以内加法【10题】&fenshutime=15&name=小明 & Co&location=北京&age=三年级") +
                QString::fromUtf8(c.sexQuery) + QStringLiteral("&date=2026/3/5"));
        // constLast is used because each loop pass sends one more URL.
        EXPECT_EQ(
            server().sent.constLast(),
            kServer +
                QStringLiteral("/plim/qorvu.asp?difsort=%E5%8A%A0%E6%B3%95%2F10%E4%BB%A5%E5%86%85%E5%8A%A0%E6%B3%95"
                               "%E3%80%9010%E9%A2%98%E3%80%91&fenshutime=15&name=%E5%B0%8F%E6%98%8E%20%26%20Co"
                               "&location=%E5%8C%97%E4%BA%AC&age=%E4%B8%89%E5%B9%B4%E7%BA%A7") +
                QString::fromLatin1(c.sexEncoded) + QStringLiteral("&date=2026%2F3%2F5"));
    }
}

// The ranking page opens exactly 1000 ms after the reply: at 999 ms nothing has opened, and one
// more millisecond opens kServer + "/qorvuall.asp" and closes the window. The status is
// kSentStatus followed by the reply page's text without its tags; the link text is not part of it.
TEST_F(UploadFormTest, ASentResultOpensTheRankingASecondLaterAndCloses) {
    useServer(kServer);
    int changes = 0;
    {
        UploadForm f(form());
        f.changed = [&] { ++changes; };
        // The leading space shows that the details are stored and restored untrimmed.
        fillIn(f, QStringLiteral(" 小明"), QStringLiteral("北京"), QStringLiteral("三年级"));
        f.Command1_Click();
        EXPECT_FALSE(f.command1Enabled());
        EXPECT_EQ(f.status(), UploadForm::kSendingStatus);
        EXPECT_EQ(server().sent.size(), 1);
        // The details are remembered as typed, in GBK.
        EXPECT_EQ(*session->folder.read(UploadForm::kUserFile), gbk::encode(QStringLiteral(" 小明|北京|三年级|\r\n")));

        server().answer({true, QString(), "<html><body><h1>成绩已经记下了！</h1><p>小明，你排第<b>3</b>名。</p>"
                                          "<p><a href=\"/x\">看看排行榜</a></p></body></html>"});
        EXPECT_EQ(f.status(), UploadForm::kSentStatus + QStringLiteral("成绩已经记下了！小明，你排第3名。"));
        session->timers.advance(999);
        EXPECT_TRUE(session->web.opened.isEmpty());
        session->timers.advance(1);
        EXPECT_EQ(session->web.opened, QStringList{kServer + QStringLiteral("/qorvuall.asp")});
        EXPECT_TRUE(f.closed());
        // `changed` fires twice over the whole send-and-reply exchange.
        EXPECT_EQ(changes, 2);
    }
    // The next window starts with the remembered details.
    UploadForm next(form());
    EXPECT_EQ(next.Text1, QStringLiteral(" 小明"));
    EXPECT_EQ(next.Combo1, QStringLiteral("北京"));
    EXPECT_EQ(next.Combo2, QStringLiteral("三年级"));
    // The sex choice is not restored: the remembered line holds only name, province and grade.
    EXPECT_FALSE(next.Option1 || next.Option2);
}

// A failed reply puts kFailedStatus and the error text in the status, re-enables the button and
// keeps the window open. Even 5000 ms later no ranking page opens.
TEST_F(UploadFormTest, AnUnreachableServerIsReportedAndMayBeTriedAgain) {
    useServer(kServer);
    UploadForm f(form());
    fillIn(f, QStringLiteral("小明"), QStringLiteral("北京"), QStringLiteral("三年级"));
    f.Command1_Click();
    server().answer({false, QStringLiteral("Connection refused")});
    EXPECT_TRUE(f.status().startsWith(UploadForm::kFailedStatus));
    EXPECT_TRUE(f.status().contains(QStringLiteral("Connection refused")));
    EXPECT_TRUE(f.command1Enabled());
    EXPECT_FALSE(f.closed());
    session->timers.advance(5000);
    EXPECT_TRUE(session->web.opened.isEmpty());

    f.Command1_Click();  // the same details once more, not appended twice
    ASSERT_EQ(server().sent.size(), 2);
    // The retry sends a URL identical to the first, so the query is rebuilt rather than extended.
    EXPECT_EQ(server().sent[0], server().sent[1]);

    // A server that refuses says why in its page; the child may mend the details and send again.
    server().answer({false, QStringLiteral("HTTP 400"), "<body><h1>出错了（400）</h1><p>姓名太长（最多16个字），成绩没有记下。</p></body>"});
    // A refusal with a page shows kRefusedStatus followed by the page's text and re-enables
    // sending.
    EXPECT_EQ(f.status(), UploadForm::kRefusedStatus + QStringLiteral("出错了（400）姓名太长（最多16个字），成绩没有记下。"));
    EXPECT_TRUE(f.command1Enabled());
}

// A reply that arrives after close() opens nothing, even 2000 ms later, which is past the 1000 ms
// delay of a successful reply.
TEST_F(UploadFormTest, AnAnswerAfterTheWindowIsGoneChangesNothing) {
    useServer(kServer);
    {
        UploadForm f(form());
        fillIn(f, QStringLiteral("小明"), QStringLiteral("北京"), QStringLiteral("三年级"));
        f.Command1_Click();
        f.close();  // the child closed the window while it was sending
    }
    server().answer({true, QString()});
    session->timers.advance(2000);
    EXPECT_TRUE(session->web.opened.isEmpty());
}

// Goes through the marking path. The single yes answer accepts the upload question, and the upload
// script sees the window without a server, with a count of 1. One history record is still written.
TEST_F(UploadFormTest, TheRecordIsWrittenWhateverTheUploadDid) {
    form().TabStrip1_Click(0);
    form().defaultTiCount = 1;
    prompts().yesNoAnswers = {true};
    prompts().uploadScripts.push_back([](UploadForm& f) {
        EXPECT_EQ(f.status(), UploadForm::kNoServerStatus);
        EXPECT_EQ(f.Label1, QStringLiteral("加法/10以内加法(1题)：15秒；2026/3/5"));
    });
    showPage(QStringLiteral("q11"), drillPage({QStringLiteral("3")}), 15);
    type(QStringLiteral("answer1"), QStringLiteral("3"));
    scriptRecordDraws();
    press();
    EXPECT_EQ(prompts().uploads.size(), 1);
    EXPECT_EQ(historyFiles().size(), 1);
}

}  // namespace
}  // namespace tf::dialogs
