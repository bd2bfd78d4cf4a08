// SPDX-License-Identifier: GPL-3.0-or-later
// What the progress window needs of one practice record: when it was finished, which topic,
// the score, the thinking time and, per question, whether it was right. Read from the record's
// file name and from the marked page it holds.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>
#include <optional>
#include <vector>

namespace tf::progress {

// One basic fact ("7+8", "13-6", "6×7", "56÷8") asked on a page, and whether it was answered right.
struct FactAttempt {
    QString fact;
    bool right = false;
    bool operator==(const FactAttempt&) const = default;
};

struct RecordSummary {
    QString fileName;
    QDate date;
    QTime time;  // invalid when the record does not say
    QString parentText;
    QString nodeText;
    int score = 0;
    int seconds = -1;   // thinking time; -1 when the page shows none
    int questions = 0;  // marked questions
    int wrong = 0;      // of those, marked wrong
    std::vector<FactAttempt> facts;
    bool operator==(const RecordSummary&) const = default;
};

// The parts of a record's file name "3月5日__加法__10以内加法__100__52337.htm".
struct RecordName {
    int month = 0;
    int day = 0;
    QString parentText;
    QString nodeText;
    int score = 0;
};
// Empty for a name the program does not write (a foreign file).
std::optional<RecordName> parseRecordName(const QString& fileName);

enum class RecordProblem { None, Foreign, Damaged };

struct ReadRecord {
    RecordProblem problem = RecordProblem::None;
    RecordSummary summary;  // meaningful when problem is None
};

// Reads a record from its name and GBK bytes. `today` places records whose content has lost its
// date: the record's month and day in the latest year not after today.
ReadRecord readRecord(const QString& fileName, const QByteArray& bytes, const QDate& today);

// "7+8" from a question text "7+8=" (blanks and tags ignored); empty for any other question.
QString factOf(const QString& questionText);

}  // namespace tf::progress
