// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/tabs.h"
#include "catalogue/tag.h"
#include "topics/arithmetic/arithmetic_tree.h"
#include "topics/decimal/decimal_tree.h"
#include "topics/patterns/pattern_tree.h"
#include "topics/time/time_tree.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace tf::catalogue {
namespace {

using namespace topics;

// "key text tag" of every node in index order, and the expanded keys.
QStringList rows(const TopicTree& t) {
    // Writes each node as "parent>key text tag" in index order, with no images; a root starts with
    // ">".
    QStringList out;
    for (const auto& n : t.nodes()) out << n.parentKey + u'>' + n.key + u' ' + n.text + u' ' + n.tag;
    return out;
}
QStringList expanded(const TopicTree& t) {
    QStringList out;
    for (const auto& n : t.nodes())
        if (n.expanded) out << n.key;
    return out;
}

// Each tab builder is checked for its node count, its expanded keys in index order, and a few
// sampled rows.
TEST(ArithmeticTabs, TreesHaveTheListedShape) {
    const struct {
        void (*build)(TopicTree&);
        int count;
        QStringList expandedKeys;
        // Maps an index into rows() to the exact row expected there.
        std::vector<std::pair<int, const char16_t*>> samples;  // index -> "parent>key text tag"
    } cases[] = {
        {buildArithmeticTab,
         38,
         {"q1", "q2", "q3", "q4", "q5111"},
         {{0, u">q1 加法 +0"},
          {4, u"q1>q11 10以内加法 +10"},
          {5, u"q1>q17 20以内加法 +20"},
          {21, u"q3>q39 250内两位数乘两位数 ×251"},
          {23, u"q3>q37 500内两位数乘两位数 ×501"},
          {32, u"q4>q46 10000以能整除内除法 ÷10000"},
          {33, u">q5111 算术过关游戏 {5111"},
          {37, u"q5111>q511105 除法 {511105"}}},
        {buildDecimalTab,
         33,
         {"q1", "q2", "q3", "q4"},
         {{0, u">q1 小数加法 +0"},
          {3, u">q4 小数除法 ÷0"},
          {27, u"q4>q41 81以内能除尽的除法 ÷81"},
          {32, u"q4>q46 10000以内能除尽的除法 ÷10000"}}},
        {buildTimeTab,
         26,
         {"q7", "q77977", "q72347", "q78997"},
         {{4, u"q7>q77 认识钟表和时间 $77"},
          {11, u"q7>q78 各个年级的时间难题 $78"},
          {18, u"q72347>q7234704 除法1 $7234704"},
          {25, u"q78997>q7899706 除法 $7899706"}}},
        {buildPatternTab,
         29,
         {"q9", "q8", "q77877", "q77277", "q75975", "q75989"},
         {{1, u">q8 比较多少 &8"},
          {12, u"q8>q83 多多少（较难） &83"},
          {13, u"q8>q82 少多少（简单） &82"},
          {25, u"q75975>q7597503 较难 {7597503"},
          {28, u"q75989>q7598903 立方计算 {7598903"}}},
    };
    for (const auto& c : cases) {
        TopicTree t;
        c.build(t);
        const QStringList r = rows(t);
        ASSERT_EQ(r.size(), c.count);
        EXPECT_EQ(expanded(t), c.expandedKeys);
        // Only the sampled indices are compared; the count and the expanded keys cover the rest.
        for (const auto& [i, text] : c.samples) EXPECT_EQ(r[i], QString::fromUtf16(text));
    }
}

// Children come back in the order they were added, so q39 (×251) sits between ×250 and ×500 even
// though its key sorts after q37.
TEST(ArithmeticTabs, MultiplicationChildrenKeepListOrderNotKeyOrder) {
    TopicTree t;
    buildArithmeticTab(t);
    QStringList tags;
    for (const auto* n : t.children(QStringLiteral("q3"))) tags << n->tag;
    EXPECT_EQ(tags.join(u' '), QStringLiteral("×81 ×100 ×250 ×251 ×500 ×501 ×1000 ×5000 ×10000"));
}

// A group node uses kImageGroup both when plain and when selected; a leaf switches from kImageLeaf
// to kImageLeafSelected.
TEST(ArithmeticTabs, ImagesFollowTheLevel) {
    TopicTree t;
    buildArithmeticTab(t);
    EXPECT_EQ(t.find(QStringLiteral("q1"))->image, kImageGroup);
    EXPECT_EQ(t.find(QStringLiteral("q1"))->selectedImage, kImageGroup);
    EXPECT_EQ(t.find(QStringLiteral("q11"))->image, kImageLeaf);
    EXPECT_EQ(t.find(QStringLiteral("q11"))->selectedImage, kImageLeafSelected);
}

// The initial tree has the same 38 nodes and the same expansions as the arithmetic tab, but q46 is
// captioned "10000以内除法" where the arithmetic tab has "10000以能整除内除法", and 加法 starts selected.
TEST(InitialTree, DivisionCaptionsAllExpandedAndAdditionSelected) {
    TopicTree t;
    buildInitialTree(t);
    EXPECT_EQ(t.count(), 38);
    EXPECT_EQ(t.find(QStringLiteral("q46"))->text, QStringLiteral("10000以内除法"));
    EXPECT_EQ(t.find(QStringLiteral("q41"))->text, QStringLiteral("81以内除法"));
    EXPECT_EQ(expanded(t), QStringList({"q1", "q2", "q3", "q4", "q5111"}));
    ASSERT_NE(t.selected(), nullptr);
    EXPECT_EQ(t.selected()->text, QStringLiteral("加法"));
}

// add returns false for a key already present or for a parent key not in the tree, and adds
// nothing, so the count stays 1.
TEST(TopicTree, RefusesDuplicateKeysAndMissingParents) {
    TopicTree t;
    EXPECT_TRUE(t.add({}, QStringLiteral("q1"), QStringLiteral("a"), QStringLiteral("+0")));
    EXPECT_FALSE(t.add({}, QStringLiteral("q1"), QStringLiteral("b"), QStringLiteral("+0")));
    EXPECT_FALSE(t.add(QStringLiteral("q9"), QStringLiteral("q2"), QStringLiteral("c"), QStringLiteral("+0")));
    EXPECT_EQ(t.count(), 1);
}

// The first character is the head and the digits after it are the number: "{q8888700" has a letter
// after the head and gives 0, an empty tag gives an empty head and 0, and the eleven-digit
// "#12345678901" gives 1234567890.
TEST(Tags, HeadAndNumber) {
    const struct {
        const char16_t* tag;
        const char16_t* head;
        int number;
    } cases[] = {
        {u"$7797701", u"$", 7797701},
        {u"{q8888700", u"{", 0},
        {u"+0", u"+", 0},
        {u"×10000", u"×", 10000},
        {u"?", u"?", 0},
        {u"", u"", 0},
        {u"#12345678901", u"#", 1234567890},
    };
    for (const auto& c : cases) {
        const Tag t = parseTag(QString::fromUtf16(c.tag));
        EXPECT_EQ(t.head, QString::fromUtf16(c.head));
        EXPECT_EQ(t.number, c.number) << QString::fromUtf16(c.tag).toStdString();
    }
    // keyNumber reads the digits after the leading "q", e.g. "q75" gives 75.
    EXPECT_EQ(keyNumber(QStringLiteral("q7234701")), 7234701);
    EXPECT_EQ(keyNumber(QStringLiteral("q75")), 75);
}

}  // namespace
}  // namespace tf::catalogue
