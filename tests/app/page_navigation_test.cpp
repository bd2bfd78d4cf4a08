// SPDX-License-Identifier: GPL-3.0-or-later
// Stored pages opened in the first view go through the page document: the child sees them
// without their answers, and the checker marks them like any built page.
#include "dispatch/registry.h"
#include "marking/marking_fixture.h"
#include "marking/marking_rules.h"
#include "page/opened_page.h"
#include "topics/all_topics.h"

#include <QFile>

namespace tf {
namespace {

using testing::MarkingTest;

// Set by each test: what the stored-page node opens.
QString openedTarget;

// The test node builds no HTML; it only asks to open openedTarget, so each target goes through the
// form's own opening of addresses.
void openStoredPage(page::PageContext& ctx) {
    ctx.requests.navigate = page::Navigation{PageArea::Browser1, openedTarget};
}

const dispatch::Tables& tablesWithAStoredPage() {
    // Built once: every real topic plus one extra. That topic is a '#' node numbered 668781 that
    // opens the stored page. Its marking rule is chosen by the parent key q66878 and marks
    // question by question.
    static const dispatch::Tables tables = [] {
        std::vector<topics::Registration> all = topics::allRegistrations();
        all.push_back({"stored-page",
                       {},
                       {{u'#', [](int n) { return n == 668781; }, openStoredPage, "stored-page.open"}},
                       {{topics::marking_order::kGeneratedTopic, "stored-page.marking",
                         [](const Selection& s) { return s.parentKey == QStringLiteral("q66878"); }, perQuestionRule}},
                       {},
                       {}});
        return dispatch::assemble(all);
    }();
    return tables;
}

class StoredPage : public MarkingTest {
protected:
    void SetUp() override {
        form().tables = &tablesWithAStoredPage();
        form().tree.clear();
        // The child's tag #668781 matches the extra registration, so a click on q668781 reaches
        // openStoredPage.
        form().tree.add(QString(), QStringLiteral("q66878"), QStringLiteral("判断题"), QStringLiteral("#66878"));
        form().tree.add(QStringLiteral("q66878"), QStringLiteral("q668781"), QStringLiteral("判断题1"),
                        QStringLiteral("#668781"));
        QFile page(QStringLiteral(TALLYFERN_TESTS_DIR "/fixtures/stored_page.htm"));
        EXPECT_TRUE(page.open(QIODevice::ReadOnly));
        // The fixture page is written as zimu/1.html, the relative address the tests open.
        writeFile(QStringLiteral("zimu/1.html"), page.readAll());
    }
    void open(const QString& target) {
        // The global is set before the click because the builder reads it when the node is
        // clicked.
        openedTarget = target;
        form().TreeView1_NodeClick(QStringLiteral("q668781"));
    }
};

TEST_F(StoredPage, IsShownWithoutItsAnswersAndMarkedFromTheModel) {
    open(QStringLiteral("zimu/1.html"));
    EXPECT_EQ(session->pageView.front, PageArea::Browser1);
    EXPECT_EQ(form().shownNavigation->target, QStringLiteral("zimu/1.html"));
    const QString shown = session->pageView.body;
    EXPECT_TRUE(shown.contains(QStringLiteral("0既不是正数也不是负数")));
    // No "tag=" remains, so the expected answers carried in the boxes' tags are not shown to the
    // child.
    EXPECT_FALSE(shown.contains(QStringLiteral("tag=")));
    // Its style comes along; its picture is found from the page's own folder.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("<style>.q { font-size: 18px; }</style>")));
    // Either quoting of src is accepted; the picture's address gains the page's own folder
    // "zimu/".
    EXPECT_TRUE(shown.contains(QStringLiteral("src=\"zimu/pic/dian.gif\"")) ||
                shown.contains(QStringLiteral("src=zimu/pic/dian.gif")))
        << shown.toStdString();

    // Both boxes get 对. The first is right and the second wrong, so the score is 50 for one of
    // two.
    typeAll({QStringLiteral("对"), QStringLiteral("对")});
    scriptRecordDraws();
    press();
    EXPECT_EQ(textAfter(QStringLiteral("answer1")), QStringLiteral("(√)"));
    EXPECT_EQ(textAfter(QStringLiteral("answer2")), QStringLiteral("(×，正确答案：错)"));
    EXPECT_TRUE(afterButton().startsWith(QStringLiteral("<br>你的得分是50分")));
}

TEST_F(StoredPage, ATargetThatCannotBeOpenedSaysSo) {
    const struct {
        const char* target;
        const char* says;
    } cases[] = {
        {"zimu/9.html", "程序文件夹里没有找到这个文件。"},    {"../secret.htm", "这个地址不在程序的文件夹里。"},
        {"zimu/../../x.htm", "这个地址不在程序的文件夹里。"}, {"/etc/passwd", "这个地址不在程序的文件夹里。"},
        {"C:\\x.htm", "这个地址不在程序的文件夹里。"},
    };
    for (const auto& c : cases) {
        open(QString::fromUtf8(c.target));
        EXPECT_TRUE(form().page.bodyHtml().contains(QString::fromUtf8(c.says))) << c.target;
        EXPECT_FALSE(form().page.exists(QStringLiteral("finish"))) << c.target;
    }
}

TEST_F(StoredPage, AWebPageIsShownWhenTheServerAnswersUnlessTheChildMovedOn) {
    // A web address is sent to the score server; until it replies, the page says it is opening.
    open(QStringLiteral("http://server.test/qorvu/yyts/yyt4.asp?ID=3"));
    EXPECT_EQ(session->scoreServer.sent, QStringList{QStringLiteral("http://server.test/qorvu/yyts/yyt4.asp?ID=3")});
    EXPECT_TRUE(form().page.bodyHtml().contains(QStringLiteral("正在打开")));
    QFile page(QStringLiteral(TALLYFERN_TESTS_DIR "/fixtures/stored_page.htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray bytes = page.readAll();
    session->scoreServer.answer({true, QString(), bytes});
    EXPECT_TRUE(form().page.exists(QStringLiteral("answer2")));
    // The relative picture is resolved against the server page's own folder, /qorvu/yyts/.
    EXPECT_TRUE(session->pageView.body.contains(QStringLiteral("src=\"http://server.test/qorvu/yyts/pic/dian.gif\"")) ||
                session->pageView.body.contains(QStringLiteral("src=http://server.test/qorvu/yyts/pic/dian.gif")))
        << session->pageView.body.toStdString();

    // A late answer for a page the child has left changes nothing.
    open(QStringLiteral("http://server.test/a"));
    // writeBody stands for the child showing another page before the reply comes.
    form().writeBody(QStringLiteral("另一页"));
    session->scoreServer.answer({true, QString(), bytes});
    EXPECT_EQ(form().page.bodyHtml(), QStringLiteral("另一页"));

    open(QStringLiteral("http://server.test/b"));
    // A failed reply shows its error text in the message.
    session->scoreServer.answer({false, QStringLiteral("Connection refused"), {}});
    EXPECT_TRUE(form().page.bodyHtml().contains(QStringLiteral("没有连上服务器：Connection refused")));
}

// With no address set, pages name the program's own server by a marker; the server is started
// only when such a page is opened, and its address put in then.
TEST_F(StoredPage, TheProgramsOwnServerIsStartedOnlyWhenAPageNeedsIt) {
    int starts = 0;
    QString address = QStringLiteral("http://127.0.0.1:4711");
    // Each call counts a start; an empty address stands for a server that did not start.
    form().ownServer = [&] {
        ++starts;
        return address;
    };
    // With no address set, the settings carry the marker, and reading them starts nothing.
    EXPECT_EQ(form().pageSettings().serverAddress, page::ownServerMarker());
    EXPECT_EQ(starts, 0);
    open(page::ownServerMarker() + QStringLiteral("/qorvu/yyts/yyt4.asp?ID=3"));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(session->scoreServer.sent, QStringList{QStringLiteral("http://127.0.0.1:4711/qorvu/yyts/yyt4.asp?ID=3")});

    address.clear();  // it could not start
    open(page::ownServerMarker() + QStringLiteral("/qorvu/yyts/yyt4.asp?ID=4"));
    EXPECT_TRUE(form().page.bodyHtml().contains(QStringLiteral("程序自己的服务器没有启动起来")));
    // After a failed start nothing more is sent to the server.
    EXPECT_EQ(session->scoreServer.sent.size(), 1);

    // A set address is used instead of the marker, with its trailing "/" dropped.
    form().scoreServerAddress = QStringLiteral("http://school:8080/");  // a set address wins
    EXPECT_EQ(form().pageSettings().serverAddress, QStringLiteral("http://school:8080"));
}

TEST_F(StoredPage, AServerAnswerOutsideTwoHundredIsNoPage) {
    // The body holds a finish box, so each case can check that the refused page's content is not
    // shown.
    const QByteArray bytes = QByteArray("<html><body><p>Not Found</p><input name=finish></body></html>");
    // A 404 gives the same message whether it comes as a success or as a failure. Other statuses
    // show their number, and only 200 shows the body.
    const struct {
        ScoreServerReply reply;
        const char16_t* says;
    } cases[] = {
        {{true, QString(), bytes, 404}, u"服务器上没有这一页。"},
        {{false, QStringLiteral("HTTP 404"), {}, 404}, u"服务器上没有这一页。"},
        {{true, QString(), bytes, 500}, u"服务器没有给出这一页（HTTP 500）。"},
        {{true, QString(), bytes, 302}, u"服务器没有给出这一页（HTTP 302）。"},
    };
    for (const auto& c : cases) {
        open(QStringLiteral("http://server.test/qorvu/yyts/yyt5.asp?ID=99"));
        session->scoreServer.answer(c.reply);
        EXPECT_TRUE(form().page.bodyHtml().contains(QString::fromUtf16(c.says))) << c.reply.status;
        EXPECT_FALSE(form().page.bodyHtml().contains(QStringLiteral("Not Found"))) << c.reply.status;
        EXPECT_FALSE(form().page.exists(QStringLiteral("finish")));
    }
    open(QStringLiteral("http://server.test/qorvu/yyts/yyt5.asp?ID=1"));
    session->scoreServer.answer({true, QString(), bytes, 200});
    EXPECT_TRUE(form().page.bodyHtml().contains(QStringLiteral("Not Found")));
}

TEST(OpenedPage, TextIsUtf8WhenTheHeadSaysSoAndGbkOtherwise) {
    // Declared UTF-8 bytes are read as UTF-8; without a charset, the second case expects the bytes
    // read as GBK to give the same character.
    EXPECT_EQ(page::decodePageText(QByteArray("<meta charset=\"UTF-8\">\xE4\xB8\xAD")),
              QStringLiteral("<meta charset=\"UTF-8\">中"));
    EXPECT_EQ(page::decodePageText(QByteArray("<p>\xD6\xD0</p>")), QStringLiteral("<p>中</p>"));
}

}  // namespace
}  // namespace tf
