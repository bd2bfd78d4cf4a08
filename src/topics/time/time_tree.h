// SPDX-License-Identifier: GPL-3.0-or-later
// The tree of the tab "时间转换".
#pragma once

#include "catalogue/topic_tree.h"

namespace tf::topics {

void buildTimeTab(catalogue::TopicTree& tree);

}  // namespace tf::topics
