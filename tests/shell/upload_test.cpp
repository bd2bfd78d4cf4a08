// SPDX-License-Identifier: GPL-3.0-or-later
// The upload over real HTTP: a small server on 127.0.0.1 started by the test, the desktop score
// server seam, and the upload window driven through its widgets.
#include "app/form1.h"
#include "dialogs/upload_form.h"
#include "platform/headless/fixed_clock.h"
#include "platform/headless/memory_settings.h"
#include "platform/headless/recording_network.h"
#include "platform/headless/recording_views.h"
#include "platform/platform.h"
#include "shell/modal_gate.h"
#include "shell/qt_network.h"
#include "shell/qt_prompts.h"
#include "shell/qt_seams.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

namespace tf::shell {

// Answers every request with the given status and remembers each request's target.
class TinyHttpServer : public QObject {
public:
    // Buffers each socket's bytes until the header's blank line arrives. It then records the
    // target, answers with the fixed status and "Connection: close", and disconnects. Each socket
    // deletes itself once disconnected.
    explicit TinyHttpServer(int status) : status_(status) {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    buffers_[socket] += socket->readAll();
                    const QByteArray& got = buffers_[socket];
                    if (!got.contains("\r\n\r\n")) return;
                    // The target is the second word of the request line: "GET /a?b HTTP/1.1" gives
                    // "/a?b".
                    targets << QString::fromLatin1(got.left(got.indexOf("\r\n")).split(' ').value(1));
                    // Any status other than 200 is sent with the reason "Not Found" and a "no"
                    // body.
                    const QByteArray body = status_ == 200 ? "<html>ok</html>" : "<html>no</html>";
                    socket->write("HTTP/1.1 " + QByteArray::number(status_) + (status_ == 200 ? " OK" : " Not Found") +
                                  "\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // Port 0 by default, so every instance gets its own free loopback port, which address()
        // reads back.
        server_.listen(QHostAddress::LocalHost);
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    QStringList targets;

private:
    QTcpServer server_;
    int status_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};

// Writes a PNG into the screenshot folder fixed at build time, creating that folder when needed.
void saveShot(QWidget* w, const QString& name) {
    QDir().mkpath(QStringLiteral(TALLYFERN_SCREENSHOT_DIR));
    w->grab().save(QStringLiteral(TALLYFERN_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
}

class UploadTest : public QObject {
    Q_OBJECT

    // Sends one request through the desktop seam and waits for its answer.
    static ScoreServerReply sendAndWait(QtScoreServer& server, const QString& url) {
        // The reply callback runs later from the event loop. qWaitFor keeps the loop running for
        // up to 20 s. On timeout a default reply comes back after a warning.
        ScoreServerReply got;
        bool done = false;
        server.send(url, [&](const ScoreServerReply& r) {
            got = r;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, 20000)) qWarning("no answer");
        return got;
    }

private slots:
    void requestsReachTheServerAndFailuresAreTold() {
        TinyHttpServer ok(200);
        QtScoreServer server;
        const ScoreServerReply sent =
            sendAndWait(server, ok.address() + QStringLiteral("/plim/qorvu.asp?name=%E5%B0%8F"));
        QVERIFY(sent.ok);
        QCOMPARE(ok.targets, QStringList{QStringLiteral("/plim/qorvu.asp?name=%E5%B0%8F")});

        TinyHttpServer missing(404);
        // A 404 answer must count as a failure and carry an error text.
        const ScoreServerReply notFound = sendAndWait(server, missing.address() + QStringLiteral("/plim/qorvu.asp"));
        QVERIFY(!notFound.ok);
        QVERIFY(!notFound.error.isEmpty());

        // Nobody listens on a port just closed.
        QString deadAddress;
        {
            // The listener is destroyed at the end of the scope, so a connection to its port is
            // refused.
            QTcpServer gone;
            QVERIFY(gone.listen(QHostAddress::LocalHost));
            deadAddress = QStringLiteral("http://127.0.0.1:%1").arg(gone.serverPort());
        }
        QVERIFY(!sendAndWait(server, deadAddress + QStringLiteral("/plim/qorvu.asp")).ok);
        // A scheme other than HTTP must fail as well, not hang.
        QVERIFY(!sendAndWait(server, QStringLiteral("ftp://127.0.0.1/x")).ok);
    }

    void theWindowSendsOpensTheRankingAndCloses() {
        TinyHttpServer http(200);
        Session s(http.address());
        dialogs::UploadForm form(s.form);
        // showUpload runs a modal loop, so this zero-delay shot runs inside it once the window is
        // open. The code field is filled directly and the combo boxes are set by text.
        QTimer::singleShot(0, this, [] {
            auto* w = QApplication::activeModalWidget();
            QVERIFY(w);
            QCOMPARE(w->windowTitle(), QStringLiteral("上传分数"));
            QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                     QStringLiteral("加法/10以内加法(10题)：15秒；2026/3/5"));
            w->findChild<QLineEdit*>(QStringLiteral("Text1"))
                ->setText(QStringLiteral("小红"));  // keyClicks types ASCII only
            w->findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentText(QStringLiteral("上海"));
            w->findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentText(QStringLiteral("二年级"));
            // Option2 is the choice that the query check below expects to send as "[女]".
            QTest::mouseClick(w->findChild<QRadioButton*>(QStringLiteral("Option2")), Qt::LeftButton);
            saveShot(w, QStringLiteral("upload-window"));
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
            // Command1 turns disabled right after the click and stays so while the request is out.
            QVERIFY(!w->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
        });
        QElapsedTimer t;
        t.start();
        s.prompts.showUpload(form);   // returns when the window has closed itself
        QVERIFY(t.elapsed() >= 900);  // the ranking opens a second after the answer (a coarse timer may be 5% early)
        QCOMPARE(http.targets.size(), 1);
        // The recorded target holds the percent-encoded UTF-8 query, so each value is compared
        // fully decoded.
        const QUrlQuery query(QUrl(http.targets[0]).query());
        QVERIFY(http.targets[0].startsWith(QStringLiteral("/plim/qorvu.asp?difsort=")));
        QCOMPARE(query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded), QStringLiteral("小红"));
        QCOMPARE(query.queryItemValue(QStringLiteral("location"), QUrl::FullyDecoded), QStringLiteral("上海"));
        QCOMPARE(query.queryItemValue(QStringLiteral("age"), QUrl::FullyDecoded), QStringLiteral("二年级"));
        QCOMPARE(query.queryItemValue(QStringLiteral("xingbie"), QUrl::FullyDecoded), QStringLiteral("[女]"));
        // The topic goes out with the question count in 【】 brackets, while the label shows it in
        // round brackets.
        QCOMPARE(query.queryItemValue(QStringLiteral("difsort"), QUrl::FullyDecoded),
                 QStringLiteral("加法/10以内加法【10题】"));
        // After a successful answer, the ranking page under the same server address is opened once
        // through the web opener.
        QCOMPARE(s.web.opened, QStringList{http.address() + QStringLiteral("/qorvuall.asp")});
        QVERIFY(form.closed());
    }

    // The window stays open after a failure: the close button, hidden until then, appears, and
    // Command1 is enabled again.
    void anUnreachableServerIsShownAndTheChildCloses() {
        QString deadAddress;
        {
            QTcpServer gone;
            QVERIFY(gone.listen(QHostAddress::LocalHost));
            deadAddress = QStringLiteral("http://127.0.0.1:%1").arg(gone.serverPort());
        }
        Session s(deadAddress);
        dialogs::UploadForm form(s.form);
        QString shown;
        QTimer::singleShot(0, this, [&] {
            auto* w = QApplication::activeModalWidget();
            QVERIFY(w);
            auto* close = w->findChild<QPushButton*>(QStringLiteral("close"));
            QVERIFY(close->isHidden());
            w->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("小红"));
            w->findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentText(QStringLiteral("上海"));
            w->findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentText(QStringLiteral("二年级"));
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([close] { return close->isVisible(); }, 20000));
            shown = w->findChild<QLabel*>(QStringLiteral("status"))->text();
            saveShot(w, QStringLiteral("upload-window-unreachable"));
            QVERIFY(w->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
            QTest::mouseClick(close, Qt::LeftButton);
        });
        s.prompts.showUpload(form);
        // The status text starts with the form's failure wording, and a failure opens no ranking
        // page.
        QVERIFY(shown.startsWith(dialogs::UploadForm::kFailedStatus));
        QVERIFY(s.web.opened.isEmpty());
        QVERIFY(form.closed());
    }

private:
    // A run whose upload goes over the network for real; the rest is headless.
    struct Session {
        // The form gets the server address and the three score fields that the upload window shows
        // and sends.
        explicit Session(const QString& server) {
            form.scoreServerAddress = server;
            form.WangluoChengji1 = QStringLiteral("加法/10以内加法");
            form.WangluoChengji2 = QStringLiteral("15");
            form.WangluoChengji3 = QStringLiteral("2026/3/5");
        }
        QTemporaryDir dir;
        // A fixed seed keeps every run repeatable.
        Mt19937Random random{1};
        headless::FixedClock clock;
        ModalGate gate;
        // Timers and prompts share one gate, so timer ticks are held back while a prompt window is
        // open.
        QtTimerFactory timers{gate};
        QtPrompts prompts{gate};
        headless::MemorySettings settings;
        ProgramFolder folder{dir.path()};
        headless::RecordingPageView pageView;
        headless::RecordingWindowView windowView;
        QtScoreServer scoreServer;
        headless::RecordingWebOpener web;
        // Members are built in declaration order. Platform takes references to the members above
        // it, and Form1 takes the finished Platform, so moving either one higher would hand over
        // objects not yet constructed.
        Platform platform{random, clock, timers, prompts, settings, folder, pageView, windowView, scoreServer, web};
        Form1 form{platform};
    };
};

}  // namespace tf::shell

QTEST_MAIN(tf::shell::UploadTest)
#include "upload_test.moc"
