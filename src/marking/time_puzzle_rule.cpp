// SPDX-License-Identifier: GPL-3.0-or-later
#include "marking/time_puzzle_rule.h"

#include "app/form1.h"
#include "exercises/time_puzzles.h"
#include "platform/number_text.h"

namespace tf {

// Blanks become &nbsp; and each "\r\n" becomes <br>, so the layout of the answers survives in
// HTML. For example, "1 2\r\n3" becomes "<h2>1&nbsp;2<br>3</h2>", followed by the thinking time in
// seconds.
QString timePuzzleAnswerHtml(const QString& answers, int seconds) {
    QString html = answers;
    html.replace(u' ', QStringLiteral("&nbsp;"));
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    return QStringLiteral("<h2>") + html + QStringLiteral("</h2><br>思考用时") + numText(seconds) +
           QStringLiteral("秒！");
}

// The answers and the form's elapsed seconds are written right after the element "finish".
void applyTimePuzzleRule(Form1& form) {
    form.page.insertHtmlAfter(QStringLiteral("finish"),
                              timePuzzleAnswerHtml(exercises::builtinTimePuzzles().answers, form.elapsedSeconds));
}

}  // namespace tf
