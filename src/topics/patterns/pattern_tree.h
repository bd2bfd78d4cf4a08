// SPDX-License-Identifier: GPL-3.0-or-later
// The tree of the tab "规律运算".
#pragma once

#include "catalogue/topic_tree.h"

namespace tf::topics {

void buildPatternTab(catalogue::TopicTree& tree);

}  // namespace tf::topics
