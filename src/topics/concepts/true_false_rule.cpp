// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/concepts/true_false_rule.h"

#include "marking/marking_run.h"
#include "page/page_document.h"
#include "platform/number_text.h"

namespace tf::topics {
namespace {

QString box(int n) { return QStringLiteral("answer") + QString::number(n); }

}  // namespace

QString trueFalseAnswer(const QString& typed) {
    if (typed == QStringLiteral("√")) return QStringLiteral("对");
    if (typed == QStringLiteral("×")) return QStringLiteral("错");
    return typed;
}

bool isTrueFalseSet(const Selection& s) { return s.parentKey == QStringLiteral("q66878"); }

void trueFalseRule(MarkingRun& run) {
    PageDocument& page = run.page;
    // The sets are stored pages: they have as many statements as they have, whatever the
    // question count of the options is.
    int statements = 0;
    while (page.exists(box(statements + 1))) ++statements;
    run.questionPoints = statements > 0 ? roundHalfEven(100.0 / statements) : 0;
    for (int n = 1; n <= statements; ++n) {
        const QString expected = page.tag(box(n));
        if (answerMatches(trueFalseAnswer(page.value(box(n))), expected)) {
            page.insertTextAfter(box(n), kMarkRight);
            run.pageScore += run.questionPoints;
        } else {
            page.insertTextAfter(box(n), wrongMark(expected));
        }
    }
    run.scoreLine = true;
}

}  // namespace tf::topics
