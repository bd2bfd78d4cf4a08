// SPDX-License-Identifier: GPL-3.0-or-later
#include "mistakes/mistake_book.h"

#include "mistakes/mistake_store.h"
#include "mistakes/schedule.h"
#include "platform/clock.h"
#include "platform/prompts.h"

#include <algorithm>
#include <unordered_map>

namespace tf::mistakes {
namespace {

const QString kGoesOn = QStringLiteral("练习照常进行，只是做错的题这次不会记进错题本。");
const QString kNotSaved = QStringLiteral("错题本没有保存成功，请检查磁盘是否已满。");

}  // namespace

// The store, clock and prompts are held by reference and must outlive the book.
MistakeBook::MistakeBook(MistakeStore& store, const Clock& clock, Prompts& prompts)
    : store_(store), clock_(clock), prompts_(prompts) {}

QDate MistakeBook::today() const { return clock_.currentDate(); }

// The store is opened once per run and the result cached in opened_. A failed open is reported
// through giveUp and is not retried on later calls.
bool MistakeBook::available() {
    if (!opened_) {
        QString problem;
        opened_ = store_.open(&problem);
        if (!*opened_) giveUp(problem);
    }
    return *opened_;
}

// Sets opened_ to false, which makes available() false for the rest of the run, after a failed
// open or a failed write alike. It keeps the reason plus kGoesOn for problem() and shows it once.
void MistakeBook::giveUp(const QString& problem) {
    opened_ = false;
    problem_ = problem + kGoesOn;
    prompts_.message(problem_);
}

// An empty list counts as written and never reaches the store.
bool MistakeBook::write(std::vector<Mistake>& changed) {
    if (changed.empty()) return true;
    if (store_.save(changed)) return true;
    // What was saved before stays; a book that cannot be written is not tried again this run,
    // so the child is not interrupted on every page.
    giveUp(kNotSaved);
    return false;
}

// Reads the store once and gathers every wrong answer into changed, so the page costs at most one
// save.
void MistakeBook::keep(const std::vector<Mistake>& wrong) {
    if (wrong.empty() || !available()) return;
    std::vector<Mistake> entries = store_.all();
    std::vector<Mistake> changed;
    for (const Mistake& w : wrong) {
        // The same question twice on one page, or already in the book: one entry.
        auto pending = std::find_if(changed.begin(), changed.end(), [&](const Mistake& c) { return c.sameQuestion(w); });
        // A question already pending from this page is scheduled again with the later answer
        // rather than added twice.
        if (pending != changed.end()) {
            scheduleMiss(*pending, today(), w.childAnswer);
            continue;
        }
        // Only entries still in the book match, so a learnt question missed again becomes a new
        // entry.
        auto kept = std::find_if(entries.begin(), entries.end(),
                                 [&](const Mistake& e) { return e.inBook() && e.sameQuestion(w); });
        Mistake m = kept != entries.end() ? *kept : w;
        if (kept == entries.end()) {
            // Clearing the id makes the store give the entry a new one. The dates are cleared
            // before scheduleMiss, so nothing carried in the passed Mistake remains.
            m.id = 0;
            m.missedOn = QDate();
            m.learntOn = QDate();
        }
        scheduleMiss(m, today(), w.childAnswer);
        changed.push_back(m);
    }
    write(changed);
}

// Skips ids the store lacks and entries already learnt. A right answer goes to scheduleRight, and
// a wrong one to scheduleMiss with what was typed.
void MistakeBook::reviewed(const std::vector<ReviewResult>& results) {
    if (results.empty() || !available()) return;
    std::unordered_map<qint64, Mistake> byId;
    for (const Mistake& m : store_.all()) byId.emplace(m.id, m);
    std::vector<Mistake> changed;
    for (const ReviewResult& r : results) {
        auto it = byId.find(r.id);
        if (it == byId.end() || !it->second.inBook()) continue;
        Mistake& m = it->second;
        if (r.right)
            scheduleRight(m, today());
        else
            scheduleMiss(m, today(), r.childAnswer);
        changed.push_back(m);
    }
    write(changed);
}

// Counts learnt entries and entries in the book, and collects those with dueOn on or before today.
// dueCount is taken before the cut to limit, so the page can say how many are due in all.
MistakeBook::Summary MistakeBook::summary(int limit) {
    Summary s;
    if (!available()) return s;
    for (const Mistake& m : store_.all()) {
        if (!m.inBook()) {
            ++s.learntCount;
            continue;
        }
        ++s.size;
        if (m.dueOn <= today()) s.due.push_back(m);
    }
    s.dueCount = static_cast<int>(s.due.size());
    // The stable sort puts the earliest due date first; ties keep the store's oldest-first order.
    std::stable_sort(s.due.begin(), s.due.end(), [](const Mistake& a, const Mistake& b) { return a.dueOn < b.dueOn; });
    // With limit 0 only the counts remain, which is how dueCount(), learntCount() and size() use
    // it. A negative limit keeps every due entry.
    if (limit >= 0 && s.due.size() > static_cast<std::size_t>(limit)) s.due.resize(static_cast<std::size_t>(limit));
    return s;
}

std::vector<BookSizeOnDay> MistakeBook::bookSizePerDay(const QDate& from, const QDate& to) {
    if (!available()) return {};
    return mistakes::bookSizePerDay(store_.all(), from, to);
}

std::vector<BookSizeOnDay> bookSizePerDay(const std::vector<Mistake>& entries, const QDate& from, const QDate& to) {
    std::vector<BookSizeOnDay> out;
    // An invalid date at either end gives an empty result, and so does a from later than to.
    if (!from.isValid() || !to.isValid()) return out;
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        // In the book at the end of the day: kept by then, and not yet learnt by then.
        const auto size = std::count_if(entries.begin(), entries.end(), [&](const Mistake& m) {
            // For example, an entry missed on the 3rd and learnt on the 5th is counted on the 3rd
            // and 4th but not the 5th. An entry without a valid missedOn is never counted.
            return m.missedOn.isValid() && m.missedOn <= day && (m.learntOn.isNull() || m.learntOn > day);
        });
        out.push_back({day, static_cast<int>(size)});
    }
    return out;
}

}  // namespace tf::mistakes
