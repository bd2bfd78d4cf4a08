// SPDX-License-Identifier: GPL-3.0-or-later
// The topic tree of the selected tab, as data. The shell's tree widget mirrors it.
#pragma once

#include <QString>
#include <vector>

namespace tf::catalogue {

// Indexes into the tree's image list.
inline constexpr int kImageLeaf = 1;
inline constexpr int kImageLeafSelected = 2;
inline constexpr int kImageGroup = 4;

struct TopicNode {
    QString key;        // "q" + digits, unique in the tree
    QString text;       // caption
    QString tag;        // dispatch text: head character + number
    QString parentKey;  // empty for a top-level node
    int image = kImageLeaf;
    int selectedImage = kImageLeafSelected;
    bool expanded = false;
};

class TopicTree {
public:
    void clear();
    // Adds a node after the existing top-level nodes (empty parentKey) or as the last child of
    // parentKey. Refuses (false) a duplicate key or a missing parent, as a tree control does.
    bool add(const QString& parentKey, const QString& key, const QString& text, const QString& tag,
             int image = kImageLeaf, int selectedImage = kImageLeafSelected);
    bool expand(const QString& key);
    bool select(const QString& key);

    const TopicNode* find(const QString& key) const;
    const TopicNode* selected() const { return find(selectedKey_); }
    const TopicNode* parentOf(const TopicNode& node) const { return find(node.parentKey); }
    std::vector<const TopicNode*> children(const QString& parentKey) const;  // "" gives the roots
    int childCount(const QString& key) const;

    // Nodes in the order they were added (the tree control's index order).
    const std::vector<TopicNode>& nodes() const { return nodes_; }
    int count() const { return static_cast<int>(nodes_.size()); }

private:
    int indexOf(const QString& key) const;
    std::vector<TopicNode> nodes_;
    QString selectedKey_;
};

}  // namespace tf::catalogue
