// SPDX-License-Identifier: GPL-3.0-or-later
// The list files of the olympiad tabs: the grade lessons "zimu/3aoshulesson.txt" ..
// "zimu/6aoshulesson.txt" and the question bank "zimu/tk.txt". One item per line, its title
// between the line's first ">" and its first "<" (第1讲>巧算加减法<br>); the line's number (from
// 0) names the item's node and its page. The files are kept by hand, so they are read afresh at
// every click of their tab.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace tf {
class ProgramFolder;
}

namespace tf::topics {

struct ListItem {
    int line;  // from 0, counting every line, also those left out
    QString title;
};

// Keys carry the line number in a fixed width: two digits for a grade's lessons, three for the bank.
inline constexpr int kGradeListLines = 100;
inline constexpr int kBankListLines = 1000;

// The title of a line, or nothing when the line has none: no ">", no "<" after it, or nothing
// between them (a line that starts with "<", an empty last line).
std::optional<QString> listTitle(const QString& line);

// The items of a list's text. Lines end at CR LF (a lone LF, from a file saved elsewhere, ends one
// too). A line without a title is left out but keeps its number, so the items after it keep
// their nodes and pages; lines past `maxLines` have no number left and are left out.
std::vector<ListItem> listItems(const QString& text, int maxLines);

// The items of a list file of the program folder; none when there is no folder or no such file.
std::vector<ListItem> readListFile(const ProgramFolder* folder, const QString& relative, int maxLines);

}  // namespace tf::topics
