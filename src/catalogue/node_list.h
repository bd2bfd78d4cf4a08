// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed node lists are written as tables of rows; this adds a table to a tree.
#pragma once

#include "catalogue/topic_tree.h"

#include <initializer_list>

namespace tf::catalogue {

struct NodeRow {
    const char16_t* parentKey;  // u"" for a top-level node
    const char16_t* key;
    const char16_t* text;
    const char16_t* tag;
    bool groupImage = false;  // image 4 for both states (top-level nodes always use it)
};

void addRows(TopicTree& tree, std::initializer_list<NodeRow> rows);
void expandAll(TopicTree& tree, std::initializer_list<const char16_t*> keys);
// Expands every top-level node.
void expandRoots(TopicTree& tree);

}  // namespace tf::catalogue
