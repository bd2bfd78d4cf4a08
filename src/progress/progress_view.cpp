// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progress_view.h"

#include "catalogue/tabs.h"
#include "catalogue/topic_tree.h"
#include "dispatch/registry.h"

#include <QMap>
#include <algorithm>

namespace tf::progress {
namespace {

// Joins a topic's two texts into the key that TopicTabs, topicOf and Filter::topic share: parent
// "加法" and node "10以内加法" give "加法/10以内加法", and a node with no parent gives "/" followed by its own
// text.
QString topicKey(const QString& parentText, const QString& nodeText) { return parentText + u'/' + nodeText; }

// A record passes when each non-empty part of the filter matches it, so an empty filter passes
// every record.
bool chosen(const RecordSummary& r, const QString& tab, const Filter& filter) {
    if (!filter.tab.isEmpty() && tab != filter.tab) return false;
    return filter.topic.isEmpty() || topicOf(r) == filter.topic;
}

void addUnique(QStringList& list, const QString& s) {
    if (!list.contains(s)) list << s;
}

}  // namespace

// Builds each tab's tree and files every node under its parent's text and its own, so tabOf can
// answer from the key alone.
TopicTabs::TopicTabs(const dispatch::Tables& tables, const ProgramFolder* folder) {
    for (const auto& info : catalogue::kTabs) {
        catalogue::TopicTree tree;
        dispatch::buildTabTree(tables, info.id, tree, folder);
        const QString caption = QString::fromUtf16(info.caption);
        for (const catalogue::TopicNode& n : tree.nodes()) {
            const catalogue::TopicNode* parent = tree.parentOf(n);
            add(parent ? parent->text : QString(), n.text, caption);
        }
    }
}

void TopicTabs::add(const QString& parentText, const QString& nodeText, const QString& tabCaption) {
    // The first tab holding a topic keeps it: the same two texts on two tabs are rare and the
    // earlier tab is where a child meets them first.
    const QString key = topicKey(parentText, nodeText);
    if (!tabs_.contains(key)) tabs_.insert(key, tabCaption);
}

// A key that no tab added, such as a topic found in no tree, maps to kOtherTab.
QString TopicTabs::tabOf(const QString& parentText, const QString& nodeText) const {
    return tabs_.value(topicKey(parentText, nodeText), kOtherTab);
}

QString topicOf(const RecordSummary& r) { return topicKey(r.parentText, r.nodeText); }

ProgressView buildView(const std::vector<RecordSummary>& records, const TopicTabs& tabs, const Filter& filter,
                       const QDate& today, int days) {
    ProgressView v;
    // A range below one day becomes one day, just today; with days 7 and today 10 March, first is
    // 4 March.
    days = std::max(days, 1);
    v.first = today.addDays(-(days - 1));
    v.days.resize(static_cast<std::size_t>(days));
    for (int i = 0; i < days; ++i) v.days[static_cast<std::size_t>(i)].day = v.first.addDays(i);

    struct DayTotals {
        long long scoreSum = 0;
        long long timedSeconds = 0;
        long long timedQuestions = 0;
    };
    std::vector<DayTotals> totals(v.days.size());
    QHash<QString, FactRow> facts;
    struct TopicTotals {
        QString tab;
        int pages = 0;
        long long scoreSum = 0;
        QDate last;
        bool hasFacts = false;
    };
    QMap<QString, TopicTotals> topics;

    for (const RecordSummary& r : records) {
        // Records outside the range are dropped before anything is counted, and this check also
        // keeps the day index below within 0..days-1.
        if (r.date < v.first || r.date > today) continue;
        const QString tab = tabs.tabOf(r.parentText, r.nodeText);
        // The filter lists are gathered before filtering, so choosing a tab or topic does not hide
        // the other choices; topics are listed only for the chosen tab.
        addUnique(v.tabsSeen, tab);
        if (!filter.tab.isEmpty() && tab == filter.tab) addUnique(v.topicsSeen, topicOf(r));
        if (!chosen(r, tab, filter)) continue;

        const auto i = static_cast<std::size_t>(v.first.daysTo(r.date));
        DayPoint& d = v.days[i];
        ++d.pages;
        d.questions += r.questions;
        totals[i].scoreSum += r.score;
        // A page counts toward thinking time only with a known time and marked questions: 120 s
        // over 10 questions, plus an untimed page of 5, gives 12 s per question.
        if (r.seconds >= 0 && r.questions > 0) {
            totals[i].timedSeconds += r.seconds;
            totals[i].timedQuestions += r.questions;
        }
        for (const FactAttempt& f : r.facts) {
            // The row is made on a fact's first attempt, and its text is set each time so that a
            // new row carries it.
            FactRow& row = facts[f.fact];
            row.fact = f.fact;
            ++row.asked;
            if (!f.right) ++row.missed;
        }
        TopicTotals& t = topics[topicOf(r)];
        t.tab = tab;
        ++t.pages;
        t.scoreSum += r.score;
        // A topic's first record replaces the null date, which compares below any valid date.
        t.last = std::max(t.last, r.date);
        if (!r.facts.empty()) t.hasFacts = true;
    }

    for (std::size_t i = 0; i < v.days.size(); ++i) {
        DayPoint& d = v.days[i];
        // Days without pages, or without timed questions, keep 0 for these figures.
        if (d.pages > 0) d.averageScore = double(totals[i].scoreSum) / d.pages;
        if (totals[i].timedQuestions > 0)
            d.secondsPerQuestion = double(totals[i].timedSeconds) / double(totals[i].timedQuestions);
    }

    for (const FactRow& row : facts) v.facts.push_back(row);
    // QHash order is arbitrary, so the order is made total: 3 of 4 missed (0.75) comes before 1 of
    // 2 (0.5); at equal rates 2 of 4 comes before 1 of 2; then the order is by text.
    std::sort(v.facts.begin(), v.facts.end(), [](const FactRow& a, const FactRow& b) {
        if (a.missRate() != b.missRate()) return a.missRate() > b.missRate();
        if (a.missed != b.missed) return a.missed > b.missed;
        return a.fact < b.fact;
    });

    for (auto it = topics.cbegin(); it != topics.cend(); ++it) {
        if (it->hasFacts) continue;  // those pages are shown fact by fact
        // pages is at least 1 for any topic in the map, so the average is defined.
        v.topics.push_back({it->tab, it.key(), it->pages, double(it->scoreSum) / it->pages, it->last});
    }
    // Stable, so topics with equal averages stay in QMap key order.
    std::stable_sort(v.topics.begin(), v.topics.end(),
                     [](const TopicRow& a, const TopicRow& b) { return a.averageScore < b.averageScore; });
    return v;
}

}  // namespace tf::progress
