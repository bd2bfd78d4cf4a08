// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/time/time_puzzles.h"

#include "page/builtin_texts.h"
#include "page/page_format.h"

namespace tf::topics {

TimePuzzleText splitTimePuzzles(const QString& text) {
    const QString mark = QStringLiteral("答案=");
    const qsizetype at = text.indexOf(mark);
    if (at < 0) return {text, QString()};
    return {text.left(at), text.mid(at + mark.size())};
}

TimePuzzleText builtinTimePuzzles() { return splitTimePuzzles(builtinText(9)); }

QString timePuzzlePage(const QString& text) {
    QString puzzles = splitTimePuzzles(text).puzzles;
    // Puzzle texts sometimes carry the slip 年纪 for 年级; the page always shows the right word.
    puzzles.replace(QStringLiteral("年纪"), QStringLiteral("年级"));
    puzzles.replace(QStringLiteral("\r\n"), QStringLiteral("<br><br>"));
    return puzzles + page::viewAnswerBlockWide();
}

QString timePuzzlePage() { return timePuzzlePage(builtinText(9)); }

}  // namespace tf::topics
