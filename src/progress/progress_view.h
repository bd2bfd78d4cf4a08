// SPDX-License-Identifier: GPL-3.0-or-later
// The figures the progress window shows, worked out from the practice records: practice per day
// over a range of days, the basic facts (7+8, 13-6, 6×7, 56÷8) by how often they were missed,
// and the other topics by their lowest average scores.
#pragma once

#include "progress/record_set.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <vector>

namespace tf::dispatch {
struct Tables;
}

namespace tf::progress {

// Which tab a record's topic belongs to, found by its two texts in the tabs' trees. Records do
// not name their tab; a topic found in no tree (a bank entry, an older edition's topic) is "其他".
class TopicTabs {
public:
    TopicTabs() = default;
    // Builds every tab's tree once; `folder` for the trees read from list files.
    TopicTabs(const dispatch::Tables& tables, const ProgramFolder* folder);
    void add(const QString& parentText, const QString& nodeText, const QString& tabCaption);
    QString tabOf(const QString& parentText, const QString& nodeText) const;

private:
    QHash<QString, QString> tabs_;  // "parent/node" -> caption
};

inline const QString kOtherTab = QStringLiteral("其他");

struct Filter {
    QString tab;    // caption; empty: every tab
    QString topic;  // "parent/node"; empty: every topic
};

QString topicOf(const RecordSummary& r);  // "parent/node"

struct DayPoint {
    QDate day;
    int pages = 0;
    int questions = 0;
    double averageScore = 0;       // of the day's pages; 0 without pages
    double secondsPerQuestion = 0; // thinking time per marked question; 0 when none is known
};

struct FactRow {
    QString fact;
    int asked = 0;
    int missed = 0;
    double missRate() const { return asked > 0 ? double(missed) / asked : 0; }
};

struct TopicRow {
    QString tab;
    QString topic;  // "parent/node"
    int pages = 0;
    double averageScore = 0;
    QDate last;
};

struct ProgressView {
    QDate first;  // first day of the range
    std::vector<DayPoint> days;
    std::vector<FactRow> facts;    // most missed first
    std::vector<TopicRow> topics;  // lowest average first; topics without facts only
    QStringList tabsSeen;          // tabs with records in the range, for the filter list
    QStringList topicsSeen;        // topics of the chosen tab with records in the range
};

// The view of the `days` days ending with `today`, records chosen by `filter`.
ProgressView buildView(const std::vector<RecordSummary>& records, const TopicTabs& tabs, const Filter& filter,
                       const QDate& today, int days);

}  // namespace tf::progress
