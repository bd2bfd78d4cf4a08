// SPDX-License-Identifier: GPL-3.0-or-later
// The brain teasers "?11" .. "?78" of "脑力体操" and the geometry puzzles "?801" .. "?808" of the
// word-problem tab: one page each, with its answer kept for the "查看答案" button.
//
// They are kept as one built-in text ("teasers.txt"), entries separated by a line "@@":
//   编号=N          the puzzle's number (its tag number)
//   标题=title      its caption
//   图=pic/2.gif    optional: the question is this picture of the program folder
//   question lines  plain text
//   答案=…          the answer: the rest of this line and every line after it
#pragma once

#include <QString>
#include <vector>

namespace tf::topics {

struct Teaser {
    int number = 0;
    QString title;
    QString question;  // plain text, lines joined by CR LF
    QString picture;   // relative to the program folder, or empty
    QString answer;    // plain text, lines joined by CR LF; empty when the entry has none
    bool hasAnswer = false;
};

std::vector<Teaser> parseTeasers(const QString& text);
// The program's own teasers, read once.
const std::vector<Teaser>& builtinTeasers();
const Teaser* findTeaser(const std::vector<Teaser>& teasers, int number);

// "<h1>" + title + "</h1>" and then the question: "<h2>" + its lines joined by "<br>" (blanks
// kept as "&nbsp;") + "</h2>", or its picture "<img src=… border=0>".
QString teaserPage(const Teaser& t);
// The teaser's page, or a short page saying that the program has no puzzle of that number.
QString teaserPage(int number);

// Plain text as page text: "&", "<", ">" and quotes escaped, every blank "&nbsp;" and every
// CR LF "<br>", so a layout of spaced numbers ("5  5  5") survives.
QString plainTextHtml(const QString& text);

}  // namespace tf::topics
