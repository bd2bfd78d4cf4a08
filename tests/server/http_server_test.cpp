// SPDX-License-Identifier: GPL-3.0-or-later
// The server over real loopback connections: raw bytes in the request line, size limits, many
// clients at once, and a server killed in the middle of a load.
#include "server/embedded_server.h"
#include "server_support.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>

namespace tf::server {
namespace {

using testing::get;
using testing::rawRequest;
using testing::uploadQuery;

quint16 portOf(const QString& address) { return static_cast<quint16>(address.section(u':', -1).toInt()); }

std::unique_ptr<EmbeddedServer> startServer(const QString& database, const QString& content, ServerLimits limits = {}) {
    QString error;
    auto server = EmbeddedServer::start({content, database, limits}, &error);
    EXPECT_TRUE(server) << error.toStdString();
    return server;
}

TEST(HttpServer, RawGbkBytesInTheRequestLineAreReadAsGbk) {
    QTemporaryDir dir;
    auto server = startServer(dir.filePath("s.sqlite"), dir.path());
    ASSERT_TRUE(server);
    // 张三 / 北京 / 三年级 as GBK bytes, not percent-encoded, as older senders put them.
    const QByteArray target = "/plim/qorvu.asp?difsort=T&fenshutime=12&name=\xD5\xC5\xC8\xFD&location=\xB1\xB1\xBE\xA9"
                              "&age=\xC8\xFD\xC4\xEA\xBC\xB6&date=2026-12-12";
    const auto answer = get(portOf(server->address()), target);
    EXPECT_EQ(answer.status, 200);
    EXPECT_TRUE(answer.text().contains(QStringLiteral("张三，你在“T”用了12秒，现在排第<b>1</b>名")));
}

TEST(HttpServer, OverlongAndBodyCarryingRequestsAreRefused) {
    QTemporaryDir dir;
    auto server = startServer(dir.filePath("s.sqlite"), dir.path());
    ASSERT_TRUE(server);
    const quint16 port = portOf(server->address());
    EXPECT_EQ(get(port, "/qorvuall.asp?topic=" + QByteArray(4000, 'a')).status, 414);
    const auto post = rawRequest(port, "POST /plim/qorvu.asp HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n"
                                       "Connection: close\r\n\r\nhello");
    EXPECT_EQ(post.status, 405);
    EXPECT_TRUE(post.headers.contains("Allow: GET, HEAD"));
    // A flood in one piece is cut off before it is read.
    const auto flood = rawRequest(port, "GET /qorvuall.asp HTTP/1.1\r\nX-Pad: " + QByteArray(200000, 'x') + "\r\n\r\n");
    EXPECT_EQ(flood.status, 0);
    // So is a body announced larger than a request of ours can be, or of no stated length: sent
    // in small pieces, it would otherwise be held whole before the request is answered.
    for (const QByteArray& header : {QByteArray("Content-Length: 1000000000"), QByteArray("Transfer-Encoding: chunked")}) {
        const auto big = rawRequest(port, "POST /plim/qorvu.asp HTTP/1.1\r\nHost: x\r\n" + header + "\r\n\r\n" +
                                              QByteArray(1000, 'x'));
        EXPECT_EQ(big.status, 0) << header.toStdString();
    }
    EXPECT_EQ(get(port, "/qorvuall.asp").status, 200);  // and the server goes on serving
}

class LoadTest : public ::testing::TestWithParam<bool> {};

// 2,000 uploads from 20 clients at once: every one answered, stored once, and ranked in order.
TEST_P(LoadTest, TwoThousandUploadsFromTwentyClients) {
    QTemporaryDir dir;
    QString database = dir.filePath("s.sqlite");
    if (GetParam()) {
        database = testing::freshPostgresDatabase("t_load");
        ASSERT_FALSE(database.isEmpty()) << testing::postgres().why().toStdString();
    }
    ServerLimits limits;
    limits.uploadsPerMinute = 0;  // one address sends everything here
    auto server = startServer(database, dir.path(), limits);
    ASSERT_TRUE(server);
    const quint16 port = portOf(server->address());
    constexpr int kClients = 20, kEach = 100;
    std::atomic<int> answered{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            for (int i = 0; i < kEach; ++i) {
                const int n = c * kEach + i;
                const auto a = get(port, "/plim/qorvu.asp?" +
                                             uploadQuery("载【50题】", 1 + n % 500, QStringLiteral("童%1").arg(n)));
                if (a.status == 200) ++answered;
            }
        });
    }
    for (auto& t : clients) t.join();
    EXPECT_EQ(answered.load(), kClients * kEach);

