// SPDX-License-Identifier: GPL-3.0-or-later
// The book's schedule on virtual days, and what happens when its store fails.
#include "mistakes/mistake_book.h"
#include "mistakes/mistake_store.h"
#include "platform/headless/fixed_clock.h"
#include "app/headless/scripted_prompts.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tf::mistakes {
namespace {

const QDate kDay0{2026, 3, 2};

Mistake question(const QString& text, const QString& expected = QStringLiteral("56")) {
    Mistake m;
    m.topic = QStringLiteral("乘法/表内乘法");
    m.topicKey = QStringLiteral("q21");
    m.before = text;
    m.expected = expected;
    m.childAnswer = QStringLiteral("54");
    return m;
}

class Book : public ::testing::Test {
protected:
    void onDay(int day) { clock.date = kDay0.addDays(day); }
    // Whether the one question of the book is due today.
    bool dueToday() { return book.dueCount() == 1; }
    void answer(bool right) {
        const auto due = book.due(10);
        ASSERT_EQ(due.size(), 1u);
        book.reviewed({{due[0].id, right, right ? QStringLiteral("56") : QStringLiteral("58")}});
    }

    headless::FixedClock clock;
    headless::ScriptedPrompts prompts;
    MemoryMistakeStore store;
    MistakeBook book{store, clock, prompts};
};

TEST_F(Book, AMissComesBackAfterOneThenThreeThenSevenDaysAndIsLearntAfterThreeRightReviews) {
    onDay(0);
    book.keep({question(QStringLiteral("7×8="))});
    // Each row: a day, whether the question is due then, and the answer given when it is.
    const struct {
        int day;
        bool due;
        bool right;
    } walk[] = {
        {0, false, false}, {1, true, true},   {2, false, false}, {3, false, false}, {4, true, true},
        {10, false, false}, {11, true, false},  // wrong on its third review: back to one day
        {12, true, true},  {14, false, false}, {15, true, true}, {21, false, false}, {22, true, true},
    };
    for (const auto& step : walk) {
        onDay(step.day);
        ASSERT_EQ(dueToday(), step.due) << "day " << step.day;
        if (step.due) answer(step.right);
    }
    EXPECT_EQ(book.size(), 0);
    EXPECT_EQ(book.learntCount(), 1);
    onDay(40);
    EXPECT_EQ(book.dueCount(), 0);
    EXPECT_EQ(store.entries[0].learntOn, kDay0.addDays(22));
    EXPECT_EQ(store.entries[0].childAnswer, QStringLiteral("58"));  // the last wrong answer
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(Book, AQuestionMissedAgainIsOneEntryThatStartsAgainAndALearntOneIsKeptAfresh) {
    onDay(0);
    book.keep({question(QStringLiteral("7×8=")), question(QStringLiteral("7×8=")), question(QStringLiteral("6×9="), QStringLiteral("54"))});
    EXPECT_EQ(book.size(), 2);
    onDay(1);
    book.reviewed({{store.entries[0].id, true, QStringLiteral("56")}});  // 6×9 is not answered: it stays due
    EXPECT_EQ(book.dueCount(), 1);
    onDay(2);
    book.keep({question(QStringLiteral("7×8="))});  // missed on an ordinary page: tomorrow again
    onDay(3);
    EXPECT_EQ(book.dueCount(), 2);
    EXPECT_EQ(book.size(), 2);

    // A learnt question missed later is a new entry, so the book's history stays true.
    store.entries[0].learntOn = kDay0.addDays(3);
    book.keep({question(QStringLiteral("7×8="))});
    EXPECT_EQ(store.entries.size(), 3u);
    EXPECT_EQ(book.size(), 2);
}

TEST_F(Book, DueQuestionsComeLongestWaitingFirstUpToTheLimit) {
    onDay(0);
    book.keep({question(QStringLiteral("a"))});
    onDay(1);
    book.keep({question(QStringLiteral("b")), question(QStringLiteral("c"))});
    onDay(5);
    const auto due = book.due(2);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].before, QStringLiteral("a"));
    EXPECT_EQ(due[1].before, QStringLiteral("b"));
    EXPECT_EQ(book.dueCount(), 3);
}

TEST_F(Book, SizePerDayCountsWhatWasInTheBookAtTheEndOfEachDay) {
    Mistake a = question(QStringLiteral("a"));
    a.missedOn = kDay0;
    a.learntOn = kDay0.addDays(2);
    Mistake b = question(QStringLiteral("b"));
    b.missedOn = kDay0.addDays(1);
    const auto sizes = bookSizePerDay({a, b}, kDay0.addDays(-1), kDay0.addDays(3));
    std::vector<int> got;
    for (const BookSizeOnDay& d : sizes) got.push_back(d.size);
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 1, 1}));
    EXPECT_EQ(sizes.front().day, kDay0.addDays(-1));
    EXPECT_TRUE(bookSizePerDay({a}, kDay0, kDay0.addDays(-1)).empty());
}

TEST_F(Book, AStoreThatCannotOpenIsReportedOnceAndPracticeGoesOnWithoutIt) {
    store.openProblem = QStringLiteral("错题本的文件已经损坏，读不出来（x）。");
    book.keep({question(QStringLiteral("7×8="))});
    book.keep({question(QStringLiteral("7×8="))});
    EXPECT_FALSE(book.available());
    EXPECT_EQ(book.dueCount(), 0);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].startsWith(store.openProblem));
    EXPECT_TRUE(prompts.messages[0].contains(QStringLiteral("练习照常进行")));
    EXPECT_EQ(book.problem(), prompts.messages[0]);
}

TEST_F(Book, AFailedWriteKeepsWhatWasSavedAndStopsTheBookForTheRun) {
    onDay(0);
    book.keep({question(QStringLiteral("a"))});
    store.failWrites = true;
    book.keep({question(QStringLiteral("b")), question(QStringLiteral("c"))});
    EXPECT_EQ(store.entries.size(), 1u);  // all of the page or none of it
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains(QStringLiteral("没有保存成功")));
    store.failWrites = false;
    book.keep({question(QStringLiteral("d"))});  // not tried again this run
    EXPECT_EQ(store.entries.size(), 1u);
    EXPECT_EQ(prompts.messages.size(), 1);
}

}  // namespace
}  // namespace tf::mistakes
