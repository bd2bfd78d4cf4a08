// SPDX-License-Identifier: GPL-3.0-or-later
// `tallyfern-cli page`: clicks one topic node in a window-less run and prints the page it
// writes, expected answers included (the `tag` of every answer box).
#pragma once

#include "cli/page_options.h"

#include <QTextStream>
#include <memory>

namespace tf::cli {

// Exit codes: 0 the page was printed, 2 the tab or node does not exist.
// Selects the request's tab in the window-less run and finds the node (clicking the bank or
// list that holds it when it is not in the tree yet). Null, with the reason on `err`, when the
// tab or node does not exist. The request's display mode, count and decimals are set on the form
// once the node is found.
const catalogue::TopicNode* locateNode(Form1& form, const PageRequest& request, QTextStream& err);
// The draws of a run: seeded when the request asks for a repeatable page.
std::unique_ptr<RandomSource> randomFor(const PageRequest& request);

int runPage(const PageRequest& request, const QString& programFolder, QTextStream& out, QTextStream& err);

}  // namespace tf::cli
