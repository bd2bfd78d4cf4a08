// SPDX-License-Identifier: GPL-3.0-or-later
// The 16 subject tabs and the tree builder of each tab.
#pragma once

#include <QString>
#include <array>

namespace tf {
class Form1;
}

namespace tf::catalogue {

class TopicTree;

struct TabInfo {
    const char16_t* key;
    const char16_t* caption;
};

inline constexpr std::array<TabInfo, 16> kTabs{{
    {u"T1", u"加减乘除"},   {u"T2", u"时间转换"},   {u"T3", u"小数计算"},   {u"T4", u"规律运算"},
    {u"T5", u"分数和比例"}, {u"T6", u"基础概念"},   {u"T7", u"同步教学"},   {u"T8", u"四则运算"},
    {u"T9", u"约数和倍数"}, {u"T10", u"数学游戏"},  {u"T11", u"应用题"},    {u"T12", u"智力题"},
    {u"T13", u"讲座和故事"}, {u"T14", u"各年级试卷"}, {u"T15", u"学习奥数"}, {u"T16", u"奥数试卷"},
}};

inline QString tabCaption(int index) { return QString::fromUtf16(kTabs.at(static_cast<size_t>(index)).caption); }

// Builds the tree of the tab with this caption (nodes in list order, then the listed nodes
// expanded). A caption without a catalogue leaves the tree empty. Returns whether one matched.
bool buildTabTree(const QString& caption, Form1& form);

// The tree start-up shows: the arithmetic tab with its own division captions, every node with
// children expanded, "加法" selected.
void buildInitialTree(TopicTree& tree);

}  // namespace tf::catalogue
