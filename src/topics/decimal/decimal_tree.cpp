// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/decimal/decimal_tree.h"

#include "catalogue/node_list.h"
#include "topics/arithmetic/arithmetic_tree.h"

namespace tf::topics {

using namespace catalogue;

void buildDecimalTab(TopicTree& t) {
    // Four operation captions, then the captions of the six levels under division, with bounds
    // rising from 81 to 10000.
    addOperationGroups(t, {u"小数加法",
                           u"小数减法",
                           u"小数乘法",
                           u"小数除法",
                           {u"81以内能除尽的除法", u"100以内能除尽的除法", u"500以内能除尽的除法",
                            u"1000以内能除尽的除法", u"5000以内能除尽的除法", u"10000以内能除尽的除法"}});
    // Called only after every node has been added.
    expandRoots(t);
}

}  // namespace tf::topics
