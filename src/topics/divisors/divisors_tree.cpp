// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/divisors/divisors_tree.h"

#include "catalogue/node_list.h"

namespace tf::topics {

using namespace catalogue;

// Builds the fixed part of the tree. The children of 8005 and 8888705 are not listed here; those
// groups add them at their first click.
void buildDivisorTab(TopicTree& t) {
    // Each row is parent key, key, caption, tag, and an empty parent makes a root. A child's key
    // is its parent's key plus digits. The tag numbers are the codes the page rows match:
    // 7002..7004 for gcdLevel, 8002..8004 for lcmLevel, 8888702..8888704 for factorLevel, and
    // 7537501..7537508 for QiuLiXi.
    addRows(t, {
                   {u"", u"q700", u"求最大公约数", u"{700"},
                   {u"", u"q800", u"求最小公倍数", u"{800"},
                   // The tag's number reads 0: a click on the group keeps the page as it is.
                   {u"", u"q8888700", u"分解质因数", u"{q8888700"},
                   {u"", u"q75375", u"求利息", u"{75375"},
                   {u"q700", u"q7001", u"基本概念", u"{7001"},
                   {u"q700", u"q7002", u"简单", u"{7002"},
                   {u"q700", u"q7003", u"中等", u"{7003"},
                   {u"q700", u"q7004", u"较难", u"{7004"},
                   {u"q700", u"q7005", u"截铜丝", u"{7005"},
                   {u"q700", u"q7006", u"分场地", u"{7006"},
                   {u"q800", u"q8001", u"基本概念", u"{8001"},
                   {u"q800", u"q8002", u"简单", u"{8002"},
                   {u"q800", u"q8003", u"中等", u"{8003"},
                   {u"q800", u"q8004", u"较难", u"{8004"},
                   {u"q800", u"q8005", u"应用题", u"{8005"},
                   {u"q8888700", u"q8888701", u"基本概念", u"{8888701"},
                   {u"q8888700", u"q8888702", u"简单", u"{8888702"},
                   {u"q8888700", u"q8888703", u"中等", u"{8888703"},
                   {u"q8888700", u"q8888704", u"较难", u"{8888704"},
                   {u"q8888700", u"q8888705", u"应用题", u"{8888705"},
                   // The rate table comes first: the child reads the rates before working with them.
                   {u"q75375", u"q7537508", u"最新银行利率表", u"{7537508"},
                   {u"q75375", u"q7537501", u"活期利息计算", u"{7537501"},
                   {u"q75375", u"q7537502", u"三月整存利息", u"{7537502"},
                   {u"q75375", u"q7537503", u"六月整存利息", u"{7537503"},
                   {u"q75375", u"q7537504", u"一年整存利息", u"{7537504"},
                   {u"q75375", u"q7537505", u"二年整存利息", u"{7537505"},
                   {u"q75375", u"q7537506", u"三年整存利息", u"{7537506"},
                   {u"q75375", u"q7537507", u"五年整存利息", u"{7537507"},
               });
    // Runs after all rows have been added, as on the decimal tab.
    expandRoots(t);
}

}  // namespace tf::topics
