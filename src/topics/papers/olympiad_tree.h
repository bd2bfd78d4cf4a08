// SPDX-License-Identifier: GPL-3.0-or-later
// The tree of the tab "学习奥数": the olympiad topics by field, the lessons of grades 3 to 6 as
// their list files name them, and the 196 worked problems.
#pragma once

#include "catalogue/topic_tree.h"

namespace tf {
class ProgramFolder;
}

namespace tf::topics {

// `jia29aoshu`: the group "按年级分类学习奥数" with a node per grade and, under it, the lessons of
// "zimu/<g>aoshulesson.txt" (line k: key q86789 + "0" + g + k in two digits). A grade whose list
// is missing keeps an empty node. Expands the group; the grades stay collapsed.
void jia29aoshu(catalogue::TopicTree& tree, const ProgramFolder* folder);

// The whole tab, in the order a tab click adds it: the topics (q299), `jia29aoshu`, the worked
// problems (q66788).
void buildOlympiadTab(catalogue::TopicTree& tree, const ProgramFolder* folder);

}  // namespace tf::topics
