// SPDX-License-Identifier: GPL-3.0-or-later
// "求补数": complements to 100, 1000 and 10000, and the lesson page "补数.htm".
#pragma once

#include <QString>

namespace tf::page {
struct PageContext;
}

namespace tf::topics {

// 7787701 shows the lesson and returns an empty page; 7787702 .. 7787704 return a page of
// complements to 100, 1000, 10000; any other code (the group node) returns an empty page.
QString QiuBuShu(page::PageContext& ctx);

}  // namespace tf::topics
