// SPDX-License-Identifier: GPL-3.0-or-later
// The same storage tests for both databases: SQLite in a temporary folder, and PostgreSQL in a
// throwaway cluster started for the run.
#include "server/score_store.h"
#include "server_support.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace tf::server {
namespace {

// The two databases every StoreTest case runs against; the instantiation at the end of the file
// names each case after one of them.
enum class Backend { Sqlite, Postgres };

// Each case calls database() first, so it starts from an empty store of its own. It then goes
// through open(), which returns null on failure and reports that failure without stopping the
// case.
class StoreTest : public ::testing::TestWithParam<Backend> {
protected:
    // SQLite gets a file in the fixture's temporary folder, which is removed with the fixture.
    // PostgreSQL gets a new database named "t_" plus the lowercased test name, with every
    // character outside a-z and 0-9 turned into "_". For example, "A/B" becomes "t_a_b".
    QString database() {
        if (GetParam() == Backend::Sqlite) return dir.filePath("scores.sqlite");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        QString name = QString::fromLatin1(info->name()).toLower();
        name.replace(QRegularExpression("[^a-z0-9]"), "_");
        return testing::freshPostgresDatabase(QStringLiteral("t_") + name);
    }
    // The failure is only an EXPECT, so callers still need ASSERT_TRUE on the result before using
    // it.
    std::unique_ptr<ScoreStore> open(const QString& db) {
        QString error;
        auto store = ScoreStore::open(db, &error);
        EXPECT_TRUE(store) << error.toStdString();
        return store;
    }
    // A PostgreSQL case fails rather than skips when the shared cluster could not start, and
    // prints the cluster's own reason.
    void SetUp() override {
        if (GetParam() == Backend::Postgres && testing::postgres().url().isEmpty())
            GTEST_FAIL() << "no PostgreSQL for the storage tests: " << testing::postgres().why().toStdString();
    }
    QTemporaryDir dir;
};

// The arguments take grade before province, but the record is built in the order topic, seconds,
// name, province, grade, sex, date.
UploadRecord result(const QString& topic, int seconds, const QString& name, const QString& grade = "三年级",
                    const QString& province = "北京") {
    return {topic, seconds, name, province, grade, QStringLiteral("[男]"), QStringLiteral("2026/12/12")};
}

TEST_P(StoreTest, TheSchemaIsMigratedOnceAndResultsOutliveTheConnection) {
    const QString db = database();
    {
        auto store = open(db);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->schemaVersion(), 1);
        QString error;
        ASSERT_TRUE(store->add(result("T", 30, "小明"), &error)) << error.toStdString();
    }
    auto again = open(db);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->schemaVersion(), 1);
    EXPECT_EQ(again->totalResults(), 1);
}

TEST_P(StoreTest, RanksFiltersAndPagesAreReadFastestFirst) {
    auto store = open(database());
    ASSERT_TRUE(store);
    QString error;
    // Four results on topic A (50, 30, 40 and 30 seconds) and one on B. 丙 is the only one from 上海,
    // and 乙 is the only one in 四年级.
    for (const auto& r : {result("A", 50, "甲"), result("A", 30, "乙", "四年级"), result("A", 40, "丙", "三年级", "上海"),
                          result("A", 30, "丁"), result("B", 10, "戊")})
        ASSERT_TRUE(store->add(r, &error)) << error.toStdString();
    EXPECT_EQ(store->rankOf("A", 30), 2);  // 丁, the later of the two 30-second results
    // 50 seconds comes fourth, behind 乙, 丁 and 丙.
    EXPECT_EQ(store->rankOf("A", 50), 4);
    // The filter is {topic, grade, province}, and an empty field filters nothing. That gives 4
    // results on A, 3 in 三年级 (甲, 丙, 丁), and 1 that is also from 上海 (丙).
    EXPECT_EQ(store->countFor({"A", {}, {}}), 4);
    EXPECT_EQ(store->countFor({"A", "三年级", {}}), 3);
    EXPECT_EQ(store->countFor({"A", "三年级", "上海"}), 1);
    // The order is 乙, 丁, 丙, 甲. Skipping one row and taking two yields 丁 and 丙, numbered from rank
    // 2.
    const auto rows = store->ranking({"A", {}, {}}, 1, 2);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].rank, 2);
    EXPECT_EQ(rows[0].record.name, QStringLiteral("丁"));  // equal times: the earlier result first
    EXPECT_EQ(rows[1].record.name, QStringLiteral("丙"));
    const auto topics = store->topics(0, 10);
    ASSERT_EQ(topics.size(), 2);
    EXPECT_EQ(topics[0].topic, QStringLiteral("A"));
    EXPECT_EQ(topics[0].bestSeconds, 30);
    EXPECT_EQ(topics[0].results, 4);
    EXPECT_EQ(store->topicCount(), 2);
}

TEST_P(StoreTest, QuotesAndMarkupAreStoredAsTheyCame) {
    auto store = open(database());
    ASSERT_TRUE(store);
    // Quotes, an SQL comment and HTML tags must come back unchanged, and the table must still hold
    // its one row.
    const QString name = QStringLiteral("O'Brien\"; DROP TABLE results; --<b>");
    QString error;
    ASSERT_TRUE(store->add(result("T", 5, name), &error)) << error.toStdString();
    const auto rows = store->ranking({"T", {}, {}}, 0, 5);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].record.name, name);
    EXPECT_EQ(store->totalResults(), 1);
}

// The name generator gives the suffixes Sqlite and Postgres instead of index numbers.
INSTANTIATE_TEST_SUITE_P(Databases, StoreTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return info.param == Backend::Sqlite ? "Sqlite" : "Postgres"; });

// Both an unreachable PostgreSQL server (port 1 on loopback) and a SQLite file in a folder that
// does not exist make open return null. The first also fills in the error text.
TEST(StoreOpen, AnUnreachableDatabaseIsSaidNotCrashed) {
    QString error;
    EXPECT_FALSE(ScoreStore::open("postgresql://nobody@127.0.0.1:1/none", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(ScoreStore::open("/nonexistent-folder/for/sure/scores.sqlite", &error));
}

}  // namespace
}  // namespace tf::server
