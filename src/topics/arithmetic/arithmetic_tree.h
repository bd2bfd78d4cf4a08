// SPDX-License-Identifier: GPL-3.0-or-later
// The tree of the tab "加减乘除", the start-up tree, and the four operation groups the decimal tab
// shares with them.
#pragma once

#include "catalogue/topic_tree.h"

#include <array>

namespace tf::topics {

// Captions of the four operation groups; the arithmetic, decimal and start-up trees differ only
// in these.
struct OperationCaptions {
    const char16_t* add;
    const char16_t* sub;
    const char16_t* mul;
    const char16_t* div;
    std::array<const char16_t*, 6> divisionChildren;
};

void addOperationGroups(catalogue::TopicTree& tree, const OperationCaptions& captions);

void buildArithmeticTab(catalogue::TopicTree& tree);  // "加减乘除"

// The tree start-up shows: the arithmetic tab with its own division captions, every node with
// children expanded, "加法" selected.
void buildInitialTree(catalogue::TopicTree& tree);

}  // namespace tf::topics
