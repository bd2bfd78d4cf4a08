// SPDX-License-Identifier: GPL-3.0-or-later
// The answer checker. The page carries its expected answers; the checker picks the marking rule
// from the selected node's key (and for a few families its parent's key), marks the page in
// place, writes the score line, awards a medal at 100, stops the page clock and keeps a record.
#include "marking/checker.h"

#include "app/form1.h"
#include "marking/marking_rules.h"
#include "marking/marking_run.h"
#include "marking/medals.h"
#include "marking/records.h"
#include "marking/reveal_rules.h"
#include "marking/time_puzzle_rule.h"
#include "platform/number_text.h"

#include <array>
#include <functional>

namespace tf {
namespace {

const QString kRefusal = QStringLiteral("你的密码不对，不能查看答案！请向高级用户咨询密码！");

bool isTimePuzzle(const Selection& s) { return s.key == QStringLiteral("q78"); }
bool isTwentyFour(const Selection& s) { return s.keyStarts(QStringLiteral("q61")); }
bool isMemoryGame(const Selection& s) { return s.keyStarts(QStringLiteral("q62")); }
// "q75" and "q76" exactly: their children and longer keys ("q75975") are other families.
bool isMinutesToHours(const Selection& s) {
    return s.keyLength() == 3 && (s.keyStarts(QStringLiteral("q75")) || s.keyStarts(QStringLiteral("q76")));
}

// ---- the rule table: tested in order, the first row whose test holds marks the page ----------

bool fractionDrill(const Selection& s) { return s.keyStarts(QStringLiteral("q50")) && s.keyLength() == 5; }

bool gradeWordProblem(const Selection& s) { return s.keyIsOneOf({u"q55", u"q56", u"q57"}); }

// Whole-number and decimal drills, time conversion, divisors and multiples, prime factors.
bool operationDrill(const Selection& s) {
    return (s.keyStarts(QStringLiteral("q88887")) && s.number < 8888705) ||
           (s.keyStarts(QStringLiteral("q8")) && s.keyLength() == 5) ||
           (s.keyStarts(QStringLiteral("q7")) && s.number < 7005) ||
           s.keyStarts(QStringLiteral("q4")) || s.keyStarts(QStringLiteral("q3")) ||
           s.keyStarts(QStringLiteral("q2")) || s.keyStarts(QStringLiteral("q1"));
}

bool pictureComparison(const Selection& s) { return s.keyStarts(QStringLiteral("q8")) && s.keyLength() == 3; }

bool workedWordProblem(const Selection& s) { return s.parentIsOneOf({u"q558501", u"q558502", u"q558503"}); }
bool factorStory(const Selection& s) { return s.parentKey == QStringLiteral("q8888705"); }
bool workedOlympiad(const Selection& s) { return s.parentKey == QStringLiteral("q66788"); }
bool lcmStory(const Selection& s) { return s.keyStarts(QStringLiteral("q8005")) && s.keyLength() == 8; }
bool bankPuzzle(const Selection& s) { return s.keyStarts(QStringLiteral("q59")) && s.keyLength() == 6; }

// "q511" .. "q578", "q5801" .. "q5808", "q7005", "q7006": keys of all digits after the "q".
bool puzzleWithAnswer(const Selection& s) {
    bool digits = s.keyLength() >= 2;
    for (qsizetype i = 1; i < s.keyLength(); ++i) digits = digits && s.key.at(i).isDigit();
    if (!digits) return false;
    return (s.keyLength() == 4 && s.number >= 511 && s.number <= 578) ||
           (s.keyLength() == 5 && s.number >= 5801 && s.number <= 5808) || s.keyIsOneOf({u"q7005", u"q7006"});
}

// Pattern operations, complements, money, durations, squares and cubes, time intervals, fraction
// to decimal, remainders, averages, interest, areas and volumes, equations, true-or-false sets.
bool generatedTopic(const Selection& s) {
    if (s.keyStarts(QStringLiteral("q9")) || s.keyStarts(QStringLiteral("q7968"))) return true;
    if (s.parentKey == QStringLiteral("q66878")) return true;
    static const std::array<const char16_t*, 10> families{u"q77877", u"q78997", u"q72347", u"q75989", u"q77977",
                                                          u"q76976", u"q75975", u"q77277", u"q75375", u"q57257"};
    for (const char16_t* f : families)
        if (s.keyStarts(QString::fromUtf16(f))) return true;
    return false;
}

void revealWith(RevealRule rule, MarkingRun& run) { applyRevealRule(rule, run); }

struct RuleRow {
    bool (*applies)(const Selection&);
    std::function<void(MarkingRun&)> mark;
};

const std::array<RuleRow, 11>& ruleTable() {
    static const std::array<RuleRow, 11> rows{{
        {fractionDrill, [](MarkingRun& r) { revealWith(RevealRule::Fraction, r); }},
        {gradeWordProblem, wordProblemRule},
        {operationDrill, perQuestionRule},
        {pictureComparison, comparisonRule},
        {workedWordProblem, [](MarkingRun& r) { revealWith(RevealRule::WorkedScored, r); }},
        {factorStory, [](MarkingRun& r) { revealWith(RevealRule::BankAnswer, r); }},
        {workedOlympiad, [](MarkingRun& r) { revealWith(RevealRule::WorkedUnscored, r); }},
        {lcmStory, [](MarkingRun& r) { revealWith(RevealRule::BankAnswer, r); }},
        {bankPuzzle, [](MarkingRun& r) { revealWith(RevealRule::BankAnswer, r); }},
        {puzzleWithAnswer, [](MarkingRun& r) { revealWith(RevealRule::PuzzleAnswer, r); }},
        {generatedTopic, perQuestionRule},
    }};
    return rows;
}

void markByTable(MarkingRun& run) {
    for (const RuleRow& row : ruleTable()) {
        if (row.applies(run.selection)) {
            row.mark(run);
            return;
        }
    }
}

void writeScoreLine(MarkingRun& run) {
    Form1& f = run.form;
    const QString seconds = numText(f.elapsedSeconds);
    if (run.pageScore == 100) {
        f.page.insertHtmlAfter(QStringLiteral("finish"), QStringLiteral("<br>非常不错！你的得分是") + numText(100) +
                                                           QStringLiteral("分，用时") + seconds +
                                                           QStringLiteral("秒！<br><img src=zimu\\jb.gif>"));
        awardMedal(f, run.selection);
    } else {
        f.page.insertHtmlAfter(QStringLiteral("finish"), QStringLiteral("<br>你的得分是") + numText(run.pageScore) +
                                                           QStringLiteral("分，用时") + seconds +
                                                           QStringLiteral("秒！"));
    }
}

}  // namespace

void bInput_onclick(Form1& f) {
    if (!f.answersPending) return;
    if (f.PassWordOld != f.Password) {
        // The page stays pending: after logging in with the right password it can be marked.
        f.platform.prompts.message(kRefusal);
        return;
    }
    MarkingRun run{f, currentSelection(f)};
    const Selection& s = run.selection;

    // The time puzzle only shows its answer: the clock runs on and the page stays pending.
    if (isTimePuzzle(s)) {
        applyTimePuzzleRule(f);
        return;
    }
    if (isTwentyFour(s)) twentyFourRule(run);
    if (isMemoryGame(s)) memoryRule(run);

    // The minutes-to-hours drills may be marked again and again; the clock runs on, no record.
    if (isMinutesToHours(s)) {
        minutesToHoursRule(run);
        writeScoreLine(run);
        return;
    }
    markByTable(run);  // the two games meet no row: they keep score 0
    if (run.scoreLine) writeScoreLine(run);

    f.Timer1->setEnabled(false);
    f.answersPending = false;
    writePracticeRecord(f, s.parentText, s.text, run.pageScore);
}

}  // namespace tf
