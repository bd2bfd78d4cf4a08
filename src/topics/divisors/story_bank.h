// SPDX-License-Identifier: GPL-3.0-or-later
// The story problems of this tab are kept as bracket texts: "【" + title + "】" + problem +
// "答案=" + worked answer, one after another; whatever stands before the first "【" is an
// introduction. The least-common-multiple bank, the prime-factor word problems and the two
// divisor stories all use this form. A child page shows the problem only, its "查看答案" button
// the worked answer.
#pragma once

#include "catalogue/topic_tree.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tf {
struct MarkingRun;
}

namespace tf::topics {

struct StoryEntry {
    QString title;
    QString problem;                // plain text, lines joined by CR LF
    std::optional<QString> answer;  // plain text after the first "答案=", to the end of the entry
};

// The text cut at every "【" (piece 0 the introduction, piece k the entry numbered k), its line
// ends made CR LF first, so a file saved with bare line feeds reads the same.
QStringList splitBracketText(const QString& text);

// Entry k (k >= 1), if it has its "】" and a title.
std::optional<StoryEntry> storyEntry(const QStringList& entries, int k);

// One child per entry that has "】", a title and "答案=": key keyStem + counter and tag tagStem +
// counter, the counter being the entry's number plus one with `digits` digits (the first entry
// gets "02" or "002"); caption its title. A malformed entry gets no child but keeps its number;
// entries whose counter would not fit the digits are left out.
std::vector<catalogue::TopicNode> storyChildren(const QStringList& entries, const QString& keyStem,
                                                const QString& tagStem, int digits);

// Plain text as page text: markup characters escaped, blanks "&nbsp;", CR LF "<br>".
QString storyText(const QString& plain);
// "<h1>" + caption + "</h1><h2>" + the problem + "</h2>", or a short page saying that the
// problem cannot be found.
QString storyPage(const QString& caption, const std::optional<StoryEntry>& entry);
QString missingStoryPage();

// Writes the worked answer behind the "查看答案" button with the thinking time, or, for an
// entry that has none, a line saying so.
void revealStoryAnswer(MarkingRun& run, const std::optional<QString>& plainAnswer);

}  // namespace tf::topics
