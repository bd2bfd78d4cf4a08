// SPDX-License-Identifier: GPL-3.0-or-later
// The tree of the tab "应用题": areas and volumes, the geometry puzzles, the word problems of
// grades 1-3 drawn from template files, and the numbered worked problems of grades 4-6.
#pragma once

#include "catalogue/topic_tree.h"

namespace tf::topics {

void buildWordProblemTab(catalogue::TopicTree& tree);

// How many worked problems grade 4, 5 or 6 has (37, 34, 46); 0 for any other grade.
int workedProblemCount(int grade);

}  // namespace tf::topics
