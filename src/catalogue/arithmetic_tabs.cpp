// SPDX-License-Identifier: GPL-3.0-or-later
// Trees of the tabs "加减乘除", "时间转换", "小数计算", "规律运算" and the start-up tree.
#include "catalogue/arithmetic_tabs.h"

#include "catalogue/node_list.h"

namespace tf::catalogue {
namespace {

// These are the captions that differ between the trees built from addOperationGroups: the four
// group nodes, and the six division children in the order of keys q41 to q46. All other captions
// and every key and tag are fixed.
struct OperationCaptions {
    const char16_t* add;
    const char16_t* sub;
    const char16_t* mul;
    const char16_t* div;
    std::array<const char16_t*, 6> divisionChildren;
};

// The four operation groups; the arithmetic, decimal and start-up trees differ only in captions.
void addOperationGroups(TopicTree& t, const OperationCaptions& c) {
    // The four groups are top-level rows (empty parent key), so addRows gives each the group
    // image. They are added before the rows that name q1 to q4 as their parent.
    addRows(t, {
        {u"", u"q1", c.add, u"+0"},
        {u"", u"q2", c.sub, u"-0"},
        {u"", u"q3", c.mul, u"×0"},
        {u"", u"q4", c.div, u"÷0"},
    });
    // Keys do not follow the caption order: q17 ("20以内") is listed between q11 and q12. The tag
    // carries the operator and the limit, e.g. "+20". At one limit, "×250" and "×251" tell
    // two-digit-by-one-digit from two-digit-by-two-digit multiplication.
    addRows(t, {
        {u"q1", u"q11", u"10以内加法", u"+10"},   {u"q1", u"q17", u"20以内加法", u"+20"},
        {u"q1", u"q12", u"50以内加法", u"+50"},   {u"q1", u"q13", u"100以内加法", u"+100"},
        {u"q1", u"q14", u"500以内加法", u"+500"}, {u"q1", u"q15", u"1000以内加法", u"+1000"},
        {u"q1", u"q16", u"5000以内加法", u"+5000"},
        {u"q2", u"q21", u"10以内减法", u"-10"},   {u"q2", u"q27", u"20以内减法", u"-20"},
        {u"q2", u"q22", u"50以内减法", u"-50"},   {u"q2", u"q23", u"100以内减法", u"-100"},
        {u"q2", u"q24", u"500以内减法", u"-500"}, {u"q2", u"q25", u"1000以内减法", u"-1000"},
        {u"q2", u"q26", u"5000以内减法", u"-5000"},
        {u"q3", u"q31", u"一位数乘法", u"×81"},
        {u"q3", u"q32", u"100内两位数乘一位数", u"×100"},
        {u"q3", u"q38", u"250内两位数乘一位数", u"×250"},
        {u"q3", u"q39", u"250内两位数乘两位数", u"×251"},
        {u"q3", u"q33", u"500内两位数乘一位数", u"×500"},
        {u"q3", u"q37", u"500内两位数乘两位数", u"×501"},
        {u"q3", u"q34", u"1000以内乘法", u"×1000"},
        {u"q3", u"q35", u"5000以内乘法", u"×5000"},
        {u"q3", u"q36", u"10000以内乘法", u"×10000"},
    });
    // d[0] to d[5] become the captions of q41 to q46, whose tags run from "÷81" to "÷10000" in
    // every tree.
    const auto& d = c.divisionChildren;
    addRows(t, {
        {u"q4", u"q41", d[0], u"÷81"},   {u"q4", u"q42", d[1], u"÷100"},  {u"q4", u"q43", d[2], u"÷500"},
        {u"q4", u"q44", d[3], u"÷1000"}, {u"q4", u"q45", d[4], u"÷5000"}, {u"q4", u"q46", d[5], u"÷10000"},
    });
}

// One top-level node, q5111, has four children. Its tags begin with "{", unlike the operation
// groups' "+", "-", "×" and "÷". This group is added only to the arithmetic and start-up trees.
void addLevelGameGroup(TopicTree& t) {
    addRows(t, {
        {u"", u"q5111", u"算术过关游戏", u"{5111"},
        {u"q5111", u"q511102", u"加法", u"{511102"},
        {u"q5111", u"q511103", u"减法", u"{511103"},
        {u"q5111", u"q511104", u"乘法", u"{511104"},
        {u"q5111", u"q511105", u"除法", u"{511105"},
    });
}

}  // namespace

// The division captions say "能整除". Because q5111 is a root, expandRoots opens it along with q1 to
// q4.
void buildArithmeticTab(TopicTree& t) {
    addOperationGroups(t, {u"加法", u"减法", u"乘法", u"除法",
                           {u"81以内能整除除法", u"100以内能整除除法", u"500以内能整除除法",
                            u"1000以内能整除除法", u"5000以内能整除除法", u"10000以能整除内除法"}});
    addLevelGameGroup(t);
    expandRoots(t);
}

// This tree has the same nodes as the arithmetic tab with shorter division captions. It expands by
// index instead of by roots and also sets a selection.
void buildInitialTree(TopicTree& t) {
    addOperationGroups(t, {u"加法", u"减法", u"乘法", u"除法",
                           {u"81以内除法", u"100以内除法", u"500以内除法", u"1000以内除法", u"5000以内除法",
                            u"10000以内除法"}});
    addLevelGameGroup(t);
    // Start-up walks the nodes by index and expands every node that has children.
    const int count = t.count();
    // Here only q1 to q4 and q5111 have children, so the loop opens the same five nodes that
    // expandRoots would.
    for (int i = 0; i < count; ++i) {
        const QString key = t.nodes()[static_cast<size_t>(i)].key;
        if (t.childCount(key) > 0) t.expand(key);
    }
    // The start-up tree opens with the addition group selected.
    t.select(QStringLiteral("q1"));
}

// This tree has the same four groups with decimal captions and no level-game group. Its tags equal
// the arithmetic tab's ("+10" for q11 in both), so a tag alone does not tell which tab it came
// from.
void buildDecimalTab(TopicTree& t) {
    addOperationGroups(t, {u"小数加法", u"小数减法", u"小数乘法", u"小数除法",
                           {u"81以内能除尽的除法", u"100以内能除尽的除法", u"500以内能除尽的除法",
                            u"1000以内能除尽的除法", u"5000以内能除尽的除法", u"10000以内能除尽的除法"}});
    expandRoots(t);
}

// All tags start with "$". Below the three longer roots, a child's key is its parent's key plus
// two digits: q77977 gives q7797701. q77 is a child of q7 and is a different node from the root
// q77977.
void buildTimeTab(TopicTree& t) {
    addRows(t, {
        {u"", u"q7", u"时间转换", u"$7"},
        {u"", u"q77977", u"求时间间隔", u"$77977"},
        {u"", u"q72347", u"时间的计算", u"$72347"},
        {u"", u"q78997", u"人民币的计算", u"$78997"},
        {u"q7", u"q77", u"认识钟表和时间", u"$77"},
        {u"q7", u"q71", u"时转分（简单）", u"$71"},
        {u"q7", u"q72", u"时转分（较难）", u"$72"},
        {u"q7", u"q73", u"时转秒（简单）", u"$73"},
        {u"q7", u"q74", u"时转秒（较难）", u"$74"},
        {u"q7", u"q75", u"分转时（简单）", u"$75"},
        {u"q7", u"q76", u"分转时（较难）", u"$76"},
        {u"q7", u"q78", u"各个年级的时间难题", u"$78"},
        {u"q77977", u"q7797701", u"简单", u"$7797701"},
        {u"q77977", u"q7797702", u"中等", u"$7797702"},
        {u"q77977", u"q7797703", u"较难", u"$7797703"},
        {u"q72347", u"q7234701", u"加法", u"$7234701"},
        {u"q72347", u"q7234702", u"减法", u"$7234702"},
        {u"q72347", u"q7234703", u"乘法", u"$7234703"},
        {u"q72347", u"q7234704", u"除法1", u"$7234704"},
        {u"q72347", u"q7234705", u"除法2", u"$7234705"},
        {u"q78997", u"q7899701", u"元转角", u"$7899701"},
        {u"q78997", u"q7899702", u"角转元", u"$7899702"},
        {u"q78997", u"q7899703", u"加法", u"$7899703"},
        {u"q78997", u"q7899704", u"减法", u"$7899704"},
        {u"q78997", u"q7899705", u"乘法", u"$7899705"},
        {u"q78997", u"q7899706", u"除法", u"$7899706"},
    });
    // This opens the four roots; no second-level node here has children.
    expandRoots(t);
}

// The tag prefixes are mixed in this tab ("*", "&", "$", "{"), so a prefix does not follow from
// the tab. q83 is listed before q82, grouping rows by caption rather than by key.
void buildPatternTab(TopicTree& t) {
    addRows(t, {
        {u"", u"q9", u"规律运算", u"*9"},
        {u"", u"q8", u"比较多少", u"&8"},
        {u"", u"q77877", u"求补数", u"$77877"},
        {u"", u"q77277", u"求平均数", u"$77277"},
        {u"", u"q75975", u"求余数", u"{75975"},
        {u"", u"q75989", u"求平方和立方", u"{75989"},
        {u"q9", u"q91", u"最简单", u"*91"},
        {u"q9", u"q92", u"简单", u"*92"},
        {u"q9", u"q93", u"中等", u"*93"},
        {u"q9", u"q94", u"较难", u"*94"},
        {u"q9", u"q95", u"最难", u"*95"},
        {u"q8", u"q81", u"多多少（简单）", u"&81"},
        {u"q8", u"q83", u"多多少（较难）", u"&83"},
        {u"q8", u"q82", u"少多少（简单）", u"&82"},
        {u"q8", u"q84", u"少多少（较难）", u"&84"},
        {u"q77877", u"q7787701", u"概念", u"$7787701"},
        {u"q77877", u"q7787702", u"简单", u"$7787702"},
        {u"q77877", u"q7787703", u"中等", u"$7787703"},
        {u"q77877", u"q7787704", u"较难", u"$7787704"},
        {u"q77277", u"q7727701", u"概念", u"$7727701"},
        {u"q77277", u"q7727702", u"简单", u"$7727702"},
        {u"q77277", u"q7727703", u"中等", u"$7727703"},
        {u"q77277", u"q7727704", u"较难", u"$7727704"},
        {u"q75975", u"q7597501", u"简单", u"{7597501"},
        {u"q75975", u"q7597502", u"中等", u"{7597502"},
        {u"q75975", u"q7597503", u"较难", u"{7597503"},
        {u"q75989", u"q7598901", u"平方计算10以内", u"{7598901"},
        {u"q75989", u"q7598902", u"平方计算20以内", u"{7598902"},
        {u"q75989", u"q7598903", u"立方计算", u"{7598903"},
    });
    // This opens all six roots; none of their children has children of its own.
    expandRoots(t);
}

}  // namespace tf::catalogue
