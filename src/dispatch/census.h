// SPDX-License-Identifier: GPL-3.0-or-later
// The census of a tab: for every node of its tree, which dispatch rows build its page, which rule
// marks it, which elements it binds and what it opens besides its page. Kept as a golden table
// by the tests, it shows in review when a new topic's rows reach nodes of another.
#pragma once

#include "dispatch/registry.h"

namespace tf::dispatch {

// One line per node, tab-separated: key, tag, rows, marking rule, bindings, what it opens
// ("-" where there is nothing). Tabs that list files of the program folder list them from
// `folder`.
QString census(const Tables& t, catalogue::Tab tab, const ProgramFolder* folder = nullptr);

}  // namespace tf::dispatch
