// SPDX-License-Identifier: GPL-3.0-or-later
#include "mistakes/book_page.h"

#include "marking/marking_rules.h"
#include "marking/marking_run.h"
#include "mistakes/question_capture.h"
#include "page/page_format.h"
#include "platform/number_text.h"

namespace tf::mistakes {
namespace {

// Rebuilds question n's boxes in the kind they had when missed, prefilled with the expected
// answers and followed by m.after. The names end in n, so the marking reads them like those on any
// drill page.
QString boxes(const page::PageSettings& s, int n, const Mistake& m) {
    // The stored int is cast to page::BoxSize as it stands; the default in Mistake is 7.
    const auto size = static_cast<page::BoxSize>(m.boxSize);
    const QString num = numText(n);
    switch (m.kind) {
    case BoxKind::Single: return page::answerBox(s, n, m.expected, size) + m.after;
    case BoxKind::Inequality: return page::inequalityPair(s, n, m.between, m.expected) + m.after;
    case BoxKind::TwoBoxes:
        return page::styledBox(s, QStringLiteral("answerleft") + num, m.expected, size) + m.between +
               page::styledBox(s, QStringLiteral("answerright") + num, m.expectedRight, size) + m.after;
    }
    // This is reached only for a kind outside the three cases, which gives no boxes.
    return {};
}

}  // namespace

BookPage buildBookPage(const page::PageSettings& settings, const std::vector<Mistake>& due, int dueCount, int learnt,
                       int inBook) {
    BookPage page;
    QString intro = QStringLiteral("<b>错题本</b><br>");
    // With nothing due, the page has no questions, and ids and units stay empty. The text names
    // the learnt count, then either how many wait in the book or how the book fills.
    if (due.empty()) {
        intro += QStringLiteral("今天没有要复习的题。已经学会了") + numText(learnt) + QStringLiteral("道题。");
        intro += inBook > 0 ? QStringLiteral("错题本里还有") + numText(inBook) + QStringLiteral("道题，到了复习的日子会再出现。")
                            : QStringLiteral("做错的题会记在这里，第二天再拿出来复习。");
        page.html = intro + QStringLiteral("<br><br>");
        return page;
    }
    intro += QStringLiteral("今天要复习") + numText(dueCount) + QStringLiteral("道题，已经学会了") + numText(learnt) +
             QStringLiteral("道题。");
    // This sentence is added when the page holds fewer than are due; for example, 12 due with 10
    // passed gives one naming the 10 on this page.
    if (static_cast<int>(due.size()) < dueCount)
        intro += QStringLiteral("这一页先做其中的") + numText(static_cast<int>(due.size())) + QStringLiteral("道。");
    intro += QStringLiteral("<br><br>");
    // Questions are numbered from 1, and question n uses due[n - 1]. The loop below fills ids and
    // units in the same order, so ids[n - 1] is question n's entry.
    page.html = page::questionPage(intro, static_cast<int>(due.size()), [&](int n) {
        const Mistake& m = due[static_cast<std::size_t>(n - 1)];
        return page::questionBlock(n, m.before, boxes(settings, n, m));
    });
    for (const Mistake& m : due) {
        page.ids.push_back(m.id);
        page.units.push_back(TwoBoxUnits{m.leftUnit, m.rightUnit});
    }
    return page;
}

// Runs the per-question rule, then turns its point total into a percentage of questions right. For
// example, with 10 points each, a score of 70 and 8 questions, right is 7 and 100 * 7 / 8 = 87.5,
// which rounds half-even to 88.
void bookPageRule(MarkingRun& run) {
    perQuestionRule(run);
    const int questions = questionCount(run.page);
    // A page without questions or without points per question keeps the score perQuestionRule
    // gave, which also avoids dividing by zero.
    if (questions == 0 || run.questionPoints == 0) return;
    const int right = run.pageScore / run.questionPoints;
    run.pageScore = roundHalfEven(100.0 * right / questions);
}

}  // namespace tf::mistakes
