// SPDX-License-Identifier: GPL-3.0-or-later
// The tree of the tab "加减乘除" and the start-up tree.
#include "topics/arithmetic/arithmetic_tree.h"

#include "catalogue/node_list.h"

namespace tf::topics {

using namespace catalogue;

namespace {

// The game root "q5111" gets one child per operation; the tags "{5111" and "{511102" to "{511105"
// are exactly the numbers the level-game registration's range test accepts, so a new child here
// needs a tag inside that range too.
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

// Each tag is a drill sign followed by its bound: "+20" reaches additionDrill with bound 20, which
// isAddSubtractBound accepts. The group roots carry bound 0, which none of the arithmetic bound
// tests accept, so no arithmetic drill row takes them.
void addOperationGroups(TopicTree& t, const OperationCaptions& c) {
    addRows(t, {
                   {u"", u"q1", c.add, u"+0"},
                   {u"", u"q2", c.sub, u"-0"},
                   {u"", u"q3", c.mul, u"×0"},
                   {u"", u"q4", c.div, u"÷0"},
               });
    // Keys follow no bound order (q17 is bound 20, q12 bound 50). ×251 and ×501 have the same
    // product ceiling as ×250 and ×500; multiplicationFits tells them apart by the odd number,
    // asking for two two-digit factors instead of a one-digit and a two-digit one.
    addRows(t, {
                   {u"q1", u"q11", u"10以内加法", u"+10"},           {u"q1", u"q17", u"20以内加法", u"+20"},
                   {u"q1", u"q12", u"50以内加法", u"+50"},           {u"q1", u"q13", u"100以内加法", u"+100"},
                   {u"q1", u"q14", u"500以内加法", u"+500"},         {u"q1", u"q15", u"1000以内加法", u"+1000"},
                   {u"q1", u"q16", u"5000以内加法", u"+5000"},       {u"q2", u"q21", u"10以内减法", u"-10"},
                   {u"q2", u"q27", u"20以内减法", u"-20"},           {u"q2", u"q22", u"50以内减法", u"-50"},
                   {u"q2", u"q23", u"100以内减法", u"-100"},         {u"q2", u"q24", u"500以内减法", u"-500"},
                   {u"q2", u"q25", u"1000以内减法", u"-1000"},       {u"q2", u"q26", u"5000以内减法", u"-5000"},
                   {u"q3", u"q31", u"一位数乘法", u"×81"},           {u"q3", u"q32", u"100内两位数乘一位数", u"×100"},
                   {u"q3", u"q38", u"250内两位数乘一位数", u"×250"}, {u"q3", u"q39", u"250内两位数乘两位数", u"×251"},
                   {u"q3", u"q33", u"500内两位数乘一位数", u"×500"}, {u"q3", u"q37", u"500内两位数乘两位数", u"×501"},
                   {u"q3", u"q34", u"1000以内乘法", u"×1000"},       {u"q3", u"q35", u"5000以内乘法", u"×5000"},
                   {u"q3", u"q36", u"10000以内乘法", u"×10000"},
               });
    // The six captions pair by index with the bounds below, 81 first and 10000 last;
    // OperationCaptions fixes their count at six.
    const auto& d = c.divisionChildren;
    addRows(t, {
                   {u"q4", u"q41", d[0], u"÷81"},
                   {u"q4", u"q42", d[1], u"÷100"},
                   {u"q4", u"q43", d[2], u"÷500"},
                   {u"q4", u"q44", d[3], u"÷1000"},
                   {u"q4", u"q45", d[4], u"÷5000"},
                   {u"q4", u"q46", d[5], u"÷10000"},
               });
}

void buildArithmeticTab(TopicTree& t) {
    addOperationGroups(t, {u"加法",
                           u"减法",
                           u"乘法",
                           u"除法",
                           {u"81以内能整除除法", u"100以内能整除除法", u"500以内能整除除法", u"1000以内能整除除法",
                            u"5000以内能整除除法", u"10000以能整除内除法"}});
    addLevelGameGroup(t);
    expandRoots(t);
}

void buildInitialTree(TopicTree& t) {
    addOperationGroups(
        t, {u"加法",
            u"减法",
            u"乘法",
            u"除法",
            {u"81以内除法", u"100以内除法", u"500以内除法", u"1000以内除法", u"5000以内除法", u"10000以内除法"}});
    addLevelGameGroup(t);
    // Start-up walks the nodes by index and expands every node that has children.
    const int count = t.count();
    for (int i = 0; i < count; ++i) {
        const QString key = t.nodes()[static_cast<size_t>(i)].key;
        if (t.childCount(key) > 0) t.expand(key);
    }
    // Selection is set only after every expand call, on the addition group root.
    t.select(QStringLiteral("q1"));
}

}  // namespace tf::topics
