// SPDX-License-Identifier: GPL-3.0-or-later
// Medals and practice records: the medal table, the record of every marked page in the
// "history" folder, and the records page a parent reviews them on.
#pragma once

#include <QDate>
#include <QString>

namespace tf {
class SettingsStore;
struct Platform;

enum class Heading { Plain, Bold };

inline const QString kHistoryFolder = QStringLiteral("history");

// The medal table: heading, then the count and one row per medal when there are any.
QString medalSummary(const SettingsStore& settings, int medalCount, Heading heading);

// Keeps a copy of the marked page in the "history" folder. A failed write is reported to the
// user; an earlier record of the same name stays as it was.
// `bodyHtml` is the marked page as the body holds it.
void writePracticeRecord(Platform& platform, const QString& bodyHtml, const QString& parentText,
                         const QString& nodeText, int pageScore);

// The record's file name: "3月5日__加法__10以内加法__100__52337.htm". Characters a file name
// cannot hold are replaced in the node texts.
QString recordFileName(const QDate& date, const QString& parentText, const QString& nodeText, int pageScore, int r1,
                       int r2);
// The marked page without its submit button (the first "<input class=button ...>", any case).
QString withoutSubmitButton(const QString& content);

// How a record is listed: its name without ".htm", cut before the last "__" (the random part),
// followed by "分". A name without "__" was not written by the program: it is listed by its name
// without ".htm" alone, claiming no score.
QString recordLabel(const QString& fileName);

}  // namespace tf
