// SPDX-License-Identifier: GPL-3.0-or-later
// The time puzzles of every school year (node "$78"), kept in the built-in text `Text9`. The
// text holds the puzzles, then "答案=" and their answers: the page shows the puzzles only, and
// its "查看答案" button reveals the rest.
#pragma once

#include <QString>

namespace tf::topics {

struct TimePuzzleText {
    QString puzzles;  // up to the first "答案=" (the whole text when it has none)
    QString answers;  // everything after the first "答案=", line breaks as in the text
};

TimePuzzleText splitTimePuzzles(const QString& text);
// `Text9` split as above.
TimePuzzleText builtinTimePuzzles();

// The page of a puzzle text: the puzzles with every "年纪" written "年级" and every CR LF as
// "<br><br>", then the wide "查看答案" button.
QString timePuzzlePage(const QString& text);
QString timePuzzlePage();  // of `Text9`

}  // namespace tf::topics
