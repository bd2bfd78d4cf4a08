// SPDX-License-Identifier: GPL-3.0-or-later
// The tree of the tab "基础概念".
#pragma once

#include "catalogue/topic_tree.h"

namespace tf::topics {

// Adds the whole tree of the tab and expands its three top-level nodes. The knowledge banks add
// their entries later, at their first click.
void jiChuGaiNian(catalogue::TopicTree& tree);

}  // namespace tf::topics
