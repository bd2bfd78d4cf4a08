// SPDX-License-Identifier: GPL-3.0-or-later
#include "mistakes/sql_mistake_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace tf::mistakes {
namespace {

// Dates are stored as year-month-day text; dateFrom parses with the same format.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// learnt_on is the only column that accepts NULL. open() runs this only while user_version is
// below kSchemaVersion.
const char* const kCreateTable = R"(CREATE TABLE IF NOT EXISTS mistakes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    topic TEXT NOT NULL,
    topic_key TEXT NOT NULL,
    kind INTEGER NOT NULL,
    before_html TEXT NOT NULL,
    between_html TEXT NOT NULL,
    after_html TEXT NOT NULL,
    box_size INTEGER NOT NULL,
    expected TEXT NOT NULL,
    expected_right TEXT NOT NULL,
    left_unit TEXT NOT NULL,
    right_unit TEXT NOT NULL,
    child_answer TEXT NOT NULL,
    missed_on TEXT NOT NULL,
    due_on TEXT NOT NULL,
    right_in_a_row INTEGER NOT NULL,
    learnt_on TEXT))";

// This order is relied on by bindColumns, by the UPDATE in save(), and by the value indexes in
// all(), which are shifted by one because id is selected first.
const char* const kColumns =
    "topic, topic_key, kind, before_html, between_html, after_html, box_size, expected, expected_right, "
    "left_unit, right_unit, child_answer, missed_on, due_on, right_in_a_row, learnt_on";

// An invalid date becomes an empty string. On reading, NULL gives a null date, and unparsable text
// gives an invalid one.
QString dateText(const QDate& d) { return d.isValid() ? d.toString(kDateFormat) : QString(); }
QDate dateFrom(const QVariant& v) { return v.isNull() ? QDate() : QDate::fromString(v.toString(), kDateFormat); }

// Binds the columns of kColumns, in their order.
void bindColumns(QSqlQuery& q, const Mistake& m) {
    q.addBindValue(m.topic);
    q.addBindValue(m.topicKey);
    q.addBindValue(static_cast<int>(m.kind));
    q.addBindValue(m.before);
    q.addBindValue(m.between);
    q.addBindValue(m.after);
    q.addBindValue(m.boxSize);
    q.addBindValue(m.expected);
    q.addBindValue(m.expectedRight);
    q.addBindValue(m.leftUnit);
    q.addBindValue(m.rightUnit);
    q.addBindValue(m.childAnswer);
    q.addBindValue(dateText(m.missedOn));
    q.addBindValue(dateText(m.dueOn));
    q.addBindValue(m.rightInARow);
    // An unset learnt date is bound as a typed null string, so learnt_on is stored as NULL rather
    // than as empty text.
    q.addBindValue(m.learntOn.isValid() ? QVariant(dateText(m.learntOn)) : QVariant(QMetaType(QMetaType::QString)));
}

// Bound QStrings must not be null for the NOT NULL columns.
Mistake withEmptyTexts(Mistake m) {
    // Works on a copy taken by value, so the caller's entries keep their null strings.
    for (QString* s : {&m.topic, &m.topicKey, &m.before, &m.between, &m.after, &m.expected, &m.expectedRight,
                       &m.leftUnit, &m.rightUnit, &m.childAnswer})
        if (s->isNull()) *s = QStringLiteral("");
    return m;
}

// Each message's %1 receives the file path in native separators, through fail() in open().
const QString kDamaged = QStringLiteral("错题本的文件已经损坏，读不出来（%1）。");
const QString kNewer = QStringLiteral("错题本的文件是新版本的程序写的，这个版本的程序读不了它（%1）。");
const QString kNotWritable = QStringLiteral("错题本的文件不能建立或写入（%1）。");

}  // namespace

// The object's address makes the Qt connection name unique, so two stores in one process do not
// share a connection.
SqlMistakeStore::SqlMistakeStore(QString path)
    : path_(std::move(path)),
      connection_(QStringLiteral("tallyfern-mistakes-%1").arg(reinterpret_cast<quintptr>(this))) {}

