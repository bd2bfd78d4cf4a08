// SPDX-License-Identifier: GPL-3.0-or-later
// The mistake book: keeps the questions a child got wrong on marked drill pages and brings them
// back on their review days until they are learnt. It reads the day from the clock seam. When its
// store cannot be used the parent is told once, and practice goes on without the book.
#pragma once

#include "mistakes/mistake.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace tf {
class Clock;
class Prompts;
}  // namespace tf

namespace tf::mistakes {

class MistakeStore;

// How many questions were in the book at the end of one day.
struct BookSizeOnDay {
    QDate day;
    int size = 0;
};

// One answered question of the book's page.
struct ReviewResult {
    qint64 id = 0;
    bool right = false;
    QString childAnswer;
};

class MistakeBook {
public:
    MistakeBook(MistakeStore& store, const Clock& clock, Prompts& prompts);

    // Opens the store at the first need. False when the book cannot be used this run; the
    // parent has then been told why (once).
    bool available();
    // Why the book cannot be used, for the page that would have shown it; empty while it can.
    const QString& problem() const { return problem_; }

    // The wrong answers of one marked page, kept in one write. A question already in the book
    // starts its reviews again instead of being kept twice.
    void keep(const std::vector<Mistake>& wrong);
    // The outcome of the book's own page, in one write.
    void reviewed(const std::vector<ReviewResult>& results);

    // What the book's page shows, from one reading of the store: the questions due today or
    // earlier, the longest waiting first, at most `limit` (all when negative), and the counts.
    struct Summary {
        std::vector<Mistake> due;
        int dueCount = 0;
        int learntCount = 0;
        int size = 0;  // questions in the book now
    };
    Summary summary(int limit);
    std::vector<Mistake> due(int limit) { return summary(limit).due; }
    int dueCount() { return summary(0).dueCount; }
    int learntCount() { return summary(0).learntCount; }
    int size() { return summary(0).size; }

    // The book's size at the end of every day from `from` to `to` (both included), for the
    // parent's progress window.
    std::vector<BookSizeOnDay> bookSizePerDay(const QDate& from, const QDate& to);

private:
    QDate today() const;
    bool write(std::vector<Mistake>& changed);
    void giveUp(const QString& problem);

    MistakeStore& store_;
    const Clock& clock_;
    Prompts& prompts_;
    std::optional<bool> opened_;
    QString problem_;
};

// The size of the book on each day, from every entry ever kept.
std::vector<BookSizeOnDay> bookSizePerDay(const std::vector<Mistake>& entries, const QDate& from, const QDate& to);

}  // namespace tf::mistakes
