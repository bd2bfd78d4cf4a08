// SPDX-License-Identifier: GPL-3.0-or-later
// A printable worksheet: N fresh pages of one drill, its questions with blank lines where the
// page has answer boxes, a header for name, date and score, and the answer key on its own last
// page. Built from the same page builders (and the same draws) as the page on screen.
#pragma once

#include "catalogue/tabs.h"
#include "catalogue/topic_tree.h"
#include "page/page_settings.h"

#include <QString>
#include <variant>
#include <vector>

namespace tf {
class ProgramFolder;
class RandomSource;
}  // namespace tf
namespace tf::dispatch {
struct Tables;
}

namespace tf::worksheet {

struct Question {
    int number = 0;
    QString questionHtml;  // the question as on the page, a blank line for every box
    QString answerText;    // for the key: the answers, or the question filled in
};

struct Worksheet {
    QString title;  // "parent/node" as the tree shows it
    std::vector<std::vector<Question>> pages;
};

struct Request {
    catalogue::Tab tab = catalogue::Tab::Arithmetic;
    catalogue::TopicNode node;
    QString parentText;
    page::PageSettings settings;
    int pages = 1;
};

inline const QString kNoAnswerBoxes = QStringLiteral("这个题目没有答题框，不能打印练习卷。请选择一个有答题框的练习。");
inline constexpr int kMaxPages = 50;

// The questions of one built page (its answer boxes and their expected answers). Empty for a
// page without answer boxes.
std::vector<Question> questionsOf(const QString& pageHtml);

// Builds `pages` fresh pages of the node with the given draws, one after the other; the first
// page is the page a click on the node would show with the same draws. Returns the worksheet,
// or the message to show when the node has no answer boxes.
std::variant<Worksheet, QString> buildWorksheet(const dispatch::Tables& tables, const Request& request,
                                                RandomSource& random, const ProgramFolder* folder);

// The whole worksheet as one HTML document for printing: a page break before each page after the
// first and before the key.
QString worksheetHtml(const Worksheet& sheet);

}  // namespace tf::worksheet
