// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/score_store.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <QVariant>
#include <vector>

namespace tf::server {
namespace {

struct Migration {
    int version;
    std::vector<QString> sqlite;
    std::vector<QString> postgres;  // empty: the same as for SQLite
};

// Append only: a released migration never changes, a new one gets the next number.
const std::vector<Migration>& migrations() {
    static const std::vector<Migration> all{
        {1,
         {QStringLiteral("CREATE TABLE results (id INTEGER PRIMARY KEY AUTOINCREMENT, topic TEXT NOT NULL, "
                         "seconds INTEGER NOT NULL, name TEXT NOT NULL, province TEXT NOT NULL, grade TEXT NOT "
                         "NULL, sex TEXT NOT NULL, date_text TEXT NOT NULL, received_at TEXT NOT NULL)"),
          QStringLiteral("CREATE INDEX results_by_topic ON results (topic, seconds, id)")},
         {QStringLiteral("CREATE TABLE results (id BIGSERIAL PRIMARY KEY, topic TEXT NOT NULL, "
                         "seconds INTEGER NOT NULL, name TEXT NOT NULL, province TEXT NOT NULL, grade TEXT NOT "
                         "NULL, sex TEXT NOT NULL, date_text TEXT NOT NULL, received_at TEXT NOT NULL)"),
          QStringLiteral("CREATE INDEX results_by_topic ON results (topic, seconds, id)")}},
    };
    return all;
}

QString where(const RankingFilter& f) {
    QString w = QStringLiteral(" WHERE topic = :topic");
    if (!f.grade.isEmpty()) w += QStringLiteral(" AND grade = :grade");
    if (!f.province.isEmpty()) w += QStringLiteral(" AND province = :province");
    return w;
}

void bindFilter(QSqlQuery& q, const RankingFilter& f) {
    q.bindValue(QStringLiteral(":topic"), f.topic);
    if (!f.grade.isEmpty()) q.bindValue(QStringLiteral(":grade"), f.grade);
    if (!f.province.isEmpty()) q.bindValue(QStringLiteral(":province"), f.province);
}

bool run(QSqlQuery& q, QString* error) {
    if (q.exec()) return true;
    if (error) *error = q.lastError().text();
    return false;
}

}  // namespace

ScoreStore::ScoreStore(QString connection, bool postgres) : connection_(std::move(connection)), postgres_(postgres) {}

ScoreStore::~ScoreStore() {
    { QSqlDatabase::database(connection_, false).close(); }
    QSqlDatabase::removeDatabase(connection_);
}

std::unique_ptr<ScoreStore> ScoreStore::open(const QString& database, QString* error) {
    const QString connection = QStringLiteral("tallyfern-scores-") + QUuid::createUuid().toString(QUuid::Id128);
    const bool postgres =
        database.startsWith(QStringLiteral("postgresql://")) || database.startsWith(QStringLiteral("postgres://"));
    const QString driver = postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
    if (!QSqlDatabase::isDriverAvailable(driver)) {
        if (error) *error = QStringLiteral("the Qt SQL driver %1 is not installed").arg(driver);
        return nullptr;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, connection);
        if (postgres) {
            const QUrl url(database);
            db.setHostName(url.host().isEmpty() ? QStringLiteral("localhost") : url.host());
            if (url.port() > 0) db.setPort(url.port());
            db.setUserName(url.userName());
            db.setPassword(url.password());
            db.setDatabaseName(url.path().mid(1));
        } else {
            QString file = database;
            if (file.startsWith(QStringLiteral("sqlite:"))) file = file.mid(7);
            db.setDatabaseName(file);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        }
        if (!db.open()) {
            if (error) *error = db.lastError().text();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connection);
            return nullptr;
        }
        if (!postgres) {
            QSqlQuery q(db);
            // WAL lets the ranking be read while a result is written; FULL syncs every commit, so a
            // result the server has answered survives even a power cut.
            q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
            q.exec(QStringLiteral("PRAGMA synchronous=FULL"));
        }
    }
    std::unique_ptr<ScoreStore> store(new ScoreStore(connection, postgres));
    if (!store->migrate(error)) return nullptr;
    return store;
}

int ScoreStore::schemaVersion() const {
    QSqlQuery q(QSqlDatabase::database(connection_));
    if (!q.exec(QStringLiteral("SELECT MAX(version) FROM schema_migrations")) || !q.next()) return 0;
    return q.value(0).toInt();
}

