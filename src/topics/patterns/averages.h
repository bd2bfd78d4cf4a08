// SPDX-License-Identifier: GPL-3.0-or-later
// "求平均数": averages of three, four or five numbers, and the lesson page "平均数.htm".
#pragma once

#include <QString>
#include <vector>

namespace tf::page {
struct PageContext;
}

namespace tf::topics {

// 7727701 shows the lesson and returns an empty page; 7727702 .. 7727704 return a page of
// averages of 3, 4, 5 numbers; any other code (the group node) returns an empty page.
QString QiuPingJunShu(page::PageContext& ctx);

// The average as the page expects it: two decimals, halves rounded away from zero, then
// "31.00" written 31 and "25.50" written 25.5.
QString averageText(const std::vector<int>& numbers);

}  // namespace tf::topics
