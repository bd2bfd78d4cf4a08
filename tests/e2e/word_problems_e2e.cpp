// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "应用题" in the real window: a page of template word problems answered (one right with
// its unit, one wrong) and marked with the worked lines; worked problems of grades 4-6 fetched
// from a server and answered by choice, by box and left empty, each judged and recorded with
// score 5 or 0; a missing problem says so; an area page marked question by question.
//
// The server here is a small file-backed one of the test's own: it serves the fixture pages the
// way the program's server serves its worked problems ("/qorvu/yyts/yyt4.asp?ID=12" is
// qorvu/yyts/yyt4/12.htm, everything else a file of its folder, a missing file 404).
#include "app/form1.h"
#include "catalogue/tabs.h"
#include "e2e_support.h"
#include "platform/gbk.h"
#include "shell/web_page_view.h"

#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QWebEngineView>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace tf::e2e {

class FileServer : public QObject {
public:
    explicit FileServer(const QString& root) : root_(root) {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        server_.listen(QHostAddress::LocalHost);
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

private:
    void serve(QTcpSocket* socket) {
        QByteArray& request = pending_[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n")) return;
        const QString path = QString::fromUtf8(request.split(' ').value(1));
        pending_.remove(socket);
        static const QRegularExpression worked(QStringLiteral("^/qorvu/yyts/(yyt[456])\\.asp\\?ID=(\\d+)$"));
        QString file = path.section(u'?', 0, 0).mid(1);
        if (const auto m = worked.match(path); m.hasMatch())
            file = QStringLiteral("qorvu/yyts/%1/%2.htm").arg(m.captured(1), m.captured(2));
        QFile f(QDir(root_).filePath(file));
        QByteArray head, body;
        if (!file.contains(QStringLiteral("..")) && f.open(QIODevice::ReadOnly)) {
            body = f.readAll();
            const QByteArray type = file.endsWith(QStringLiteral(".gif")) ? "image/gif" : "text/html; charset=utf-8";
            head = "HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\n";
        } else {
            body = "<html><body>Not Found</body></html>";
            head = "HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\n";
        }
        socket->write(head + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
                      body);
        socket->disconnectFromHost();
    }

    QString root_;
    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> pending_;
};

class WordProblems : public QObject {
    Q_OBJECT

    Form1& form() { return harness_.window().form(); }
    bool shows(const QString& words, int timeoutMs = 60000) {
        return harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('%1') >= 0").arg(words), timeoutMs);
    }
    // Types into a box as a child does: digits from the keyboard, Chinese characters as the
    // input method hands them over (committed text).
    bool typeAnswer(const QString& name, const QString& text) {
        if (!harness_.clickElement(name)) return false;
        QWidget* target = harness_.window().pageView().browser1()->focusProxy();
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClick(target, c.toLatin1());
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(QString(c));
                QCoreApplication::sendEvent(target, &commit);
            }
        }
        QTest::qWait(50);
        return true;
    }
    QStringList records() {
        return QDir(harness_.programFolder() + QStringLiteral("/history")).entryList(QDir::Files, QDir::Time);
    }
    static void copy(const QString& from, const QString& to) {
        QDir().mkpath(QFileInfo(to).path());
        QVERIFY(QFile::copy(from, to));
    }
    // A worked problem opened from the server, answered by `act`, submitted; the record it
    // leaves must carry `score`.
    void submitWorked(const QString& key, const QString& words, const std::function<void()>& act,
                      const QString& expected, int score) {
        const int before = static_cast<int>(records().size());
        QVERIFY(harness_.clickTreeNode(key));
        QVERIFY(shows(words));
        act();
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        QVERIFY(shows(expected, 10000));
        QTRY_COMPARE(static_cast<int>(records().size()), before + 1);
        QVERIFY2(records().filter(QStringLiteral("__%1__").arg(score)).size() >= 1, qPrintable(records().join(u' ')));
        QVERIFY2(records().first().contains(QStringLiteral("__%1__").arg(score)), qPrintable(records().first()));
    }

private slots:
    void initTestCase() {
        // The worked problems and a picture, served from the test's folder.
        copy(QStringLiteral(TALLYFERN_TESTS_DIR "/fixtures/worked_choice.htm"),
             served_.filePath(QStringLiteral("qorvu/yyts/yyt4/12.htm")));
        copy(QStringLiteral(TALLYFERN_TESTS_DIR "/fixtures/worked_answer.htm"),
             served_.filePath(QStringLiteral("qorvu/yyts/yyt5/3.htm")));
        copy(QStringLiteral(TALLYFERN_CONTENT_DIR "/pic/2.gif"), served_.filePath(QStringLiteral("qorvu/yyts/yyt4_12.gif")));
        server_ = std::make_unique<FileServer>(served_.path());

        harness_.start(0, QStringLiteral("579"));
        // Ten grade-1 templates of our own, so the test does not depend on the shipped file.
        QStringList lines;
        for (int i = 1; i <= 12; ++i)
            lines << QStringLiteral("树上有(x=3_9)只鸟，又飞来%1只，现在有(z=x+%1)只?").arg(i);
        QFile templates(harness_.programFolder() + QStringLiteral("/一年级应用题.txt"));
        QVERIFY(templates.open(QIODevice::WriteOnly | QIODevice::Truncate));
        templates.write(gbk::encode(lines.join(QStringLiteral("\r\n"))));
        templates.close();
        form().scoreServerAddress = server_->address();

        QVERIFY(harness_.clickTab(catalogue::tabIndex(catalogue::Tab::WordProblems)));
        QVERIFY(shows(QStringLiteral("奖牌")));
    }

