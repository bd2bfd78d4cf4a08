// SPDX-License-Identifier: GPL-3.0-or-later
// `tallyfern-cli worksheet`: a printable worksheet of one topic as a PDF file, without a window
// (a teacher prints a class set).
#pragma once

#include <QStringList>
#include <QTextStream>

namespace tf::cli {

inline constexpr const char* kWorksheetUsage =
    "usage: tallyfern-cli worksheet TAG --tab CAPTION [--count 10|20|50] [--pages N] [--seed S]\n"
    "                               [--mode normal|vertical|max] [--key KEY] --pdf FILE\n";

// The arguments after "worksheet". Exit codes: 0 written, 1 the topic has no answer boxes or the
// file cannot be written, 2 wrong arguments or no such tab or node.
int runWorksheet(const QStringList& args, const QString& programFolder, QTextStream& out, QTextStream& err);

}  // namespace tf::cli
