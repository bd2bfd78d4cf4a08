// SPDX-License-Identifier: GPL-3.0-or-later
// What a click on a topic node produces, chosen by the node's tag: every registered row that
// serves the tag runs, in the order the tables give.
#pragma once

#include "dispatch/registry.h"

#include <QStringList>

namespace tf {
class RandomSource;
}

namespace tf::dispatch {

struct BuiltPage {
    bool groupNode = false;  // a group node ("+0" …): `html` is its hint, written unwrapped
    QString html;            // the page text, ready for the body (wrapped in the font size)
    page::PageRequests requests;
    QStringList rows;  // names of the rows that ran
};

// `folder` is where the families that keep their pages as data files read them.
BuiltPage buildPage(const Tables& t, const catalogue::TopicNode& node, catalogue::Tab tab,
                    const page::PageSettings& settings, RandomSource& random, const ProgramFolder* folder = nullptr);

}  // namespace tf::dispatch
