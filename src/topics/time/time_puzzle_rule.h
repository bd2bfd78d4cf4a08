// SPDX-License-Identifier: GPL-3.0-or-later
// Revealing the answers of the time-puzzle page ("q78") when its "查看答案" button is pressed.
#pragma once

#include <QString>

namespace tf {
struct MarkingRun;
}

namespace tf::topics {

// "<h2>" + answers + "</h2><br>思考用时" + seconds + "秒！", with every blank of the answers
// written "&nbsp;" and every CR LF "<br>".
QString timePuzzleAnswerHtml(const QString& answers, int seconds);

// Inserts the answers of `Text9` with the page's thinking time behind the button "finish". It
// marks nothing and leaves the page pending and its clock running, so a second press shows the
// answers again with the time then reached. Does nothing when the page has no "finish".
void timePuzzleRule(MarkingRun& run);

}  // namespace tf::topics
