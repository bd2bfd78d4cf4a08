// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/puzzles/puzzle_rules.h"

#include "marking/answer_reveal.h"
#include "marking/marking_run.h"
#include "page/builtin_texts.h"
#include "page/page_document.h"
#include "topics/puzzles/bracket_bank.h"
#include "topics/puzzles/teasers.h"

namespace tf::topics {
namespace {

// A bank entry's number minus this base is its piece index: "q59002" gives 1.
constexpr int kBankBase = 59001;

// A missing answer shows noAnswerText(). The answer and the elapsed seconds are inserted after the
// element "finish".
void reveal(MarkingRun& run, const std::optional<QString>& plainAnswer) {
    const QString answer = plainAnswer ? plainAnswer->toHtmlEscaped() : noAnswerText();
    run.page.insertHtmlAfter(QStringLiteral("finish"), answerRevealHtml(answer, run.elapsedSeconds));
}

}  // namespace

bool isTeaserNode(const Selection& s) {
    if (!s.keyStarts(QStringLiteral("q5"))) return false;
    // Four-character keys accept the numbers 511 .. 578, and five-character keys accept 5801 ..
    // 5808.
    if (s.keyLength() == 4) return s.number >= 511 && s.number <= 578;
    return s.keyLength() == 5 && s.number >= 5801 && s.number <= 5808;
}

void teaserAnswerRule(MarkingRun& run) {
    // The key is "q5" followed by the teaser's number.
    const Teaser* t = findTeaser(builtinTeasers(), run.selection.key.mid(2).toInt());
    // A teaser that is not found, or that has no "答案=" line, gets the no-answer text.
    reveal(run, t && t->hasAnswer ? std::optional<QString>(t->answer) : std::nullopt);
}

bool isPuzzleBankEntry(const Selection& s) { return s.keyStarts(QStringLiteral("q59")) && s.keyLength() == 6; }

void puzzleBankRule(MarkingRun& run) {
    // The bank is split again from the same built-in text 15 that built the tree, so the indexes
    // agree with the child suffixes.
    const QStringList entries = splitBracketBank(builtinText(15));
    const int index = run.selection.number - kBankBase;
    // An index outside the bank reveals the no-answer text.
    reveal(run, index >= 1 && index < entries.size() ? entryAnswer(entries[index]) : std::nullopt);
}

bool isPuzzleGroupNode(const Selection& s) { return s.key == QStringLiteral("q55555"); }

void puzzleGroupRule(MarkingRun& run) {
    run.page.insertHtmlAfter(QStringLiteral("finish"),
                             QStringLiteral("<h2>这里是智力题的目录。请在左边选一道题，想好以后再按“查看答案”。</h2>"));
}

}  // namespace tf::topics
