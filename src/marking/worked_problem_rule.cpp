// SPDX-License-Identifier: GPL-3.0-or-later
#include "marking/worked_problem_rule.h"

#include "marking/marking_run.h"
#include "page/page_document.h"
#include "page/page_state.h"

#include <QUrl>

namespace tf {
namespace {

const QString kFinish = QStringLiteral("finish");
const QString kRight = QStringLiteral("<br><br>（√）<br><br>答案解释：<br><br>");
const QString kWrong = QStringLiteral("<br><br>（×）<br><br>正确答案及解释：<br><br>");
const QString kExplainOnly = QStringLiteral("<br><br>正确答案及解释：<br><br>");
constexpr int kWordProblemPoints = 5;

void judge(MarkingRun& run, WorkedProblemKind kind) {
    PageDocument& page = run.page;
    const QString base = kind == WorkedProblemKind::WordProblem ? addressFolder(run.pageAddress) : QString();
    const QString e = workedExplanation(page.tag(kFinish), kind, base);
    // Without the page's state (a caller that keeps none) the page is judged by its box alone.
    PageState none;
    PageState& state = run.pageState ? *run.pageState : none;
    const bool scored = kind == WorkedProblemKind::WordProblem;

    bool right = false;
    if (state.choiceMade) {
        right = state.choiceCorrect;
        page.insertHtmlAfter(kFinish, (right ? kRight : kWrong) + e);
        state.choiceCorrect = false;
        state.choiceMade = false;
    } else if (page.value(QStringLiteral("answer")).trimmed().isEmpty()) {
        // Nothing typed (blanks are no answer, nor is a page without a box): only the explanation.
        // Read at the press itself: the button may be pressed from the keyboard after typing.
        page.insertHtmlAfter(kFinish, kExplainOnly + e);
        return;
    } else {
        right = answerMatches(page.value(QStringLiteral("answer")), page.tag(QStringLiteral("answer")));
        page.insertHtmlAfter(kFinish, (right ? kRight : kWrong) + e);
    }
    if (scored) run.pageScore = right ? kWordProblemPoints : 0;
}

}  // namespace

QString addressFolder(const QString& address) {
    if (address.isEmpty()) return {};
    if (address.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
        address.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
        return QUrl(address).resolved(QUrl(QStringLiteral("."))).toString(QUrl::FullyEncoded);  // into an unquoted src
    const qsizetype slash = address.lastIndexOf(u'/');
    return slash < 0 ? QString() : address.left(slash + 1);
}

QString workedExplanation(const QString& tag, WorkedProblemKind kind, const QString& pictureBase) {
    QString e = tag;
    if (kind == WorkedProblemKind::Olympiad) {
        e.replace(QStringLiteral("[br]"), QStringLiteral("<br>"));
        e.replace(QStringLiteral("[img"), QStringLiteral("<img"));
        e.replace(QStringLiteral("]]]]]]"), QStringLiteral(">"));
        return e;
    }
    // A line break inside an attribute reaches the document as a bare line feed: every kind of
    // line end starts a new paragraph.
    e.replace(QStringLiteral("\r\n"), QStringLiteral("<br><br>"));
    e.replace(u'\n', QStringLiteral("<br><br>"));
    e.replace(u'\r', QStringLiteral("<br><br>"));
    e.replace(u' ', QStringLiteral("&nbsp;"));
    // The base goes in last: an address may itself hold "gif" or "yyt" ("/qorvu/yyts/").
    const QChar basePlace(0xE000);
    e.replace(QStringLiteral("yyt"), QStringLiteral("<img src=") + basePlace + QStringLiteral("yyt"));
    e.replace(QStringLiteral("gif"), QStringLiteral("gif>"));
    e.replace(basePlace, pictureBase);
    return e;
}

void workedWordProblemRule(MarkingRun& run) { judge(run, WorkedProblemKind::WordProblem); }

void workedOlympiadRule(MarkingRun& run) { judge(run, WorkedProblemKind::Olympiad); }

}  // namespace tf
