// SPDX-License-Identifier: GPL-3.0-or-later
// The tree of the tab "讲座和故事": eight lectures, and the pages of the folders "book" (教你思考)
// and "story" (数学故事) as the program folder holds them at the tab click.
#pragma once

#include "catalogue/topic_tree.h"

#include <QStringList>

namespace tf {
class ProgramFolder;
}

namespace tf::topics {

// The children of a page folder's group: for the i-th file name (i from 1, in the listing's
// order) a child with key "q" + (i + base), caption the name without ".htm", tag head + (i +
// base). The group's own overview page (`overview`) is skipped but keeps its number, and so is a
// name that is not an ".htm" page, which would open nothing.
void addPageFolder(catalogue::TopicTree& tree, const QString& groupKey, const QStringList& names,
                   const QString& overview, int base, QChar head);

// Without a folder only the fixed nodes are added.
void buildLectureTab(catalogue::TopicTree& tree, const ProgramFolder* folder);

}  // namespace tf::topics