bool ScoreStore::migrate(QString* error) {
    QSqlDatabase db = QSqlDatabase::database(connection_);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY)"))) {
        if (error) *error = q.lastError().text();
        return false;
    }
    const int current = schemaVersion();
    for (const Migration& m : migrations()) {
        if (m.version <= current) continue;
        if (!db.transaction()) {
            if (error) *error = db.lastError().text();
            return false;
        }
        const auto& statements = postgres_ && !m.postgres.empty() ? m.postgres : m.sqlite;
        bool ok = true;
        for (const QString& sql : statements) {
            QSqlQuery step(db);
            if (!step.exec(sql)) {
                if (error) *error = step.lastError().text();
                ok = false;
                break;
            }
        }
        if (ok) {
            QSqlQuery mark(db);
            mark.prepare(QStringLiteral("INSERT INTO schema_migrations (version) VALUES (:v)"));
            mark.bindValue(QStringLiteral(":v"), m.version);
            ok = run(mark, error);
        }
        if (!ok || !db.commit()) {
            db.rollback();
            return false;
        }
    }
    return true;
}

bool ScoreStore::add(const UploadRecord& r, QString* error) {
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("INSERT INTO results (topic, seconds, name, province, grade, sex, date_text, received_at) "
                             "VALUES (:topic, :seconds, :name, :province, :grade, :sex, :date, :received)"));
    q.bindValue(QStringLiteral(":topic"), r.topic);
    q.bindValue(QStringLiteral(":seconds"), r.seconds);
    q.bindValue(QStringLiteral(":name"), r.name);
    q.bindValue(QStringLiteral(":province"), r.province);
    q.bindValue(QStringLiteral(":grade"), r.grade);
    // Not chosen is stored as an empty text, not NULL (a null string would bind as NULL).
    q.bindValue(QStringLiteral(":sex"), r.sex.isEmpty() ? QStringLiteral("") : r.sex);
    q.bindValue(QStringLiteral(":date"), r.date);
    q.bindValue(QStringLiteral(":received"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    return run(q, error);
}

int ScoreStore::rankOf(const QString& topic, int seconds) const {
    QSqlQuery q(QSqlDatabase::database(connection_));
    // Equal times count too: the ranking lists the earlier result first, so a result just stored
    // stands after every result as fast as it.
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM results WHERE topic = :topic AND seconds <= :seconds"));
    q.bindValue(QStringLiteral(":topic"), topic);
    q.bindValue(QStringLiteral(":seconds"), seconds);
    if (!q.exec() || !q.next()) return 0;
    return q.value(0).toInt();
}

int ScoreStore::countFor(const RankingFilter& f) const {
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM results") + where(f));
    bindFilter(q, f);
    if (!q.exec() || !q.next()) return 0;
    return q.value(0).toInt();
}

QList<RankedResult> ScoreStore::ranking(const RankingFilter& f, int offset, int limit) const {
    QList<RankedResult> rows;
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT topic, seconds, name, province, grade, sex, date_text FROM results") + where(f) +
              QStringLiteral(" ORDER BY seconds, id LIMIT :limit OFFSET :offset"));
    bindFilter(q, f);
    q.bindValue(QStringLiteral(":limit"), limit);
    q.bindValue(QStringLiteral(":offset"), offset);
    if (!q.exec()) return rows;
    int rank = offset;
    while (q.next()) {
        RankedResult row;
        row.rank = ++rank;
        row.record = {q.value(0).toString(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toString(),
                      q.value(4).toString(), q.value(5).toString(), q.value(6).toString()};
        rows.append(row);
    }
    return rows;
}

int ScoreStore::topicCount() const {
    QSqlQuery q(QSqlDatabase::database(connection_));
    if (!q.exec(QStringLiteral("SELECT COUNT(DISTINCT topic) FROM results")) || !q.next()) return 0;
    return q.value(0).toInt();
}

QList<TopicSummary> ScoreStore::topics(int offset, int limit) const {
    QList<TopicSummary> rows;
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT topic, MIN(seconds), COUNT(*) FROM results GROUP BY topic ORDER BY topic "
                             "LIMIT :limit OFFSET :offset"));
    q.bindValue(QStringLiteral(":limit"), limit);
    q.bindValue(QStringLiteral(":offset"), offset);
    if (!q.exec()) return rows;
    while (q.next()) rows.append({q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt()});
    return rows;
}

int ScoreStore::totalResults() const {
    QSqlQuery q(QSqlDatabase::database(connection_));
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM results")) || !q.next()) return 0;
    return q.value(0).toInt();
}

}  // namespace tf::server
