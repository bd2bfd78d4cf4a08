// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/memory_rule.h"

#include "games/typed_text.h"
#include "marking/marking_run.h"
#include "page/page_document.h"
#include "platform/number_text.h"

namespace tf::games {
namespace {

// "10 2 3 4" and "10，2，3，4" hold the same cards as "10234".
QString cardDigits(const QString& typed) {
    // Full-width forms become ASCII first, so a full-width comma turns into ',' before the
    // removals below.
    QString out = withoutInputMethodForms(typed);
    out.remove(u',');
    out.remove(u'、');
    out.remove(u'，');
    return out;
}

}  // namespace

void memoryGameRule(MarkingRun& run) {
    PageDocument& page = run.page;
    const QString box = QStringLiteral("answer");
    const QString expected = page.tag(box);
    // Written before the box is checked, so the right answer and the time show even on a page
    // without the box.
    page.insertHtmlAfter(QStringLiteral("finish"), QStringLiteral("<br>正确答案:<br>") + expected +
                                                        QStringLiteral("，用时") + numText(run.elapsedSeconds) +
                                                        QStringLiteral("秒！"));
    if (!page.exists(box)) return;
    // An empty tag never counts as right, even when the typed text is empty too.
    const bool right = !expected.isEmpty() && cardDigits(page.value(box)) == expected;
    page.insertTextAfter(box, right ? kMarkRight : QStringLiteral("(×)"));
}

}  // namespace tf::games
