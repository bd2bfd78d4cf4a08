// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "小数计算": the four operation groups with decimal captions. Its nodes carry the tags of
// the arithmetic tab, whose rows build and mark them (with decimals on this tab).
#include "topics/all_topics.h"
#include "topics/decimal/decimal_tree.h"

namespace tf::topics {

Registration decimalRegistration() { return {"decimal", {{catalogue::Tab::Decimal, buildDecimalTab}}, {}, {}, {}, {}}; }

}  // namespace tf::topics
