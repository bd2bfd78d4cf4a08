// SPDX-License-Identifier: GPL-3.0-or-later
// The tree of the tab "智力题": the brain teasers, the bank "智力体操", the practice test and the
// 86 maths puzzles with their answer nodes.
#pragma once

#include "catalogue/topic_tree.h"

#include <QString>

namespace tf::topics {

void buildPuzzleTab(catalogue::TopicTree& tree);

// Caption of teaser n (11 .. 78) in the tree; empty outside that range.
QString teaserCaption(int n);

}  // namespace tf::topics
