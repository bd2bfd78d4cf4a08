// SPDX-License-Identifier: GPL-3.0-or-later
// The grade files "1.txt" .. "6.txt" of the program folder: one textbook unit per line, kept by
// hand by a teacher or parent. They are read afresh on every click of the tab "同步教学".
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace tf {
class ProgramFolder;
}

namespace tf::topics {

// A unit line: its number is the line's index + 1, empty lines counted, so a unit keeps its
// number (and its lesson file) when an empty line before it is removed or added elsewhere.
struct GradeUnit {
    int number;
    QString caption;
};

// Node keys carry the line number in three digits: lines past this one are left out.
inline constexpr int kMaxGradeLines = 999;

// "1.txt" for grade 1 …
QString gradeFileName(int grade);

// A list edited by hand may come back from a modern editor as UTF-8; the program's own files
// are GBK. Text that reads as valid UTF-8 (with or without a byte-order mark) is taken as UTF-8,
// anything else as GBK.
QString decodeHandEditedText(const QByteArray& bytes);

// The units of a grade file's text. Lines end at CR LF; a lone LF (a file saved on another
// system) ends a line too. Empty lines give no unit but use up their number.
std::vector<GradeUnit> gradeUnits(const QString& text);

// The units of the grade's file; none when the file is missing.
std::vector<GradeUnit> readGradeUnits(const ProgramFolder& folder, int grade);

}  // namespace tf::topics
