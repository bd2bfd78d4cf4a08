// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/fractions/fraction_rule.h"

#include "marking/marking_run.h"
#include "marking/selection.h"
#include "page/page_document.h"
#include "platform/number_text.h"

#include <optional>

namespace tf::topics {
namespace {

QString numbered(const char* stem, int n) { return QString::fromLatin1(stem) + QString::number(n); }

// A positive whole number written plainly (no sign, no leading zero, no blank); anything else is
// not read as a number, so "03" or "3.0" stay plain wrong answers.
std::optional<long long> plainPositive(const QString& text) {
    if (text.isEmpty() || text.size() > 9 || text.front() == u'0') return std::nullopt;
    long long v = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

// The questions of the shown page, counted by their boxes: a page built before the question count
// was changed in the options is still marked out of 100.
int fractionQuestionsOnPage(const MarkingRun& run) {
    int n = 0;
    while (run.page.exists(numbered("answerup", n + 1))) ++n;
    return n;
}

}  // namespace

bool isFractionDrillNode(const Selection& s) { return s.keyStarts(QStringLiteral("q50")) && s.keyLength() == 5; }

QString fractionVerdict(const QString& givenUp, const QString& givenDown, const QString& expectedUp,
                        const QString& expectedDown) {
    if (answerMatches(givenUp, expectedUp) && answerMatches(givenDown, expectedDown)) return kMarkRight;
    const QString answer = expectedUp + u'/' + expectedDown;
    const auto gu = plainPositive(givenUp);
    const auto gd = plainPositive(givenDown);
    const auto eu = plainPositive(expectedUp);
    const auto ed = plainPositive(expectedDown);
    // The same value in larger terms (6/8 for 3/4): the sum is right, the reduction is missing.
    if (gu && gd && eu && ed && *gu * *ed == *gd * *eu)
        return QStringLiteral("(×，结果要约分，正确答案：") + answer + u')';
    return wrongMark(answer);
}

void fractionRule(MarkingRun& run) {
    PageDocument& page = run.page;
    const int questions = fractionQuestionsOnPage(run);
    run.questionPoints = questions > 0 ? roundHalfEven(100.0 / questions) : 0;
    for (int n = 1; n <= questions; ++n) {
        const QString up = numbered("answerup", n);
        const QString down = numbered("answerdown", n);
        const QString cell = numbered("fenshupl", n);
        if (!page.exists(down)) continue;
        const QString verdict = fractionVerdict(page.value(up), page.value(down), page.tag(up), page.tag(down));
        if (verdict == kMarkRight) run.pageScore += run.questionPoints;
        // The verdict is text, never markup; it replaces the cell's filler.
        if (!page.setInnerHtml(cell, verdict.toHtmlEscaped())) page.insertTextAfter(down, verdict);
    }
    run.scoreLine = true;
}

}  // namespace tf::topics
