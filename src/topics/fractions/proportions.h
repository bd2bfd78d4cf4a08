// SPDX-License-Identifier: GPL-3.0-or-later
// The group "比和比例": the lesson on ratios and proportions, and three pages of proportions
// a:b = c:d with one term to fill in.
#pragma once

#include <QString>

namespace tf {
class RandomSource;
}
namespace tf::page {
struct PageContext;
struct PageSettings;
}  // namespace tf::page

namespace tf::topics {

using page::PageContext;

// The lesson shown in the second view.
inline const QString kProportionLesson = QStringLiteral("zimu/bili.htm");

// Ten proportions at the level of `code` (9872502 .. 9872504); any other code gives an empty
// text (the lesson node and the group node build no page of their own).
QString jiebili(const page::PageSettings& settings, RandomSource& random, int code);

// The dispatch row of every "$98725…" node: the lesson opens its page, the levels build theirs.
void proportionPage(PageContext& ctx);

}  // namespace tf::topics
