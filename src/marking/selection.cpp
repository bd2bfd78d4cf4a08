// SPDX-License-Identifier: GPL-3.0-or-later
#include "marking/selection.h"

#include "catalogue/tag.h"
#include "catalogue/topic_tree.h"

namespace tf {
namespace {

// This is an exact, case-sensitive comparison against each listed key. An empty list gives false.
bool isOneOf(const QString& s, std::initializer_list<const char16_t*> list) {
    for (const char16_t* k : list)
        if (s == QStringView(k)) return true;
    return false;
}

}  // namespace

bool Selection::keyIsOneOf(std::initializer_list<const char16_t*> keys) const { return isOneOf(key, keys); }
bool Selection::parentIsOneOf(std::initializer_list<const char16_t*> keys) const { return isOneOf(parentKey, keys); }

// With no selected node, the result keeps its defaults: empty keys and captions, and number 0.
Selection currentSelection(const catalogue::TopicTree& tree) {
    Selection s;
    const catalogue::TopicNode* node = tree.selected();
    if (!node) return s;
    s.key = node->key;
    s.text = node->text;
    s.number = catalogue::keyNumber(node->key);
    // A node without a parent leaves parentKey and parentText empty, so parentIsOneOf then matches
    // only an empty key in the list.
    if (const catalogue::TopicNode* parent = tree.parentOf(*node)) {
        s.parentKey = parent->key;
        s.parentText = parent->text;
    }
    return s;
}

}  // namespace tf
