// SPDX-License-Identifier: GPL-3.0-or-later
// `RenMinBi`: converting and calculating sums of money in 元 and 角 (group "人民币的计算",
// codes 7899701 .. 7899706).
#pragma once

#include <QString>

namespace tf {
class RandomSource;
namespace page {
struct PageSettings;
}
}  // namespace tf

namespace tf::topics {

// The page of a money node; every other code gets an empty text.
QString RenMinBi(const page::PageSettings& settings, RandomSource& random, int code);

}  // namespace tf::topics
