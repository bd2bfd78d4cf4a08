// SPDX-License-Identifier: GPL-3.0-or-later
// The tree of the tab "数学游戏": one group with the 24-point game, the memory game and the
// small games shown in the second view.
#pragma once

#include "catalogue/topic_tree.h"

namespace tf::topics {

void buildGamesTab(catalogue::TopicTree& tree);

}  // namespace tf::topics