    void aTemplatePageIsMarkedWithItsWorkedLines() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q57")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.getElementsByName('answer10').length == 1")));
        QVERIFY(shows(QStringLiteral("现在有多少只?")));
        QCOMPARE(harness_.js(QStringLiteral("document.querySelectorAll('[tag]').length")).toInt(), 0);
        const QString tag1 = form().page.tag(QStringLiteral("answer1"));
        const QString right = tag1.section(u'|', 0, 0);
        QVERIFY2(right.endsWith(QStringLiteral("只")), qPrintable(tag1));
        QVERIFY(typeAnswer(QStringLiteral("answer1"), right));
        QVERIFY(harness_.typeInto(QStringLiteral("answer2"), QStringLiteral("1")));
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        QVERIFY(shows(QStringLiteral("(√，正确答案：") + tag1.section(u'|', 1), 10000));
        QVERIFY(shows(QStringLiteral("(×，正确答案：") + form().page.tag(QStringLiteral("answer2")).section(u'|', 1)));
        QVERIFY(shows(QStringLiteral("你的得分是10分")));
        harness_.saveScreenshot(QStringLiteral("word-problems-templates"));
    }

    void aWorkedProblemIsAnsweredByChoice() {
        submitWorked(
            QStringLiteral("q558501012"), QStringLiteral("长方形花坛"),
            [this] { QVERIFY(harness_.clickElement(QStringLiteral("R2"))); }, QStringLiteral("答案解释"), 5);
        QVERIFY(shows(QStringLiteral("（√）")));
        QVERIFY(shows(QStringLiteral("答：它的面积是40平方米。")));
        // The picture of the explanation comes from beside the served page.
        QVERIFY(harness_.waitFor(
            QStringLiteral("(function(){var i=document.querySelector('img[src*=\"yyt4_12.gif\"]');"
                           "return !!i && i.complete && i.naturalWidth > 0;})()"),
            20000));
        harness_.saveScreenshot(QStringLiteral("word-problems-worked-choice"));
    }

    void aWorkedProblemIsAnsweredInItsBox() {
        submitWorked(
            QStringLiteral("q558502003"), QStringLiteral("甲、乙两地相距360千米"),
            [this] { QVERIFY(harness_.typeInto(QStringLiteral("answer"), QStringLiteral("6"))); },
            QStringLiteral("（√）"), 5);
        QVERIFY(shows(QStringLiteral("答：要6小时。")));
    }

    void aWorkedProblemLeftEmptyShowsOnlyItsExplanation() {
        submitWorked(
            QStringLiteral("q558502003"), QStringLiteral("甲、乙两地相距360千米"), [] {},
            QStringLiteral("正确答案及解释"), 0);
        QVERIFY(!harness_.js(QStringLiteral("document.body.innerText.indexOf('（√）') >= 0 || "
                                            "document.body.innerText.indexOf('（×）') >= 0"))
                     .toBool());
        harness_.saveScreenshot(QStringLiteral("word-problems-worked-explanation"));
    }

    void aProblemTheServerDoesNotHaveSaysSo() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q558503046")));
        QVERIFY(shows(QStringLiteral("服务器上没有这一页。")));
    }

    void anAreaPageIsMarkedQuestionByQuestion() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q5725704")));
        QVERIFY(shows(QStringLiteral("梯形的上底是3厘米")));
        const int count = form().defaultTiCount;
        for (int n = 1; n <= count; ++n) {
            const QString box = QStringLiteral("answer") + QString::number(n);
            QVERIFY(harness_.typeInto(box, n == 2 ? QStringLiteral("13") : form().page.tag(box)));
        }
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        QVERIFY(shows(QStringLiteral("(×，正确答案：13.5)"), 10000));
        QVERIFY(shows(QStringLiteral("你的得分是90分")));
        harness_.saveScreenshot(QStringLiteral("word-problems-trapezoid"));
    }

private:
    QTemporaryDir served_;
    std::unique_ptr<FileServer> server_;
    Harness harness_;
};

}  // namespace tf::e2e

QTEST_MAIN(tf::e2e::WordProblems)
#include "word_problems_e2e.moc"
