// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/topic_tree.h"

namespace tf::catalogue {

void buildArithmeticTab(TopicTree& tree);  // "加减乘除"
void buildTimeTab(TopicTree& tree);        // "时间转换"
void buildDecimalTab(TopicTree& tree);     // "小数计算"
void buildPatternTab(TopicTree& tree);     // "规律运算"

}  // namespace tf::catalogue
