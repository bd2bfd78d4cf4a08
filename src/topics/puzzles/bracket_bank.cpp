// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/puzzles/bracket_bank.h"

#include "topics/puzzles/teasers.h"

namespace tf::topics {
namespace {

const QChar kOpen = QChar(0x3010);   // 【
const QChar kClose = QChar(0x3011);  // 】
// This is the highest three-digit suffix a child node can carry.
constexpr int kLastCounter = 999;

// Pads with zeros, so 7 becomes "007".
QString threeDigits(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

}  // namespace

// Piece 0 is always the introduction, even when the text starts with "【" and it is empty.
QStringList splitBracketBank(const QString& text) { return text.split(kOpen); }

std::vector<catalogue::TopicNode> bracketBankChildren(const QStringList& entries, const QString& keyStem,
                                                      const QString& tagStem) {
    std::vector<catalogue::TopicNode> children;
    // The loop starts at 1 to skip the introduction. The i + 1 <= 999 test stops at i = 998, so no
    // suffix goes past "999".
    for (qsizetype i = 1; i < entries.size() && i + 1 <= kLastCounter; ++i) {
        const qsizetype close = entries[i].indexOf(kClose);
        // An entry without "】" is skipped, but i still advances, so later entries keep suffix =
        // index + 1. The bank pages rely on this when they subtract 59001: tag "?59002" maps back
        // to piece 1.
        if (close < 0) continue;
        const QString nnn = threeDigits(static_cast<int>(i) + 1);
        catalogue::TopicNode n;
        n.key = keyStem + nnn;
        n.tag = tagStem + nnn;
        // The caption is the text before the first "】".
        n.text = entries[i].left(close);
        n.image = 2;
        n.selectedImage = 2;
        children.push_back(n);
    }
    return children;
}

QString bracketEntryPage(const QString& caption, const QStringList& entries, int index) {
    // Index 0 is the introduction, so it is refused along with indexes past the end.
    if (index < 1 || index >= entries.size()) return QStringLiteral("<h2>这道题不在题库里。</h2>");
    const QString& entry = entries[index];
    // With no "】", indexOf gives -1 and mid(0) keeps the whole entry.
    QString problem = entry.mid(entry.indexOf(kClose) + 1);
    const qsizetype answer = problem.indexOf(QStringLiteral("答案="));
    // Cutting at "答案=" keeps the answer off the page until the button reveals it.
    if (answer >= 0) problem.truncate(answer);
    return QStringLiteral("<h1>") + caption.toHtmlEscaped() + QStringLiteral("</h1><h2>") + plainTextHtml(problem) +
           QStringLiteral("</h2>");
}

}  // namespace tf::topics
