// SPDX-License-Identifier: GPL-3.0-or-later
// The tree of the tab "同步教学": the six grades with the units of their grade files, and the
// term summaries.
#pragma once

#include "catalogue/topic_tree.h"

namespace tf {
class ProgramFolder;
}

namespace tf::topics {

// The grade node's key digits "02" .. "07" for grades 1 .. 6.
QString gradeDigits(int grade);

// The grade files are read from `folder` each time the tab is built; without a folder the
// grades have no units.
void buildTeachingTab(catalogue::TopicTree& tree, const ProgramFolder* folder);

}  // namespace tf::topics
