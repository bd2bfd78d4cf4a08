// SPDX-License-Identifier: GPL-3.0-or-later
// `sjjg`: the minutes between two clock times (group "求时间间隔", codes 7797701 .. 7797703).
#pragma once

#include <QString>

namespace tf {
class RandomSource;
namespace page {
struct PageSettings;
}
}  // namespace tf

namespace tf::topics {

// The page of an interval node; every other code gets an empty text and no draw is made.
QString sjjg(const page::PageSettings& settings, RandomSource& random, int code);

}  // namespace tf::topics
