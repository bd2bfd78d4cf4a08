// SPDX-License-Identifier: GPL-3.0-or-later
// `sjjg`: the minutes between two clock times (group "求时间间隔", codes 7797701 .. 7797703).
#pragma once

#include <QString>

namespace tf {
class Form1;
class RandomSource;
}  // namespace tf

namespace tf::generators {

// The page of an interval node; every other code gets an empty text and no draw is made.
QString sjjg(const Form1& form, RandomSource& random, int code);

}  // namespace tf::generators
