// SPDX-License-Identifier: GPL-3.0-or-later
#include "marking/marking_rules.h"

#include "marking/marking_run.h"
#include "marking/two_box_units.h"
#include "page/page_document.h"
#include "platform/number_text.h"

namespace tf {
namespace {

const QString kFinish = QStringLiteral("finish");

QString numbered(const char* stem, int n) { return QString::fromLatin1(stem) + QString::number(n); }

// 10, 5 and 2 points for pages of 10, 20 and 50 questions: every answer right makes exactly 100.
int pointsFor(int questions) { return questions > 0 ? roundHalfEven(100.0 / questions) : 0; }

// How many numbered questions the shown page holds. Pages are built with `defaultTiCount`
// questions, but some always have ten (paying with notes), and the count may have been changed
// in the options after the page was built: marking the page by its own questions keeps a page
// with every answer right at 100 points.
int questionsOnPage(const MarkingRun& run) {
    int n = 0;
    while (run.page.exists(numbered("answer", n + 1)) || run.page.exists(numbered("answerleft", n + 1))) ++n;
    return n > 0 ? n : run.defaultTiCount;
}

QString thinkingTime(const MarkingRun& run) {
    return QStringLiteral("，用时") + numText(run.elapsedSeconds) + QStringLiteral("秒！");
}

// Question n with one box. The child types into "Qanswer" + n when the page has it (an
// inequality question, whose "answer" + n is a hidden twin); the mark goes behind "answer" + n.
// The page, not the toolbar, tells which box was visible: the toolbar can have been switched
// after the page was built, and marking the hidden twin would make every answer wrong.
void markSingleBox(MarkingRun& run, int n) {
    PageDocument& page = run.page;
    const QString box = numbered("answer", n);
    const QString visible = numbered("Qanswer", n);
    const QString expected = page.tag(box);
    const QString given = page.exists(visible) ? page.value(visible) : page.value(box);
    if (answerMatches(given, expected)) {
        page.insertTextAfter(box, kMarkRight);
        run.pageScore += run.questionPoints;
    } else {
        page.insertTextAfter(box, wrongMark(expected));
    }
}

// Question n with two boxes; false when the page lacks either of them.
bool markTwoBoxes(MarkingRun& run, int n, const TwoBoxUnits& units) {
    PageDocument& page = run.page;
    const QString left = numbered("answerleft", n);
    const QString right = numbered("answerright", n);
    if (!page.exists(left) || !page.exists(right)) return false;
    const bool ok =
        answerMatches(page.value(left), page.tag(left)) && answerMatches(page.value(right), page.tag(right));
    if (ok) {
        page.insertTextAfter(right, kMarkRight);
        run.pageScore += run.questionPoints;
    } else {
        page.insertTextAfter(right, wrongMark(twoBoxAnswerText(units, page.tag(left), page.tag(right))));
    }
    return true;
}

const TwoBoxUnits& unitsOf(const MarkingRun& run, int n) {
    const auto i = static_cast<std::size_t>(n - 1);
    return i < run.questionUnits.size() ? run.questionUnits[i] : run.units;
}

}  // namespace

void perQuestionRule(MarkingRun& run) {
    const int questions = questionsOnPage(run);
    run.questionPoints = pointsFor(questions);
    for (int n = 1; n <= questions; ++n) {
        if (run.page.exists(numbered("answer", n)))
            markSingleBox(run, n);
        else
            markTwoBoxes(run, n, unitsOf(run, n));
    }
    run.scoreLine = true;
}

void minutesToHoursRule(MarkingRun& run) {
    const int questions = questionsOnPage(run);
    run.questionPoints = pointsFor(questions);
    const TwoBoxUnits units{QStringLiteral("小时"), QStringLiteral("分")};
    for (int n = 1; n <= questions; ++n) markTwoBoxes(run, n, units);
    run.scoreLine = true;
}

void wordProblemRule(MarkingRun& run) {
    PageDocument& page = run.page;
    constexpr int kProblems = 10;
    run.questionPoints = 10;
    int asked = 0, right = 0;
    for (int n = 1; n <= kProblems; ++n) {
        const QString box = numbered("answer", n);
        if (!page.exists(box)) continue;
        ++asked;
        const QString tag = page.tag(box);
        // "9个|5+4=9个": the answer with its unit, then the worked solution the mark shows.
        const qsizetype bar = tag.indexOf(u'|');
        const QString expected = bar < 0 ? tag : tag.left(bar);
        const QString worked = bar < 0 ? tag : tag.mid(bar + 1);
        if (answerMatches(page.value(box), expected)) {
            page.insertTextAfter(box, QStringLiteral("(√，正确答案：") + worked + QStringLiteral(")"));
            ++right;
        } else {
            page.insertTextAfter(box, wrongMark(worked));
        }
    }
    // A template file with fewer than ten usable problems gives a shorter page; it is scored out
    // of the problems it asked, so every answer right still makes 100 (and a medal).
    run.pageScore = asked == 0 || asked == kProblems ? right * run.questionPoints
                                                     : roundHalfEven(100.0 * right / asked);
    run.scoreLine = true;
}

void comparisonRule(MarkingRun& run) {
    PageDocument& page = run.page;
    const QString box = QStringLiteral("bj");
    if (!page.exists(box)) return;
    const QString expected = page.tag(box);
    page.insertTextAfter(box, answerMatches(page.value(box), expected) ? kMarkRight : wrongMark(expected));
}

void memoryRule(MarkingRun& run) {
    PageDocument& page = run.page;
    const QString box = QStringLiteral("answer");
    const QString expected = page.tag(box);
    page.insertHtmlAfter(kFinish, QStringLiteral("<br>正确答案:<br>") + expected + thinkingTime(run));
    if (!page.exists(box)) return;
    page.insertTextAfter(box, answerMatches(page.value(box), expected) ? kMarkRight : QStringLiteral("(×)"));
}

void twentyFourRule(MarkingRun& run) {
    QString line = QStringLiteral("<br>正确答案:<br>");
    for (const QString& solution : run.solutions) line += solution + QStringLiteral("<br>");
    line += thinkingTime(run);
    run.page.insertHtmlAfter(kFinish, line);
}

}  // namespace tf