    const QString page = get(port, "/qorvuall.asp?topic=%E8%BD%BD%E3%80%9050%E9%A2%98%E3%80%91&page=40").text();
    EXPECT_TRUE(page.contains(QStringLiteral("共2000个成绩"))) << page.left(400).toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("第40页，共40页")));
    // The last page holds ranks 1951..2000, the slowest times (500 s, four children each).
    EXPECT_TRUE(page.contains(QStringLiteral("<tr><td>2000</td>")));
    EXPECT_EQ(page.count(QStringLiteral("<td>500秒</td>")), 4);
    server.reset();

    QString error;
    auto store = ScoreStore::open(database, &error);
    ASSERT_TRUE(store) << error.toStdString();
    const auto rows = store->ranking({QStringLiteral("载【50题】"), {}, {}}, 0, 5000);
    ASSERT_EQ(rows.size(), kClients * kEach);
    std::set<QString> names;
    int last = 0;
    for (const auto& r : rows) {
        names.insert(r.record.name);
        EXPECT_GE(r.record.seconds, last);
        last = r.record.seconds;
    }
    EXPECT_EQ(names.size(), size_t(kClients * kEach));  // none lost, none doubled
}

INSTANTIATE_TEST_SUITE_P(Databases, LoadTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Postgres" : "Sqlite"; });

// The standalone server killed in the middle of a load keeps every upload it had answered, and
// starts again on the same file.
TEST(HttpServer, AKilledServerLosesNoAnsweredUploadAndRestartsOnTheSameFile) {
    QTemporaryDir dir;
    const QString database = dir.filePath("scores.sqlite");
    auto launch = [&](QProcess& p) -> quint16 {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        p.start(TALLYFERN_SERVER_EXE, {"--listen", QStringLiteral("127.0.0.1:%1").arg(port), "--database", database,
                                       "--content", dir.path(), "--uploads-per-minute", "0"});
        if (!p.waitForReadyRead(10000)) return 0;
        return QString::fromUtf8(p.readAllStandardOutput()).contains("listening") ? port : 0;
    };
    QProcess first;
    const quint16 port = launch(first);
    ASSERT_NE(port, 0);

    std::mutex lock;
    std::set<QString> answered;
    std::atomic<bool> stop{false};
    std::vector<std::thread> clients;
    for (int c = 0; c < 4; ++c) {
        clients.emplace_back([&, c] {
            for (int i = 0; !stop; ++i) {
                const QString name = QStringLiteral("童%1-%2").arg(c).arg(i);
                const auto a = get(port, "/plim/qorvu.asp?" + uploadQuery("断【10题】", 10 + i % 50, name));
                if (a.status != 200) return;  // the server is gone
                std::lock_guard guard(lock);
                answered.insert(name);
            }
        });
    }
    while (true) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::lock_guard guard(lock);
        if (answered.size() >= 200) break;
    }
    first.kill();  // SIGKILL: no chance to tidy up
    first.waitForFinished();
    stop = true;
    for (auto& t : clients) t.join();

    QProcess second;
    const quint16 again = launch(second);
    ASSERT_NE(again, 0);
    const auto page = get(again, "/qorvuall.asp?topic=%E6%96%AD%E3%80%9010%E9%A2%98%E3%80%91");
    EXPECT_EQ(page.status, 200);
    second.terminate();
    second.waitForFinished();

    QString error;
    auto store = ScoreStore::open(database, &error);
    ASSERT_TRUE(store) << error.toStdString();
    std::set<QString> stored;
    for (const auto& r : store->ranking({QStringLiteral("断【10题】"), {}, {}}, 0, 100000)) stored.insert(r.record.name);
    for (const QString& name : answered) EXPECT_TRUE(stored.count(name)) << name.toStdString();
    EXPECT_LE(stored.size(), answered.size() + 4);  // at most the one in flight per client
}

}  // namespace
}  // namespace tf::server
