// SPDX-License-Identifier: GPL-3.0-or-later
// Word problems of grades 1-3, drawn from a template file per grade ("一年级应用题.txt" …): one
// problem per line, with placeholders that say which numbers to draw and how the answer is
// computed, e.g. 小明有(x=3_9)个苹果，妈妈又给他(y=2_6)个，现在有(z=x+y)个?
//   (x=A_B)  a whole number from A to B-1      (x=A#B)  the same, even
//   (y=…)    the same for y; (y=x*A_B) a multiple of x; (l=A_B) a third number, with a y only
//   (z=expression)unit  the answer, computed from x, y and l; "qiuu" in the line asks for the
//                       remainder of x divided by y instead, its unit running to the last "?"
// Every click draws fresh numbers. The answer box's tag carries the answer with its unit, "|",
// and the worked line shown with the mark (9个|5+4=9个).
#pragma once

#include "page/page_settings.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tf {
class RandomSource;
class ProgramFolder;
}  // namespace tf

namespace tf::topics {

struct TemplateQuestion {
    QString text;    // the problem with its numbers and "多少" in place of the answer
    QString answer;  // what the child types: the value and its unit
    QString worked;  // the worked line: 5+4=9个
};

// Fills one template line with drawn numbers. None when the line does not follow the template
// language (no "(x=" range, no answer placeholder, an empty or even-less range, a unit that
// would break the page) or when its numbers give no value (a division by zero).
std::optional<TemplateQuestion> fillTemplate(const QString& line, RandomSource& random);

// Whether a line follows the template language; draws nothing.
bool isUsableTemplate(const QString& line);

// The template file of a grade node ("?7", "?6", "?9"), or empty for another number.
QString templateFileName(int tagNumber);

// The page: up to ten different lines chosen at random, asked in file order and numbered from 1,
// each with its wide answer box, then the "查看答案" button that marks them. Unusable lines are
// skipped; a file with fewer than ten usable lines gives as many problems as it has, and a
// missing file or one without any usable line gives a short page that says so.
QString wordProblemPage(const page::PageSettings& settings, RandomSource& random, const ProgramFolder* folder,
                        const QString& fileName);
// The same from the file's text (lines cut at CR LF or LF).
QString wordProblemPageFromText(const page::PageSettings& settings, RandomSource& random, const QString& text,
                                const QString& fileName);

}  // namespace tf::topics
