// SPDX-License-Identifier: GPL-3.0-or-later
// The tree of the tab "约数和倍数": greatest common divisors, least common multiples, prime
// factors and interest.
#pragma once

#include "catalogue/topic_tree.h"

namespace tf::topics {

void buildDivisorTab(catalogue::TopicTree& tree);

}  // namespace tf::topics
