// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/divisors/story_bank.h"

#include "marking/answer_reveal.h"
#include "marking/marking_run.h"
#include "page/page_document.h"
#include "topics/puzzles/bracket_bank.h"
#include "topics/puzzles/teasers.h"

namespace tf::topics {
namespace {

// Marks the end of an entry's title; only its first occurrence in the entry counts.
const QChar kClose = QChar(0x3011);  // 】
const QString kAnswerMark = QStringLiteral("答案=");

// Zero-padded to at least `digits` places, so counterText(2, 2) gives "02"; a wider number keeps
// all its digits.
QString counterText(int n, int digits) { return QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0')); }

// 10^digits − 1, the biggest counter that fits: 99 for two digits, 999 for three.
int largestCounter(int digits) {
    int most = 1;
    for (int i = 0; i < digits; ++i) most *= 10;
    return most - 1;
}

}  // namespace

// The order matters. CR LF is folded to LF before bare CRs are, or each CR LF would become two
// line ends. Only then is every LF widened to CR LF.
QStringList splitBracketText(const QString& text) {
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(u'\r', u'\n');
    normalised.replace(u'\n', QStringLiteral("\r\n"));
    return splitBracketBank(normalised);
}

// Piece 0 is the introduction, so k must be 1 or more. The answer is nullopt when "答案=" is
// missing, but an empty string when the mark ends the entry.
std::optional<StoryEntry> storyEntry(const QStringList& entries, int k) {
    if (k < 1 || k >= entries.size()) return std::nullopt;
    const QString& entry = entries[k];
    const qsizetype close = entry.indexOf(kClose);
    if (close < 0) return std::nullopt;
    StoryEntry e;
    e.title = entry.left(close).trimmed();
    if (e.title.isEmpty()) return std::nullopt;
    const QString rest = entry.mid(close + 1);
    const qsizetype mark = rest.indexOf(kAnswerMark);
    e.problem = (mark < 0 ? rest : rest.left(mark)).trimmed();
    if (mark >= 0) e.answer = rest.mid(mark + kAnswerMark.size()).trimmed();
    return e;
}

std::vector<catalogue::TopicNode> storyChildren(const QStringList& entries, const QString& keyStem,
                                                const QString& tagStem, int digits) {
    std::vector<catalogue::TopicNode> children;
    // With two digits k runs to 98, whose counter is 99. A skipped entry leaves a gap in the
    // counters, so a key's counter minus one is still its entry number.
    for (int k = 1; k < entries.size() && k + 1 <= largestCounter(digits); ++k) {
        const std::optional<StoryEntry> e = storyEntry(entries, k);
        if (!e || !e->answer) continue;
        catalogue::TopicNode node;
        node.key = keyStem + counterText(k + 1, digits);
        node.tag = tagStem + counterText(k + 1, digits);
        node.text = e->title;
        children.push_back(node);
    }
    return children;
}

QString storyText(const QString& plain) { return plainTextHtml(plain); }

QString storyPage(const QString& caption, const std::optional<StoryEntry>& entry) {
    if (!entry) return missingStoryPage();
    return QStringLiteral("<h1>") + caption.toHtmlEscaped() + QStringLiteral("</h1><h2>") + storyText(entry->problem) +
           QStringLiteral("</h2>");
}

QString missingStoryPage() {
    return QStringLiteral("<h2>这道题的题目找不到了，请换一道题。</h2>");
}

void revealStoryAnswer(MarkingRun& run, const std::optional<QString>& plainAnswer) {
    // An answer of only blanks after "答案=" is trimmed to empty and treated like a missing one.
    const QString answer = plainAnswer && !plainAnswer->isEmpty() ? plainAnswer->toHtmlEscaped() : noAnswerText();
    run.page.insertHtmlAfter(QStringLiteral("finish"), answerRevealHtml(answer, run.elapsedSeconds));
}

}  // namespace tf::topics
