// SPDX-License-Identifier: GPL-3.0-or-later
// The other nodes of "基础概念": the formula sheets, the shapes page, the true-or-false sets, the
// English word trainer and sentences, and the pages of the group nodes.
#pragma once

#include "page/page_context.h"

#include <QString>

namespace tf::topics {

// "{601301" .. "{601305": the full-page picture of formula sheet 1 .. 5.
QString formulaSheetPage(int tagNumber);

// The place in the word trainer of an English term node ("{6008" … "{6022"): "g" + grade +
// "a" for the first term or "b" for the second; empty for any other number.
QString englishTermAnchor(int tagNumber);
bool isEnglishTermCode(int tagNumber);

// The stored true-or-false set of a node "第N份": "zimu/" + N + ".html". The number comes from
// the caption; a caption that does not give one falls back to the tag (668781 is set 1).
QString trueFalseTarget(const QString& caption, int tagNumber);

// What the group nodes show: what they hold and how to open it.
QString conceptsGroupPage(int tagNumber);
bool isConceptsGroupCode(int tagNumber);

// Dispatch rows.
void formulaSheet(page::PageContext& ctx);
void englishWords(page::PageContext& ctx);
void englishSentences(page::PageContext& ctx);
void shapesPage(page::PageContext& ctx);
void trueFalseSet(page::PageContext& ctx);
void conceptsGroup(page::PageContext& ctx);

}  // namespace tf::topics
