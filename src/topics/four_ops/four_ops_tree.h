// SPDX-License-Identifier: GPL-3.0-or-later
// The tree of the tab "四则运算".
#pragma once

#include "catalogue/topic_tree.h"

namespace tf::topics {

void buildFourOpsTab(catalogue::TopicTree& tree);

}  // namespace tf::topics
