// SPDX-License-Identifier: GPL-3.0-or-later
// The page of "训练记忆": eight cards to look at for `YouXiMiao` seconds (the box "miao" counts
// down, `Timer2`), then covered by card backs; the child types the eight values in order into
// the box "answer", whose tag holds them written one after the other.
#pragma once

#include "page/page_context.h"

namespace tf::games {

void memoryPage(page::PageContext& ctx);

}  // namespace tf::games
