// SPDX-License-Identifier: GPL-3.0-or-later
// The answers of a lesson's practice questions. A lesson file writes each answer where a reader
// of the file expects it, right behind its question, as
//     <details><summary>看答案</summary>answer</details>
// The page keeps them out of the view: each becomes an empty place "daan" + n whose `tag` holds
// the answer, and the "查看答案" button fills the places in (with the parent's password, like
// every answer of the program).
#pragma once

#include <QString>

namespace tf {
struct MarkingRun;
}

namespace tf::topics {

struct HiddenAnswers {
    QString html;  // the lesson with an empty place for every answer
    int count = 0;
};

HiddenAnswers hideLessonAnswers(const QString& lessonHtml);

// The name of the place of answer n: "daan" + n.
QString answerPlaceName(int n);

// Writes every answer into its place and the thinking time behind "finish". Pressing again
// changes nothing: the answers are already there.
void lessonAnswerRule(MarkingRun& run);

}  // namespace tf::topics
