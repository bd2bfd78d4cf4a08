// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/time/time_puzzle_rule.h"

#include "marking/marking_run.h"
#include "page/page_document.h"
#include "platform/number_text.h"
#include "topics/time/time_puzzles.h"

namespace tf::topics {

// HTML would collapse runs of blanks, so each becomes &nbsp;. Only CR LF pairs become breaks; a
// lone LF stays unchanged.
QString timePuzzleAnswerHtml(const QString& answers, int seconds) {
    QString html = answers;
    html.replace(u' ', QStringLiteral("&nbsp;"));
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    return QStringLiteral("<h2>") + html + QStringLiteral("</h2><br>思考用时") + numText(seconds) +
           QStringLiteral("秒！");
}

void timePuzzleRule(MarkingRun& run) {
    // The answers are split from `Text9` afresh on each press. Without "答案=" they are empty and
    // only the thinking time shows.
    run.page.insertHtmlAfter(QStringLiteral("finish"),
                             timePuzzleAnswerHtml(builtinTimePuzzles().answers, run.elapsedSeconds));
}

}  // namespace tf::topics
