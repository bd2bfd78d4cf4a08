// SPDX-License-Identifier: GPL-3.0-or-later
// Revealing a stored answer behind the "查看答案" button: puzzles, bank entries and stories carry
// their answer after a mark "答案=", and the page shows only what comes before it.
#pragma once

#include <QString>
#include <optional>

namespace tf {

// Everything after the first "答案=" of an entry, to the end of the entry (a second "答案="
// included); none when the entry has no answer.
std::optional<QString> entryAnswer(const QString& entry);

// "<h2>" + answer + "</h2><br>思考用时" + seconds + "秒！", with every blank of the answer written
// "&nbsp;" and every CR LF "<br>". The answer is taken as HTML, as the banks hold it.
QString answerRevealHtml(const QString& answer, int seconds);

// What a reveal shows for an entry that carries no answer.
QString noAnswerText();

}  // namespace tf
