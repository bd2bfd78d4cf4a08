// SPDX-License-Identifier: GPL-3.0-or-later
// Practice records read back for the progress window: from pages the checker really marked,
// from files the program did not write, and through the index kept beside the folder.
#include "marking/marking_fixture.h"
#include "progress/record_set.h"

#include <QFile>

namespace tf::progress {
namespace {

using testing::MarkingTest;

// Each test marks real pages through the marking fixture and then reads the folder back. SetUp
// pins the clock's time of day so that the time stored in the record can be checked exactly.
class RecordReading : public MarkingTest {
protected:
    void SetUp() override {
        // Selects the first tab before any page is shown, so that each marked page files under
        // that tab's parent and node captions.
        form().TabStrip1_Click(0);
        session->clock.time = QTime(14, 3, 9);
    }

    // Marks a page of "10以内加法" with these questions and typed answers.
    void markPage(const std::vector<std::pair<QString, QString>>& questions, const QStringList& typed, int seconds,
                  int r1) {
        // Questions are numbered from 1, and each answer box carries the expected answer that the
        // checker compares the typed text with.
        QString html;
        for (int n = 1; n <= int(questions.size()); ++n)
            html += page::questionBlock(n, questions[n - 1].first,
                                        page::answerBox(form().pageSettings(), n, questions[n - 1].second));
        // The seconds given here become the page's thinking time, which is read back later as
        // RecordSummary::seconds.
        showPage(QStringLiteral("q11"), html + page::submitBlock(), seconds);
        typeAll(typed);
        // Queues a single "no" for the yes/no prompt that comes up during marking, so the press
        // runs without waiting on a dialog.
        prompts().yesNoAnswers = {false};
        // Scripts the draws used when the record is written, which keeps the file name the same on
        // every run.
        scriptRecordDraws(r1, 1);
        press();
    }

