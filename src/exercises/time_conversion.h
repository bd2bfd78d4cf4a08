// SPDX-License-Identifier: GPL-3.0-or-later
// The six drills that convert between hours, minutes and seconds (nodes "$71" .. "$76").
#pragma once

#include <QString>

namespace tf {
class Form1;
class RandomSource;
}  // namespace tf

namespace tf::exercises {

bool isTimeConversionCode(int code);  // 71 .. 76

// The questions of one page and its submit button; empty for any other code.
QString timeConversionQuestions(const Form1& form, RandomSource& random, int code);

}  // namespace tf::exercises
