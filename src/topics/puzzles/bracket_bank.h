// SPDX-License-Identifier: GPL-3.0-or-later
// A bracket bank: one text holding many puzzles, each "【" + title + "】" + problem + "答案=" +
// answer. Everything before the first "【" is an introduction and no entry. The first click on
// the bank's group node adds one child per entry; a child shows its problem, and the
// "查看答案" button its answer.
#pragma once

#include "catalogue/topic_tree.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tf::topics {

// The text cut at every "【": piece 0 is the introduction, piece i the entry numbered i.
QStringList splitBracketBank(const QString& text);

// One child per entry that has its "】": key keyStem + NNN and tag tagStem + NNN, where NNN is the
// entry's number plus one in three digits (the first entry gets "002"), caption its title,
// image 2 for both states. An entry without "】" gets no child but keeps its number; a bank
// holds at most 998 entries, as NNN allows no more.
std::vector<catalogue::TopicNode> bracketBankChildren(const QStringList& entries, const QString& keyStem,
                                                      const QString& tagStem);

// "<h1>" + caption + "</h1><h2>" + the problem of the entry + "</h2>": the problem is the text
// between "】" and "答案=", its blanks written "&nbsp;" and its CR LF "<br>". An index outside
// the bank gives a short page saying so.
QString bracketEntryPage(const QString& caption, const QStringList& entries, int index);

}  // namespace tf::topics
