// SPDX-License-Identifier: GPL-3.0-or-later
// The tree of the tab "分数和比例".
#pragma once

#include "catalogue/topic_tree.h"

namespace tf::topics {

// The group "分数" with its 24 drills, expanded.
void jia26(catalogue::TopicTree& tree);
// The groups "比和比例" and "分数变小数" with their children, both expanded.
void jia25(catalogue::TopicTree& tree);
// The whole tab: `jia26`, then `jia25`.
void buildFractionsTab(catalogue::TopicTree& tree);

}  // namespace tf::topics
