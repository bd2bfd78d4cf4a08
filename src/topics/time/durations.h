// SPDX-License-Identifier: GPL-3.0-or-later
// `ShiJianJiSuan`: sums, differences, multiples and quotients of durations in 小时 and 分
// (group "时间的计算", codes 7234701 .. 7234705).
#pragma once

#include <QString>

namespace tf {
class RandomSource;
namespace page {
struct PageSettings;
}
}  // namespace tf

namespace tf::topics {

// The page of a duration node; every other code gets an empty text.
QString ShiJianJiSuan(const page::PageSettings& settings, RandomSource& random, int code);

}  // namespace tf::topics
