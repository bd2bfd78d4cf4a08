// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/node_list.h"

namespace tf::catalogue {

// Rows are added in the order listed. A row with an empty parent key, or one marked groupImage,
// gets kImageGroup for both states; any other row gets the leaf image, and the leaf-selected image
// when chosen.
void addRows(TopicTree& tree, std::initializer_list<NodeRow> rows) {
    for (const NodeRow& r : rows) {
        const QString parent = QString::fromUtf16(r.parentKey);
        const bool group = parent.isEmpty() || r.groupImage;
        tree.add(parent, QString::fromUtf16(r.key), QString::fromUtf16(r.text), QString::fromUtf16(r.tag),
                 group ? kImageGroup : kImageLeaf, group ? kImageGroup : kImageLeafSelected);
    }
}

// The keys are expanded in the order given. Each is converted as it stands, with no check against
// the tree here.
void expandAll(TopicTree& tree, std::initializer_list<const char16_t*> keys) {
    for (const char16_t* k : keys) tree.expand(QString::fromUtf16(k));
}

// The children of the empty key are the top-level nodes; deeper nodes keep their state.
void expandRoots(TopicTree& tree) {
    for (const TopicNode* n : tree.children(QString())) tree.expand(n->key);
}

}  // namespace tf::catalogue
