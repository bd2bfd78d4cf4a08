// SPDX-License-Identifier: GPL-3.0-or-later
// The tree of the tab "小数计算".
#pragma once

#include "catalogue/topic_tree.h"

namespace tf::topics {

void buildDecimalTab(catalogue::TopicTree& tree);

}  // namespace tf::topics
