// SPDX-License-Identifier: GPL-3.0-or-later
// "比较多少" ("&81" .. "&84"): a row of camels and a row of rabbits; how many more or fewer?
#pragma once

namespace tf::page {
struct PageContext;
}

namespace tf::topics {

using page::PageContext;

void pictureCompare(PageContext& ctx);

}  // namespace tf::topics
