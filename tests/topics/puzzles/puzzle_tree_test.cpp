// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/puzzles/puzzle_tree.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace tf::topics {
namespace {

using catalogue::TopicTree;

// Puts every field of a node into one string, so a single comparison checks them all; a root has
// an empty parent key, so its row starts with ">".
QString row(const catalogue::TopicNode& n) {
    return n.parentKey + u'>' + n.key + u' ' + n.text + u' ' + n.tag + u' ' + QString::number(n.image) + u'/' +
           QString::number(n.selectedImage);
}

TEST(PuzzleTree, IsAddedInTheListedOrderWithItsImagesAndExpansion) {
    TopicTree t;
    buildPuzzleTab(t);
    // The count is 4 nodes for the 智力题 root and its three groups, 1 for the 数学趣题 root, 172
    // question and answer nodes for 86 puzzles, and 68 teasers.
    ASSERT_EQ(t.count(), 4 + 1 + 172 + 68);
    const std::pair<int, const char16_t*> samples[] = {
        {0, u">q55555 智力题 ?55555 4/4"},
        {1, u"q55555>q51 脑力体操 ?1 4/4"},
        {2, u"q55555>q59 智力体操 ?5 4/4"},
        {3, u"q55555>q52 标准智力测试题 ?2 4/4"},
        {4, u">q53565 数学趣题 #53565 4/4"},
        // Question and answer of one puzzle alternate and share their tag.
        {5, u"q53565>q5356501 第1题 #5356501 1/2"},
        {6, u"q53565>qa5356501 第1题答案 #5356501 1/2"},
        {17, u"q53565>q5356507 第7题 #5356507 1/2"},
        {18, u"q53565>qa5356507 第7题答案 #5356507 1/2"},
        {176, u"q53565>qa5356586 第86题答案 #5356586 1/2"},
        // The teasers come last, after the whole puzzle group.
        {177, u"q51>q511 猫捉老鼠 ?11 1/2"},
        {199, u"q51>q533 666 ?33 1/2"},
        {244, u"q51>q578 追草帽 ?78 1/2"},
    };
    // Puzzle p's question sits at index 5 + 2·(p − 1) with its answer right after it: puzzle 7
    // gives indices 17 and 18.
    for (const auto& [index, want] : samples)
        EXPECT_EQ(row(t.nodes()[static_cast<std::size_t>(index)]), QString::fromUtf16(want)) << index;
    QStringList expanded;
    for (const auto& n : t.nodes())
        if (n.expanded) expanded << n.key;
    EXPECT_EQ(expanded, (QStringList{QStringLiteral("q55555"), QStringLiteral("q53565")}));
    // The bank and test groups start with no children; q59's entries are only added by its first
    // click.
    EXPECT_EQ(t.childCount(QStringLiteral("q59")), 0);
    EXPECT_EQ(t.childCount(QStringLiteral("q52")), 0);
}

}  // namespace
}  // namespace tf::topics
