// SPDX-License-Identifier: GPL-3.0-or-later
// `QiuFangCheng`: linear equations in x (group "一元一次方程", codes 79681 .. 79688), four shapes
// in a simple and a harder version, each built backwards from a whole solution.
#pragma once

#include <QString>

namespace tf {
class RandomSource;
namespace page {
struct PageSettings;
}
}  // namespace tf

namespace tf::topics {

// The page of an equation node; the group node 7968 and every other code get an empty text.
QString QiuFangCheng(const page::PageSettings& settings, RandomSource& random, int code);

}  // namespace tf::topics
