// SPDX-License-Identifier: GPL-3.0-or-later
// The "错题本" page: the questions due today, asked again with the boxes they had, numbered and
// marked like any drill page.
#pragma once

#include "marking/two_box_units.h"
#include "mistakes/mistake.h"
#include "page/page_settings.h"

#include <QString>
#include <vector>

namespace tf::mistakes {

struct BookPage {
    QString html;                    // the page text (not yet in the font size)
    std::vector<qint64> ids;         // the entry behind question n is ids[n - 1]
    std::vector<TwoBoxUnits> units;  // the unit words of question n's two-box answer, for its mark
};

// `due`: the questions on this page; `dueCount`: all that are due today (there may be more
// than fit); `learnt` and `inBook`: the book's counts.
BookPage buildBookPage(const page::PageSettings& settings, const std::vector<Mistake>& due, int dueCount, int learnt,
                       int inBook);

}  // namespace tf::mistakes

namespace tf {
struct MarkingRun;
}

namespace tf::mistakes {

// Marks the book's page: the per-question rule, scored out of the questions the page asks, so
// every answer right makes 100 however many were due.
void bookPageRule(MarkingRun& run);

}  // namespace tf::mistakes
