// SPDX-License-Identifier: GPL-3.0-or-later
// "分数变小数" ("{7697601" .. "{7697603"): a fraction written the Chinese way (7分之3) turned
// into a decimal rounded to three places.
#pragma once

#include <QString>

namespace tf::page {
struct PageContext;
}

namespace tf::topics {

using page::PageContext;

bool isFractionToDecimalCode(int number);  // 7697601 .. 7697603

// p/q (0 < p < q) rounded to three places, halves away from zero, on the exact value; trailing
// zeros dropped: 3/7 gives "0.429", 4/8 gives "0.5", 1/4 gives "0.25".
QString threePlaceDecimal(int p, int q);

void fractionToDecimalDrill(PageContext& ctx);

}  // namespace tf::topics
