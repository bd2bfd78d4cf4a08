// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/concepts/knowledge_banks.h"

#include "page/builtin_texts.h"

#include <QStringList>

namespace tf::topics {
namespace {

// Banks are numbered 6002 to 6006, and each bank's offset from kFirstBank picks both its text and
// its loaded flag.
constexpr int kFirstBank = 6002;
constexpr int kLastBank = 6006;
constexpr int kEntryImage = 3;  // bank entries carry image 3 whether selected or not

// `Text10` holds the bank of 6002 "整数", up to `Text14` for 6006 "几何".
int bankTextNumber(int bank) { return 10 + (bank - kFirstBank); }
// This relies on the five bank flags following KnowledgeIntegers in order, so bank 6004 gets the
// flag two places after it.
page::LoadedFlag bankFlag(int bank) {
    return static_cast<page::LoadedFlag>(page::flagIndex(page::LoadedFlag::KnowledgeIntegers) + (bank - kFirstBank));
}

QStringList bankLines(const QString& bankText) {
    // The text is split only on CR LF, so a bank saved with bare LF comes back as one single line.
    QStringList lines = bankText.split(QStringLiteral("\r\n"));
    // Lines are cut at 999 so that every line index plus one fits the three digits of a child key.
    if (lines.size() > kMostBankLines) lines.resize(kMostBankLines);
    return lines;
}

// For "[整数]一个数", close is 3, the title is "整数" and the text is everything after "]". "[]x" has
// close 1 and a line without "]" has close -1, so neither is an entry.
std::optional<BankEntry> entryOfLine(const QString& line, int number) {
    const qsizetype close = line.indexOf(u']');
    // "[" must open the line, and a title must stand between the brackets.
    if (!line.startsWith(u'[') || close < 2) return std::nullopt;
    return BankEntry{number, line.mid(1, close - 1), line.mid(close + 1)};
}

QString threeDigits(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

}  // namespace

// A line that is not an entry is skipped, but every kept entry keeps its own line index, so the
// numbers can have gaps without shifting.
std::vector<BankEntry> lineBankEntries(const QString& bankText) {
    std::vector<BankEntry> entries;
    const QStringList lines = bankLines(bankText);
    for (int i = 0; i < lines.size(); ++i)
        if (auto e = entryOfLine(lines[i], i)) entries.push_back(*e);
    return entries;
}

std::optional<BankEntry> lineBankEntry(const QString& bankText, int line) {
    const QStringList lines = bankLines(bankText);
    if (line < 0 || line >= lines.size()) return std::nullopt;
    return entryOfLine(lines[line], line);
}

page::ChildNodes knowledgeBankChildren(const QString& groupKey, const QString& groupTag, page::LoadedFlag flag,
                                       const QString& bankText) {
    page::ChildNodes children{flag, {}};
    for (const BankEntry& e : lineBankEntries(bankText)) {
        const QString counter = threeDigits(e.line + 1);
        catalogue::TopicNode node;
        node.key = groupKey + counter;
        node.text = e.title;
        node.tag = groupTag + counter;
        node.parentKey = groupKey;
        node.image = kEntryImage;
        node.selectedImage = kEntryImage;
        children.nodes.push_back(node);
    }
    return children;
}

// With no entries the page says there is nothing here yet; otherwise it shows the count and the
// titles joined by "、".
QString knowledgeGroupPage(const QString& caption, const QString& bankText) {
    QStringList titles;
    for (const BankEntry& e : lineBankEntries(bankText)) titles << e.title;
    if (titles.isEmpty()) return QStringLiteral("<h1>") + caption + QStringLiteral("</h1><h2>这里还没有内容。</h2>");
    return QStringLiteral("<h1>") + caption + QStringLiteral("</h1><h2>“") + caption + QStringLiteral("”一共有") +
           QString::number(titles.size()) +
           QStringLiteral("个知识点。点击左边的知识点，就能看到它的讲解和例子：</h2><p>") +
           titles.join(QStringLiteral("、")) + QStringLiteral("</p>");
}

QString knowledgeEntryPage(const QString& caption, const std::optional<BankEntry>& entry) {
    if (!entry) return QStringLiteral("<h1>") + caption + QStringLiteral("</h1><h2>这一条的内容找不到了。</h2>");
    return QStringLiteral("<h1>") + caption + QStringLiteral("</h1><h2><br>&nbsp;&nbsp;&nbsp;&nbsp;") + entry->text +
           QStringLiteral("</h2>");
}

// The result is the relative path "sound/" + caption + ".mp3", or an empty string when the caption
// is empty or contains "/", "\" or ":".
QString entryRecording(const QString& caption) {
    // A title is a file name here, never a path.
    if (caption.isEmpty() || caption.contains(u'/') || caption.contains(u'\\') || caption.contains(u':')) return {};
    return QStringLiteral("sound/") + caption + QStringLiteral(".mp3");
}

// A code qualifies if it is a group number 6002..6006, or a number from 6002001 to 6006999 whose
// last three digits are not 000.
bool isKnowledgeBankCode(int n) {
    if (n >= kFirstBank && n <= kLastBank) return true;
    return n / 1000 >= kFirstBank && n / 1000 <= kLastBank && n % 1000 != 0;
}

void knowledgeBankPage(page::PageContext& ctx) {
    // Every code up to 6006 counts as a group. A child such as 6003012 gives bank 6003, which
    // reads builtinText(11).
    const bool group = ctx.tagNumber <= kLastBank;
    const int bank = group ? ctx.tagNumber : ctx.tagNumber / 1000;
    const QString text = builtinText(bankTextNumber(bank));
    if (group) {
        ctx.pageHtml = knowledgeGroupPage(ctx.node.text, text);
        ctx.requests.addChildren = knowledgeBankChildren(ctx.node.key, ctx.node.tag, bankFlag(bank), text);
        return;
    }
    // Child "{6002" + NNN shows line NNN − 1.
    ctx.pageHtml = knowledgeEntryPage(ctx.node.text, lineBankEntry(text, ctx.tagNumber % 1000 - 1));
    ctx.requests.playSound = entryRecording(ctx.node.text);
}

}  // namespace tf::topics
