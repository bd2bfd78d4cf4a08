// SPDX-License-Identifier: GPL-3.0-or-later
// `tallyfern-cli page`: clicks one topic node in a window-less run and prints the page it
// writes, expected answers included (the `tag` of every answer box).
#pragma once

#include "cli/page_options.h"

#include <QTextStream>

namespace tf::cli {

// Exit codes: 0 the page was printed, 2 the tab or node does not exist.
int runPage(const PageRequest& request, const QString& programFolder, QTextStream& out, QTextStream& err);

}  // namespace tf::cli