// Without a connection (open() never reached addDatabase) there is nothing to remove. The inner
// block drops its handle before removeDatabase is called.
SqlMistakeStore::~SqlMistakeStore() {
    if (!QSqlDatabase::contains(connection_)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

// The steps run in a fixed order: the driver, the folder, opening the file, an integrity check,
// the version, then creating or verifying the table. open_ is set only when all succeed.
bool SqlMistakeStore::open(QString* problem) {
    const auto fail = [&](const QString& text) {
        if (problem) *problem = text.arg(QDir::toNativeSeparators(path_));
        return false;
    };
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) return fail(kNotWritable);
    // The result is ignored; a folder that could not be made shows up when db.open() fails.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path_);
    if (!db.open()) return fail(kNotWritable);

    // A file that is not a database, or one whose pages are broken, fails here: nothing below
    // writes to it.
    QSqlQuery q(db);
    // A healthy file answers with a single row reading "ok".
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next() || q.value(0).toString() != QStringLiteral("ok"))
        return fail(kDamaged);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return fail(kDamaged);
    const int version = q.value(0).toInt();
    // A newer file is refused before anything is written to it; synchronous is set only after this
    // check.
    if (version > kSchemaVersion) return fail(kNewer);
    q.exec(QStringLiteral("PRAGMA synchronous = FULL"));
    // A new file has version 0. The table and the version number are written in one transaction,
    // so a failed step leaves no table marked with the current version.
    if (version < kSchemaVersion) {
        if (!db.transaction()) return fail(kNotWritable);
        QSqlQuery create(db);
        if (!create.exec(QString::fromLatin1(kCreateTable)) ||
            !create.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)) || !db.commit()) {
            db.rollback();
            return fail(kNotWritable);
        }
    } else if (!q.exec(QStringLiteral("SELECT count(*) FROM mistakes"))) {
        return fail(kDamaged);
    }
    open_ = true;
    return true;
}

// Returns an empty list when the store is not open or the query fails. Rows come in id order.
std::vector<Mistake> SqlMistakeStore::all() const {
    std::vector<Mistake> out;
    if (!open_) return out;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (!q.exec(QStringLiteral("SELECT id, %1 FROM mistakes ORDER BY id").arg(QString::fromLatin1(kColumns))))
        return out;
    while (q.next()) {
        Mistake m;
        m.id = q.value(0).toLongLong();
        m.topic = q.value(1).toString();
        m.topicKey = q.value(2).toString();
        const int kind = q.value(3).toInt();
        // A row with an unknown kind is skipped rather than read as a wrong kind.
        if (kind < static_cast<int>(BoxKind::Single) || kind > static_cast<int>(BoxKind::TwoBoxes)) continue;
        m.kind = static_cast<BoxKind>(kind);
        m.before = q.value(4).toString();
        m.between = q.value(5).toString();
        m.after = q.value(6).toString();
        m.boxSize = q.value(7).toInt();
        m.expected = q.value(8).toString();
        m.expectedRight = q.value(9).toString();
        m.leftUnit = q.value(10).toString();
        m.rightUnit = q.value(11).toString();
        m.childAnswer = q.value(12).toString();
        m.missedOn = dateFrom(q.value(13));
        m.dueOn = dateFrom(q.value(14));
        m.rightInARow = q.value(15).toInt();
        m.learntOn = dateFrom(q.value(16));
        out.push_back(m);
    }
    return out;
}

// Entries with id 0 are inserted and the others updated, all in one transaction. Any failure rolls
// everything back and leaves `changed` untouched. An empty vector commits nothing and returns
// true.
bool SqlMistakeStore::save(std::vector<Mistake>& changed) {
    if (!open_) return false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction()) return false;
    // Parallel to changed; entries that are updated keep 0.
    std::vector<qint64> newIds(changed.size(), 0);
    for (std::size_t i = 0; i < changed.size(); ++i) {
        const Mistake m = withEmptyTexts(changed[i]);
        QSqlQuery q(db);
        if (m.id == 0) {
            q.prepare(QStringLiteral("INSERT INTO mistakes (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                          .arg(QString::fromLatin1(kColumns)));
            bindColumns(q, m);
        } else {
            q.prepare(QStringLiteral(
                "UPDATE mistakes SET topic = ?, topic_key = ?, kind = ?, before_html = ?, between_html = ?, "
                "after_html = ?, box_size = ?, expected = ?, expected_right = ?, left_unit = ?, right_unit = ?, "
                "child_answer = ?, missed_on = ?, due_on = ?, right_in_a_row = ?, learnt_on = ? WHERE id = ?"));
            bindColumns(q, m);
            q.addBindValue(m.id);
        }
        // An update that touches no row (its id is not in the table) fails the whole save.
        if (!q.exec() || (m.id != 0 && q.numRowsAffected() != 1)) {
            db.rollback();
            return false;
        }
        if (m.id == 0) newIds[i] = q.lastInsertId().toLongLong();
    }
    if (!db.commit()) {
        db.rollback();
        return false;
    }
    // Only once the transaction is on disk do the new entries take their ids.
    for (std::size_t i = 0; i < changed.size(); ++i)
        if (changed[i].id == 0) changed[i].id = newIds[i];
    return true;
}

}  // namespace tf::mistakes
