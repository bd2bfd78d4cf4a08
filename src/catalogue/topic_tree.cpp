// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/topic_tree.h"

namespace tf::catalogue {

// The selection is dropped along with the nodes, so a node added later under the old key is not
// selected by accident.
void TopicTree::clear() {
    nodes_.clear();
    selectedKey_.clear();
}

int TopicTree::indexOf(const QString& key) const {
    // An empty key never matches. This is why find("") and parentOf on a top-level node return
    // null.
    if (key.isEmpty()) return -1;
    // This is a linear scan in insertion order. add refuses duplicate keys, so the first match is
    // the only one.
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].key == key) return static_cast<int>(i);
    return -1;
}

bool TopicTree::add(const QString& parentKey, const QString& key, const QString& text, const QString& tag, int image,
                    int selectedImage) {
    if (key.isEmpty() || indexOf(key) >= 0) return false;
    // The parent must already exist, so parents have to be added before their children; an empty
    // parentKey makes a top-level node.
    if (!parentKey.isEmpty() && indexOf(parentKey) < 0) return false;
    nodes_.push_back(TopicNode{key, text, tag, parentKey, image, selectedImage, false});
    return true;
}

bool TopicTree::expand(const QString& key) {
    const int i = indexOf(key);
    if (i < 0) return false;
    nodes_[static_cast<size_t>(i)].expanded = true;
    return true;
}

bool TopicTree::select(const QString& key) {
    // An unknown key is refused and the previous selection stays in place.
    if (indexOf(key) < 0) return false;
    selectedKey_ = key;
    return true;
}

const TopicNode* TopicTree::find(const QString& key) const {
    const int i = indexOf(key);
    return i < 0 ? nullptr : &nodes_[static_cast<size_t>(i)];
}

std::vector<const TopicNode*> TopicTree::children(const QString& parentKey) const {
    std::vector<const TopicNode*> out;
    // children("") returns the top-level nodes in the order they were added.
    for (const auto& n : nodes_)
        if (n.parentKey == parentKey) out.push_back(&n);
    return out;
}

// Counts the same nodes children() would return, without building the vector.
int TopicTree::childCount(const QString& key) const {
    int c = 0;
    for (const auto& n : nodes_)
        if (n.parentKey == key) ++c;
    return c;
}

}  // namespace tf::catalogue
