// SPDX-License-Identifier: GPL-3.0-or-later
// Number patterns ("*91" .. "*95"): eight terms of a sequence with one term to fill in.
#pragma once

namespace tf::page {
struct PageContext;
}

namespace tf::topics {

using page::PageContext;

// The group node "*9": a pointer to the lecture on these questions.
void patternGroupHint(PageContext& ctx);
// One page of `defaultTiCount` sequences at the level of the tag number (91 .. 95).
void patternDrill(PageContext& ctx);

}  // namespace tf::topics
