// SPDX-License-Identifier: GPL-3.0-or-later
// The server under load: uploads per second, and how long a ranking page takes, over loopback
// HTTP with 100,000 results already stored — in SQLite and in PostgreSQL.
#include "server/embedded_server.h"
#include "server/score_store.h"
#include "server_support.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>
#include <benchmark/benchmark.h>
#include <map>

namespace {

using namespace tf::server;

// Spread over kTopics names, this gives 10,000 results per topic, so ranking page 150 at 50 a page
// (results 7,451 to 7,500) still exists.
constexpr int kStored = 100'000;
constexpr int kTopics = 10;

QString topic(int i) { return QStringLiteral("加减乘除/题目%1【50题】").arg(i); }

// Fills the results table in one transaction, beside the store's own connection.
bool fill(const QString& database) {
    QString error;
    if (!ScoreStore::open(database, &error)) return false;  // builds the schema, then closes
    const bool postgres = database.startsWith(QStringLiteral("postgresql://"));
    {
        // A separately named connection, so it stays apart from the store's own connection and
        // from Qt's default one.
        QSqlDatabase db = QSqlDatabase::addDatabase(postgres ? "QPSQL" : "QSQLITE", "bench-fill");
        if (postgres) {
            const QUrl url(database);
            db.setHostName(url.host());
            db.setPort(url.port());
            db.setUserName(url.userName());
            // The URL path without its leading slash is the database name.
            db.setDatabaseName(url.path().mid(1));
        } else {
            db.setDatabaseName(database);
        }
        if (!db.open()) return false;
        // One transaction for all 100,000 inserts; they are committed once at the end.
        db.transaction();
        QSqlQuery q(db);
        q.prepare("INSERT INTO results (topic, seconds, name, province, grade, sex, date_text, received_at) "
                  "VALUES (?, ?, ?, '北京', '三年级', '[男]', '2026/12/12', '2026-12-12T00:00:00Z')");
        for (int i = 0; i < kStored; ++i) {
            q.bindValue(0, topic(i % kTopics));
            // Seconds range from 10 to 3009, scattered by the multiplier, e.g. i = 1 gives 10 +
            // 7919 % 3000 = 1929.
            q.bindValue(1, 10 + (i * 7919) % 3000);
            q.bindValue(2, QStringLiteral("童%1").arg(i));
            if (!q.exec()) return false;
        }
        db.commit();
        db.close();
    }
    // Called after the block ends, so that no QSqlDatabase handle for the connection is still
    // alive.
    QSqlDatabase::removeDatabase("bench-fill");
    return true;
}

struct Loaded {
    QTemporaryDir dir;
    std::unique_ptr<EmbeddedServer> server;
    quint16 port = 0;
};

// The loaded servers, stopped before the application object goes (their threads need it).
std::map<bool, std::unique_ptr<Loaded>>& allLoaded() {
    // One loaded server per backend, keyed by the postgres flag, built on first request and reused
    // by every benchmark.
    static std::map<bool, std::unique_ptr<Loaded>> all;
    return all;
}

Loaded* loaded(bool postgres) {
    auto& slot = allLoaded()[postgres];
    if (slot) return slot.get();
    slot = std::make_unique<Loaded>();
    // An empty name from the helper means no PostgreSQL is available, and the caller skips.
    const QString database = postgres ? testing::freshPostgresDatabase("bench") : slot->dir.filePath("s.sqlite");
    if (database.isEmpty() || !fill(database)) return nullptr;
    ServerLimits limits;
    limits.uploadsPerMinute = 0;
    limits.readsPerMinute = 0;
    QString error;
    slot->server = EmbeddedServer::start({slot->dir.path(), database, limits}, &error);
    if (!slot->server) return nullptr;
    // The port is the number after the last colon of the server's address text.
    slot->port = static_cast<quint16>(slot->server->address().section(u':', -1).toInt());
    return slot.get();
}

void upload(benchmark::State& state) {
    Loaded* l = loaded(state.range(0));
    if (!l) return state.SkipWithError("no database");
    int n = 0;
    for (auto _ : state) {
        // Each upload varies the topic, the seconds (30 to 529) and the name with n.
        const auto a = testing::get(l->port, "/plim/qorvu.asp?" + testing::uploadQuery(topic(n % kTopics), 30 + n % 500,
                                                                                          QStringLiteral("测%1").arg(n)));
        ++n;
        if (a.status != 200) return state.SkipWithError("upload refused");
    }
    // Counting one item per iteration makes the report show uploads per second.
    state.SetItemsProcessed(state.iterations());
}

void rankingPage(benchmark::State& state) {
    Loaded* l = loaded(state.range(0));
    if (!l) return state.SkipWithError("no database");
    const QByteArray target = "/qorvuall.asp?topic=" + QUrl::toPercentEncoding(topic(3)) +
                              (state.range(1) > 1 ? "&page=" + QByteArray::number(state.range(1)) : QByteArray());
    for (auto _ : state) {
        const auto a = testing::get(l->port, target);
        if (a.status != 200) return state.SkipWithError("ranking refused");
        benchmark::DoNotOptimize(a.body.size());
    }
}

void topicList(benchmark::State& state) {
    Loaded* l = loaded(state.range(0));
    if (!l) return state.SkipWithError("no database");
    // The list of topics, requested with no topic parameter.
    for (auto _ : state) benchmark::DoNotOptimize(testing::get(l->port, "/qorvuall.asp").body.size());
}

// Second argument of the ranking: the page (50 results a page; 10,000 results in the topic).
BENCHMARK(upload)->ArgName("postgres")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(rankingPage)->ArgNames({"postgres", "page"})->Args({0, 1})->Args({0, 150})->Args({1, 1})->Args({1, 150})
    ->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(topicList)->ArgName("postgres")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Clearing here, while app still exists, stops the servers before the application object is
    // destroyed, rather than leaving it to static destruction after main returns.
    allLoaded().clear();
    return 0;
}
