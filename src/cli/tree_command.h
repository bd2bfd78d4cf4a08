// SPDX-License-Identifier: GPL-3.0-or-later
// `tallyfern-cli tree CAPTION`: the tree a click on that tab builds, one node per line in build
// order: depth, parent key ("-" for a top-level node), key, text, tag, image, selected image,
// expanded (tab-separated).
#pragma once

#include <QTextStream>

namespace tf::catalogue {
class TopicTree;
}

namespace tf::cli {

inline constexpr const char* kTreeUsage = "usage: tallyfern-cli tree CAPTION\n";
inline constexpr const char* kCensusUsage = "usage: tallyfern-cli census [CAPTION]\n";

// The listing of a built tree, as the command prints it.
QString treeListing(const catalogue::TopicTree& tree);
// Exit codes: 0 the tree was printed, 2 no tab has that caption.
int runTree(const QString& caption, const QString& programFolder, QTextStream& out, QTextStream& err);
// `tallyfern-cli census [CAPTION]`: the census of one tab, or of every tab with topics, each
// headed "# " + caption. Exit codes as for the tree.
// Tabs that list files of the program folder list them from `programFolder`.
int runCensus(const QString& caption, const QString& programFolder, QTextStream& out, QTextStream& err);

}  // namespace tf::cli
