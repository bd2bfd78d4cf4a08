// SPDX-License-Identifier: GPL-3.0-or-later
// "求利息": the rate table, and seven pages asking what 10000 元 earns on a demand deposit or on a
// fixed-term deposit of 3 months to 5 years, any time beyond the last whole term paid at the
// demand rate.
#pragma once

#include "page/page_context.h"

#include <QString>
#include <cstdint>

namespace tf::topics {

// The interest in fen (hundredths of a 元), exact: for a term of `termMonths` at `rateBasisPoints`
// (2.25% is 225) a year, held `months`; with termMonths 0, a demand deposit of `days` days.
// Every amount of these pages is a whole number of fen, so nothing is rounded.
std::int64_t termInterestFen(int termMonths, int rateBasisPoints, int months);
std::int64_t demandInterestFen(int days);
// Fen as 元 in the shortest form: 5925 gives "59.25", 12800 gives "128", 150 gives "1.5".
QString yuanText(std::int64_t fen);

// 7537508 opens the rate table in the second view and returns only the submit button;
// 7537501 .. 7537507 return their question page; any other code returns an empty page.
QString QiuLiXi(page::PageContext& ctx);

}  // namespace tf::topics
