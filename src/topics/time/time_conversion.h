// SPDX-License-Identifier: GPL-3.0-or-later
// The six drills that convert between hours, minutes and seconds (nodes "$71" .. "$76").
#pragma once

#include <QString>

namespace tf {
class RandomSource;
namespace page {
struct PageSettings;
}
}  // namespace tf

namespace tf::topics {

bool isTimeConversionCode(int code);  // 71 .. 76

// The questions of one page and its submit button; empty for any other code.
QString timeConversionQuestions(const page::PageSettings& settings, RandomSource& random, int code);

}  // namespace tf::topics
