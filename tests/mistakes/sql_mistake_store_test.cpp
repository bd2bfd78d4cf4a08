// SPDX-License-Identifier: GPL-3.0-or-later
// The book in its SQLite file: what is saved comes back after a restart, a save is all or
// nothing, and a file the program cannot trust is left untouched.
#include "mistakes/sql_mistake_store.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace tf::mistakes {
namespace {

// Fills every column the store keeps, including both units and a two-part child answer written as
// 5|13, so one round trip checks each of them.
Mistake moneyQuestion() {
    Mistake m;
    m.topic = QStringLiteral("人民币/元角");
    m.topicKey = QStringLiteral("q7899701");
    m.kind = BoxKind::TwoBoxes;
    m.before = QStringLiteral("3元5角 + 2元8角 = ");
    m.between = QStringLiteral("元");
    m.after = QStringLiteral("角");
    m.boxSize = 11;
    m.expected = QStringLiteral("6");
    m.expectedRight = QStringLiteral("3");
    m.leftUnit = QStringLiteral("元");
    m.rightUnit = QStringLiteral("角");
    m.childAnswer = QStringLiteral("5|13");
    m.missedOn = QDate(2026, 3, 2);
    m.dueOn = QDate(2026, 3, 3);
    return m;
}

// Gives an empty array when the file cannot be opened, so a before-and-after comparison still
// works on a missing file.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SqlStore : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("user/mistakes.sqlite")); }
    QTemporaryDir dir;
};

TEST_F(SqlStore, SavedEntriesComeBackAfterARestart) {
    Mistake m = moneyQuestion();
    {
        // The inner scope destroys the first store before the second one opens the same file,
        // which stands in for a restart.
        SqlMistakeStore store(path());
        ASSERT_TRUE(store.open(nullptr));
        std::vector<Mistake> page{m};
        ASSERT_TRUE(store.save(page));
        // save writes ids back into the vector it is given, and a new entry gets a positive id.
        ASSERT_GT(page[0].id, 0);
        m.id = page[0].id;
        m.rightInARow = 2;
        m.learntOn = QDate(2026, 3, 20);
        // Saving an entry that already has an id updates its row, so the reopened file holds one
        // entry with the later streak and learnt day.
        std::vector<Mistake> review{m};
        ASSERT_TRUE(store.save(review));
    }
    SqlMistakeStore again(path());
    ASSERT_TRUE(again.open(nullptr));
    const auto all = again.all();
    ASSERT_EQ(all.size(), 1u);
    const Mistake& r = all[0];
    EXPECT_EQ(r.id, m.id);
    EXPECT_EQ(r.kind, BoxKind::TwoBoxes);
    EXPECT_TRUE(r.sameQuestion(m));
    EXPECT_EQ(r.topic, m.topic);
    EXPECT_EQ(r.boxSize, 11);
    EXPECT_EQ(r.leftUnit + r.rightUnit, QStringLiteral("元角"));
    EXPECT_EQ(r.childAnswer, m.childAnswer);
    EXPECT_EQ(r.missedOn, m.missedOn);
    EXPECT_EQ(r.dueOn, m.dueOn);
    EXPECT_EQ(r.rightInARow, 2);
    EXPECT_EQ(r.learntOn, QDate(2026, 3, 20));
}

TEST_F(SqlStore, ASaveThatFailsHalfwayLeavesNothingOfIt) {
    SqlMistakeStore store(path());
    ASSERT_TRUE(store.open(nullptr));
    Mistake ghost = moneyQuestion();
    ghost.id = 4711;  // an update of an entry that is not there fails the whole save
    std::vector<Mistake> page{moneyQuestion(), ghost};
    EXPECT_FALSE(store.save(page));
    // The id given to the first entry inside the failed save is taken back as well and is zero
    // again.
    EXPECT_EQ(page[0].id, 0);
    EXPECT_TRUE(store.all().empty());
}

TEST_F(SqlStore, ADamagedOrNewerFileIsRefusedWithAReasonAndLeftAsItWas) {
    QDir().mkpath(dir.filePath(QStringLiteral("user")));
    const QString newer = dir.filePath(QStringLiteral("user/newer.sqlite"));
    {
        const QString connection = QStringLiteral("newer-book");
        {
            // A named connection lets removeDatabase drop it afterwards. The inner scope ends
            // first so that no QSqlDatabase handle to it is still alive.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(newer);
            ASSERT_TRUE(db.open());
            QSqlQuery(db).exec(QStringLiteral("CREATE TABLE mistakes (id INTEGER PRIMARY KEY, more TEXT)"));
            // A user_version one above kSchemaVersion marks the file as written by a newer schema.
            QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = %1").arg(SqlMistakeStore::kSchemaVersion + 1));
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }
    const QString damaged = path();
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file starts with the SQLite header text but the rest is filler, so it cannot be read
        // as a database.
        f.write(QByteArray("SQLite format 3").append(4000, '\x5a'));
    }
    const struct {
        QString file;
        const char16_t* reason;
    } cases[] = {{damaged, u"已经损坏"}, {newer, u"新版本"}};
    for (const auto& c : cases) {
        const QByteArray before = fileBytes(c.file);
        SqlMistakeStore store(c.file);
        QString problem;
        // open reports why it refuses through the problem text it is given.
        EXPECT_FALSE(store.open(&problem)) << c.file.toStdString();
        EXPECT_TRUE(problem.contains(QString::fromUtf16(c.reason))) << problem.toStdString();
        EXPECT_TRUE(store.all().empty());
        std::vector<Mistake> page{moneyQuestion()};
        EXPECT_FALSE(store.save(page));
        // Neither the refused open nor the refused save may change a single byte of the file.
        EXPECT_EQ(fileBytes(c.file), before);
    }
}

}  // namespace
}  // namespace tf::mistakes
