// SPDX-License-Identifier: GPL-3.0-or-later
// The 16 subject tabs: their identities, keys and captions, in strip order. Which tree each tab
// builds is registered by the tab's own topics (dispatch/registry.h).
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace tf::catalogue {

// In strip order: the value is the tab's index.
enum class Tab {
    Arithmetic,      // 加减乘除
    Time,            // 时间转换
    Decimal,         // 小数计算
    Patterns,        // 规律运算
    Fractions,       // 分数和比例
    Concepts,        // 基础概念
    Teaching,        // 同步教学
    FourOperations,  // 四则运算
    Divisors,        // 约数和倍数
    Games,           // 数学游戏
    WordProblems,    // 应用题
    Puzzles,         // 智力题
    Lectures,        // 讲座和故事
    Papers,          // 各年级试卷
    Olympiad,        // 学习奥数
    OlympiadPapers,  // 奥数试卷
};

struct TabInfo {
    Tab id;
    const char16_t* key;
    const char16_t* caption;
};

inline constexpr std::array<TabInfo, 16> kTabs{{
    {Tab::Arithmetic, u"T1", u"加减乘除"},
    {Tab::Time, u"T2", u"时间转换"},
    {Tab::Decimal, u"T3", u"小数计算"},
    {Tab::Patterns, u"T4", u"规律运算"},
    {Tab::Fractions, u"T5", u"分数和比例"},
    {Tab::Concepts, u"T6", u"基础概念"},
    {Tab::Teaching, u"T7", u"同步教学"},
    {Tab::FourOperations, u"T8", u"四则运算"},
    {Tab::Divisors, u"T9", u"约数和倍数"},
    {Tab::Games, u"T10", u"数学游戏"},
    {Tab::WordProblems, u"T11", u"应用题"},
    {Tab::Puzzles, u"T12", u"智力题"},
    {Tab::Lectures, u"T13", u"讲座和故事"},
    {Tab::Papers, u"T14", u"各年级试卷"},
    {Tab::Olympiad, u"T15", u"学习奥数"},
    {Tab::OlympiadPapers, u"T16", u"奥数试卷"},
}};

inline Tab tabAt(int index) { return kTabs.at(static_cast<size_t>(index)).id; }
inline int tabIndex(Tab tab) { return static_cast<int>(tab); }
inline QString tabCaption(int index) { return QString::fromUtf16(kTabs.at(static_cast<size_t>(index)).caption); }
inline QString tabCaption(Tab tab) { return tabCaption(tabIndex(tab)); }
// The tab with this caption, if any.
std::optional<Tab> tabCaptioned(const QString& caption);

}  // namespace tf::catalogue
