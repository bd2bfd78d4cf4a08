// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/four_ops/four_ops_tree.h"

#include "catalogue/node_list.h"

namespace tf::topics {

using namespace catalogue;

// Each row gives the parent key (empty for a root), the node's key, its caption and its tag. The
// tag's first character and number pick the handler in the tab's registration: "{" with 9010 ..
// 9018 a chain, "{" with 9002 .. 9009 or 9001 a bracket expression, and "$" with a number starting
// 7968 an equation. Chain codes run kind first: 9013 is index 3, which gives kind 3/3 = 1
// (difference) at level 3%3 = 0. The equation rows are listed type by type, so 79683 (type 1,
// harder) comes before 79682.
void buildFourOpsTab(TopicTree& t) {
    // The chains come first; the rounded hard level (q9001) closes the list, after q9009.
    addRows(t, {
                   {u"", u"q900", u"四则运算", u"{900"},
                   {u"", u"q7968", u"一元一次方程", u"$7968"},
                   {u"q900", u"q9010", u"连加简单", u"{9010"},
                   {u"q900", u"q9011", u"连加中等", u"{9011"},
                   {u"q900", u"q9012", u"连加较难", u"{9012"},
                   {u"q900", u"q9013", u"连减简单", u"{9013"},
                   {u"q900", u"q9014", u"连减中等", u"{9014"},
                   {u"q900", u"q9015", u"连减较难", u"{9015"},
                   {u"q900", u"q9016", u"连加连减简单", u"{9016"},
                   {u"q900", u"q9017", u"连加连减中等", u"{9017"},
                   {u"q900", u"q9018", u"连加连减较难", u"{9018"},
                   {u"q900", u"q9002", u"加减乘简单", u"{9002"},
                   {u"q900", u"q9003", u"加减乘中等", u"{9003"},
                   {u"q900", u"q9004", u"加减乘较难", u"{9004"},
                   {u"q900", u"q9005", u"加减乘除简单", u"{9005"},
                   {u"q900", u"q9006", u"加减乘除中等", u"{9006"},
                   {u"q900", u"q9007", u"加减乘除较难", u"{9007"},
                   {u"q900", u"q9008", u"结果小数的加减乘除简单", u"{9008"},
                   {u"q900", u"q9009", u"结果小数的加减乘除中等", u"{9009"},
                   {u"q900", u"q9001", u"结果小数的加减乘除较难", u"{9001"},
                   {u"q7968", u"q79681", u"类型1简单", u"$79681"},
                   {u"q7968", u"q79683", u"类型1较难", u"$79683"},
                   {u"q7968", u"q79682", u"类型2简单", u"$79682"},
                   {u"q7968", u"q79684", u"类型2较难", u"$79684"},
                   {u"q7968", u"q79685", u"类型3简单", u"$79685"},
                   {u"q7968", u"q79686", u"类型3较难", u"$79686"},
                   {u"q7968", u"q79687", u"类型4简单", u"$79687"},
                   {u"q7968", u"q79688", u"类型4较难", u"$79688"},
               });
    // Runs only after every row is in, so both roots, q900 and q7968, already exist.
    expandRoots(t);
}

}  // namespace tf::topics
