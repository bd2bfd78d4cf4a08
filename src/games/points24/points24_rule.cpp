// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/points24/points24_rule.h"

#include "games/points24/expression_check.h"
#include "marking/marking_rules.h"
#include "marking/marking_run.h"
#include "page/page_document.h"

namespace tf::games {

void twentyFourGameRule(MarkingRun& run) {
    twentyFourRule(run);
    PageDocument& page = run.page;
    // Boxes are visited as answer1, answer2, ... until the first missing number, and a box holding
    // only blanks is skipped, so it gets no mark at all.
    for (int n = 1;; ++n) {
        const QString box = QStringLiteral("answer") + QString::number(n);
        if (!page.exists(box)) break;
        const QString typed = page.value(box);
        if (typed.trimmed().isEmpty()) continue;
        page.insertTextAfter(box, makes24(typed, run.hand) ? kMarkRight : QStringLiteral("(×)"));
    }
}

}  // namespace tf::games