    // The clock's date is passed in because a record name gives a month and day but no year.
    RecordSet load() { return loadRecords(session->folder, session->clock.date); }
};

TEST_F(RecordReading, AMarkedPageIsReadBackWithItsFactsAndTime) {
    // One of four answers is wrong (8 is typed for 13-6), so the score is 3 of 4 = 75. That score
    // appears both in the file name and in r.score.
    markPage({{QStringLiteral("7+8="), QStringLiteral("15")},
              {QStringLiteral("13-6="), QStringLiteral("7")},
              {QStringLiteral("6×7="), QStringLiteral("42")},
              {QStringLiteral("345+678="), QStringLiteral("1023")}},
             {QStringLiteral("15"), QStringLiteral("8"), QStringLiteral("42"), QStringLiteral("1023")}, 40, 7);
    const RecordSet set = load();
    ASSERT_EQ(set.records.size(), 1u);
    const RecordSummary& r = set.records[0];
    EXPECT_EQ(r.fileName, QStringLiteral("3月5日__加法__10以内加法__75__71.htm"));
    EXPECT_EQ(r.date, QDate(2026, 3, 5));
    EXPECT_EQ(r.time, QTime(14, 3, 9));
    EXPECT_EQ(r.parentText, QStringLiteral("加法"));
    EXPECT_EQ(r.nodeText, QStringLiteral("10以内加法"));
    EXPECT_EQ(r.score, 75);
    EXPECT_EQ(r.seconds, 40);
    EXPECT_EQ(r.questions, 4);
    EXPECT_EQ(r.wrong, 1);
    // 345+678 is no fact a child learns by heart: counted as a question, not in the table.
    const std::vector<FactAttempt> facts{{QStringLiteral("7+8"), true},
                                         {QStringLiteral("13-6"), false},
                                         {QStringLiteral("6×7"), true}};
    // Facts are listed in question order, and each one carries whether its typed answer was right.
    EXPECT_EQ(r.facts, facts);
    // A page the program wrote itself counts as neither foreign nor damaged.
    EXPECT_EQ(set.foreign + set.damaged, 0);
}

// The two files whose names do not follow the record pattern are counted as foreign. The two that
// follow it, but are empty or cannot be decoded, are counted as damaged. Only the marked page
// becomes a record.
TEST_F(RecordReading, ForeignAndDamagedFilesAreSkippedAndCounted) {
    markPage({{QStringLiteral("2+3="), QStringLiteral("5")}}, {QStringLiteral("5")}, 9, 3);
    writeFile(QStringLiteral("history/notes.htm"), "x");
    writeFile(QStringLiteral("history/photo.jpg"), QByteArray(100, '\xff'));
    writeFile(QStringLiteral("history/3月4日__加法__10以内加法__80__12.htm"), QByteArray());  // emptied
    writeFile(QStringLiteral("history/3月4日__加法__10以内加法__90__13.htm"), QByteArray(300, '\x81'));
    const RecordSet set = load();
    EXPECT_EQ(set.records.size(), 1u);
    EXPECT_EQ(set.foreign, 2);
    EXPECT_EQ(set.damaged, 2);
}

// The page has nothing after the finishing-time label, so seconds stays -1 ("no time"). The year
// is taken from the load date: a month and day later than today belongs to the previous year.
TEST_F(RecordReading, ARecordThatLostItsDateIsPlacedByItsName) {
    // Today is 2026/3/5: a record of 12月30日 is from the year before.
    writeFile(QStringLiteral("history/12月30日__加法__10以内加法__100__5.htm"),
              gbk::encode(QStringLiteral("点击【成绩】按钮返回列表<br>题目最后完成时间：<br><br>第1题：1+1= <input "
                                         "name=answer1 tag=2 value=2>(√)\r\n")));
    const RecordSet set = load();
    ASSERT_EQ(set.records.size(), 1u);
    EXPECT_EQ(set.records[0].date, QDate(2025, 12, 30));
    EXPECT_EQ(set.records[0].seconds, -1);
    EXPECT_EQ(set.records[0].questions, 1);
}

TEST_F(RecordReading, TheIndexIsUsedAndFollowsTheFolder) {
    markPage({{QStringLiteral("7+8="), QStringLiteral("15")}}, {QStringLiteral("14")}, 10, 1);
    markPage({{QStringLiteral("9+9="), QStringLiteral("18")}}, {QStringLiteral("18")}, 11, 2);
    const RecordSet first = load();
    // The first load parses both files and writes the index file beside the history folder.
    EXPECT_EQ(first.readFromFiles, 2);
    ASSERT_TRUE(QFile::exists(dir.filePath(kIndexFile)));

    const RecordSet again = load();
    // A second load with the folder unchanged takes every record from the index and opens no file.
    EXPECT_EQ(again.readFromFiles, 0);
    EXPECT_EQ(again.records, first.records);

    // A new record is read, a deleted one is gone, the others come from the index.
    markPage({{QStringLiteral("6×7="), QStringLiteral("42")}}, {QStringLiteral("42")}, 12, 3);
    // The file of the first record read is deleted. The next load has to drop that record and
    // parse only the newly marked page.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("history/") + first.records[0].fileName)));
    const RecordSet changed = load();
    // Only the new page is parsed. The surviving older record still comes from the index, and it
    // now stands first.
    EXPECT_EQ(changed.readFromFiles, 1);
    ASSERT_EQ(changed.records.size(), 2u);
    EXPECT_EQ(changed.records[0], first.records[1]);

    // A record overwritten under the same name is read again.
    const QString name = changed.records[1].fileName;
    // The same file name now holds other content: two questions, one of them wrong. The index
    // entry must be recognised as stale and the file parsed again.
    writeFile(QStringLiteral("history/") + name,
              gbk::encode(QStringLiteral("点击【成绩】按钮返回列表<br>题目最后完成时间：2026/3/5  8:00:00<br><br>"
                                         "第1题：5+5= <input name=answer1 tag=10>(×，正确答案：10)<br>第2题：1+2= "
                                         "<input name=answer2 tag=3>(√)\r\n")));
    const RecordSet rewritten = load();
    EXPECT_EQ(rewritten.readFromFiles, 1);
    EXPECT_EQ(rewritten.records[1].questions, 2);
    EXPECT_EQ(rewritten.records[1].wrong, 1);

    // A damaged index is rebuilt from the files, with the same result.
    writeFile(kIndexFile, "tallyfern-record-index 1\nbroken\tline\n\x01\x02");
    const RecordSet rebuilt = load();
    EXPECT_EQ(rebuilt.readFromFiles, 2);
    EXPECT_EQ(rebuilt.records, rewritten.records);
    EXPECT_EQ(load().readFromFiles, 0);
}

// A node may have an empty parent, and "__" inside a caption stays part of the node. A score above
// 100, month 13, or any suffix after ".htm" makes the name unparseable.
TEST(RecordNames, NameParts) {
    const struct {
        const char16_t* name;
        bool ok;
        const char16_t* parent;
        const char16_t* node;
        int score;
    } cases[] = {
        {u"3月5日__加法__10以内加法__100__52337.htm", true, u"加法", u"10以内加法", 100},
        {u"12月31日____口算__0__1.htm", true, u"", u"口算", 0},           // a node without a parent
        {u"3月5日__分数__a__b__90__11.htm", true, u"分数", u"a__b", 90},  // "__" in a caption
        {u"notes.htm", false, u"", u"", 0},
        {u"3月5日__加法__10以内加法__130__1.htm", false, u"", u"", 0},
        {u"13月5日__加法__10以内加法__100__1.htm", false, u"", u"", 0},
        {u"3月5日__加法__10以内加法__100__1.htm.tmp", false, u"", u"", 0},
    };
    for (const auto& c : cases) {
        const auto n = parseRecordName(QString::fromUtf16(c.name));
        // ASSERT rather than EXPECT, because the part checks below dereference n.
        ASSERT_EQ(n.has_value(), c.ok) << QString::fromUtf16(c.name).toStdString();
        if (!n) continue;
        EXPECT_EQ(n->parentText, QString::fromUtf16(c.parent));
        EXPECT_EQ(n->nodeText, QString::fromUtf16(c.node));
        EXPECT_EQ(n->score, c.score);
    }
}

// factOf strips markup, entities and every kind of blank, and maps *, /, − and the full-width
// signs to ×, ÷, -, + and =. It gives an empty string for operands beyond the recall range, for
// division with a remainder, for questions not ending in "=", for decimals and for word problems.
TEST(RecordFacts, OnlyBasicFactsCount) {
    const struct {
        const char16_t* question;
        const char16_t* fact;
    } cases[] = {
        {u"7+8=", u"7+8"},
        {u" 13 - 6 = ", u"13-6"},
        {u"6×7=", u"6×7"},
        {u"56÷8=", u"56÷8"},
        {u"<b>6</b>&nbsp;×&nbsp;7=", u"6×7"},
        {u"20−13=", u"20-13"},
        {u"8*7=", u"8×7"},
        {u"12/3=", u"12÷3"},
        {u"5＋4＝", u"5+4"},
        {u"9\u3000-\u00a04=", u"9-4"},  // ideographic and non-breaking blanks
        {u"345+678=", u""},  // beyond the facts learnt by heart
        {u"11×12=", u""},
        {u"57÷8=", u""},  // not exact
        {u"3+5<", u""},   // an inequality
        {u"0.3+0.5=", u""},
        {u"小明有7个苹果", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(factOf(QString::fromUtf16(c.question)), QString::fromUtf16(c.fact))
            << QString::fromUtf16(c.question).toStdString();
}

}  // namespace
}  // namespace tf::progress
