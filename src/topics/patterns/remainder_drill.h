// SPDX-License-Identifier: GPL-3.0-or-later
// "求余数" ("{7597501" .. "{7597503"): the remainder of a division.
#pragma once

namespace tf::page {
struct PageContext;
}

namespace tf::topics {

using page::PageContext;

void remainderDrill(PageContext& ctx);

}  // namespace tf::topics
