// SPDX-License-Identifier: GPL-3.0-or-later
// The five knowledge banks of "基础知识" (`Text10` .. `Text14`): line banks whose group node
// ("{6002" 整数 … "{6006" 几何) adds one child per entry at its first click in a tab visit, and
// whose children ("{6002001" …) show one entry each, read aloud when a recording exists.
#pragma once

#include "page/page_context.h"

#include <QString>
#include <optional>
#include <vector>

namespace tf::topics {

// One entry of a line bank: the line "[" + title + "]" + text, and the number of that line.
struct BankEntry {
    int line = 0;
    QString title;
    QString text;
};

// A bank holds at most this many lines: child keys count them in three digits.
inline constexpr int kMostBankLines = 999;

// The entries of a bank text, lines separated by CR LF. A line that is not "[" title "]" text
// is no entry but still uses up its number; lines after the 999th are not read.
std::vector<BankEntry> lineBankEntries(const QString& bankText);
// The entry on line `line` (0-based), if that line is one.
std::optional<BankEntry> lineBankEntry(const QString& bankText, int line);

// The children of a bank's group node: key and tag are the group's followed by the line number
// plus one in three digits; captions are the titles; image 3 in both states.
page::ChildNodes knowledgeBankChildren(const QString& groupKey, const QString& groupTag, page::LoadedFlag flag,
                                       const QString& bankText);
// The page of the group node: its name and the list of what it holds.
QString knowledgeGroupPage(const QString& caption, const QString& bankText);
// The page of one entry: heading, then its explanation.
QString knowledgeEntryPage(const QString& caption, const std::optional<BankEntry>& entry);
// The recording of an entry, by its caption; empty when the caption cannot name a file.
QString entryRecording(const QString& caption);

// Bank group numbers 6002 .. 6006 and their children 6002001 .. 6006999.
bool isKnowledgeBankCode(int number);
// The dispatch row: group page and children, or an entry page and its recording.
void knowledgeBankPage(page::PageContext& ctx);

}  // namespace tf::topics
