// SPDX-License-Identifier: GPL-3.0-or-later
// A figure per day that another part of the program adds to the progress window's chart (for
// example how many questions a book of mistakes holds). The window offers each one beside its
// own figures and draws it over the same days.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace tf::progress {

struct ExtraSeries {
    QString caption;  // as the window's figure list shows it
    // One value per day from `first`, `days` values; a day without a value is NaN (no point).
    std::function<std::vector<double>(const QDate& first, int days)> values;
};

}  // namespace tf::progress
