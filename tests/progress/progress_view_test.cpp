// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window's figures from a handful of records: per day over a range, the facts by
// how often they were missed, the other topics by their scores, the filters, and the CSV.
#include "progress/csv_export.h"
#include "progress/progress_view.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tf::progress {
namespace {

const QDate kToday(2026, 3, 5);

RecordSummary record(int daysAgo, const QString& parent, const QString& node, int score, int seconds, int questions,
                     std::vector<FactAttempt> facts = {}) {
    RecordSummary r;
    r.date = kToday.addDays(-daysAgo);
    r.parentText = parent;
    r.nodeText = node;
    r.score = score;
    r.seconds = seconds;
    r.questions = questions;
    r.facts = std::move(facts);
    return r;
}

class ProgressFigures : public ::testing::Test {
protected:
    ProgressFigures() {
        tabs.add(QStringLiteral("加法"), QStringLiteral("20以内加法"), QStringLiteral("加减乘除"));
        tabs.add(QStringLiteral("时间"), QStringLiteral("时转分"), QStringLiteral("时间转换"));
        tabs.add(QStringLiteral("分数"), QStringLiteral("分数加法"), QStringLiteral("分数和比例"));
        const QString add = QStringLiteral("加法"), add20 = QStringLiteral("20以内加法");
        records = {
            record(0, add, add20, 80, 50, 10, {{QStringLiteral("7+8"), false}, {QStringLiteral("6+6"), true}}),
            record(0, add, add20, 100, 30, 10, {{QStringLiteral("7+8"), true}, {QStringLiteral("9+4"), false}}),
            record(2, add, add20, 90, -1, 10, {{QStringLiteral("7+8"), false}}),  // no time on the page
            record(6, QStringLiteral("时间"), QStringLiteral("时转分"), 60, 100, 10),
            record(6, QStringLiteral("分数"), QStringLiteral("分数加法"), 70, 40, 20),
            record(1, QStringLiteral("分数"), QStringLiteral("分数加法"), 90, 40, 20),
            record(3, QStringLiteral("旧版"), QStringLiteral("不在目录里"), 50, 10, 5),
            record(7, add, add20, 10, 10, 10, {{QStringLiteral("1+1"), false}}),  // before the week
            record(-1, add, add20, 10, 10, 10),                                    // a clock set wrong
        };
    }
    TopicTabs tabs;
    std::vector<RecordSummary> records;
};

TEST_F(ProgressFigures, PracticePerDayOverTheRange) {
    const ProgressView v = buildView(records, tabs, {}, kToday, 7);
    ASSERT_EQ(v.days.size(), 7u);
    EXPECT_EQ(v.first, QDate(2026, 2, 27));
    const DayPoint& today = v.days[6];
    EXPECT_EQ(today.day, kToday);
    EXPECT_EQ(today.pages, 2);
    EXPECT_EQ(today.questions, 20);
    EXPECT_DOUBLE_EQ(today.averageScore, 90);
    EXPECT_DOUBLE_EQ(today.secondsPerQuestion, 4);  // 80 s over 20 questions
    // A page without a thinking time counts for pages and score, not for the time per question.
    EXPECT_EQ(v.days[4].pages, 1);
    EXPECT_DOUBLE_EQ(v.days[4].secondsPerQuestion, 0);
    // Six days ago: two topics, 130 points over two pages, 140 s over 30 questions.
    EXPECT_EQ(v.days[0].pages, 2);
    EXPECT_DOUBLE_EQ(v.days[0].averageScore, 65);
    EXPECT_NEAR(v.days[0].secondsPerQuestion, 140.0 / 30, 1e-9);
    EXPECT_EQ(v.days[1].pages, 0);
    EXPECT_DOUBLE_EQ(v.days[1].averageScore, 0);

    int pages = 0;
    for (const DayPoint& d : buildView(records, tabs, {}, kToday, 30).days) pages += d.pages;
    EXPECT_EQ(pages, 8);  // the record of the day after today is never shown
}

TEST_F(ProgressFigures, FactsByHowOftenMissedAndTopicsByLowestScore) {
    const ProgressView v = buildView(records, tabs, {}, kToday, 7);
    ASSERT_EQ(v.facts.size(), 3u);
    EXPECT_EQ(v.facts[0].fact, QStringLiteral("9+4"));  // 1 of 1 missed
    EXPECT_EQ(v.facts[1].fact, QStringLiteral("7+8"));  // 2 of 3
    EXPECT_EQ(v.facts[1].asked, 3);
    EXPECT_EQ(v.facts[1].missed, 2);
    EXPECT_EQ(v.facts[2].fact, QStringLiteral("6+6"));
    // The fact drills are shown fact by fact; the other topics lowest score first.
    ASSERT_EQ(v.topics.size(), 3u);
    EXPECT_EQ(v.topics[0].topic, QStringLiteral("旧版/不在目录里"));
    EXPECT_EQ(v.topics[0].tab, kOtherTab);
    EXPECT_EQ(v.topics[1].topic, QStringLiteral("时间/时转分"));
    EXPECT_EQ(v.topics[2].topic, QStringLiteral("分数/分数加法"));
    EXPECT_EQ(v.topics[2].pages, 2);
    EXPECT_DOUBLE_EQ(v.topics[2].averageScore, 80);
    EXPECT_EQ(v.topics[2].last, QDate(2026, 3, 4));
}

TEST_F(ProgressFigures, FiltersByTabAndTopic) {
    ProgressView v = buildView(records, tabs, {QStringLiteral("分数和比例"), {}}, kToday, 7);
    int pages = 0;
    for (const DayPoint& d : v.days) pages += d.pages;
    EXPECT_EQ(pages, 2);
    EXPECT_TRUE(v.facts.empty());
    EXPECT_EQ(v.topicsSeen, QStringList{QStringLiteral("分数/分数加法")});
    EXPECT_EQ(v.tabsSeen.size(), 4);  // the list of tabs stays whole while one is chosen

    v = buildView(records, tabs, {QStringLiteral("加减乘除"), QStringLiteral("加法/20以内加法")}, kToday, 1);
    EXPECT_EQ(v.days.size(), 1u);
    EXPECT_EQ(v.days[0].pages, 2);
    EXPECT_EQ(v.facts.size(), 3u);
    EXPECT_TRUE(v.topics.empty());
}

TEST(ProgressCsv, FieldsAreQuotedAndFormulasDisarmed) {
    const struct {
        const char16_t* in;
        const char16_t* out;
    } cases[] = {
        {u"7+8", u"7+8"},           {u"a,b", u"\"a,b\""},         {u"say \"hi\"", u"\"say \"\"hi\"\"\""},
        {u"=1+1", u"'=1+1"},        {u"-3", u"'-3"},              {u"@x,y", u"\"'@x,y\""},
        {u"两行\n文字", u"\"两行\n文字\""}, {u"", u""},
    };
    for (const auto& c : cases) EXPECT_EQ(csvField(QString::fromUtf16(c.in)), QString::fromUtf16(c.out));
}

TEST(ProgressCsv, TablesHaveAHeaderAndOneLinePerRow) {
    const QByteArray csv = factsCsv({{QStringLiteral("7+8"), 4, 3}, {QStringLiteral("6×7"), 2, 0}});
    EXPECT_EQ(csv, QByteArrayLiteral("\xEF\xBB\xBF") +
                       QStringLiteral("题目,做过次数,错误次数,错误率%\r\n7+8,4,3,75.0\r\n6×7,2,0,0.0\r\n").toUtf8());
    const QByteArray topics = topicsCsv({{QStringLiteral("分数和比例"), QStringLiteral("分数/加, 减"), 2, 82.5,
                                          QDate(2026, 3, 4)}});
    EXPECT_TRUE(QString::fromUtf8(topics).endsWith(QStringLiteral("分数和比例,\"分数/加, 减\",2,82.5,2026-03-04\r\n")));
}

}  // namespace
}  // namespace tf::progress
