// SPDX-License-Identifier: GPL-3.0-or-later
// An answer in two units on one line (hours and minutes, 元 and 角): the checker finds the two
// boxes of question n by the names "answerleft" + n and "answerright" + n and compares each
// with its own tag, so the boxes carry the two whole numbers separately.
#pragma once

#include "page/page_settings.h"

#include <QString>

namespace tf::page {

// " <input ... name=answerleftN ... tag=LEFT>" + leftUnit + " <input ... name=answerrightN ... tag=RIGHT>" + rightUnit
QString twoBoxAnswer(const PageSettings& settings, int n, int left, const QString& leftUnit, int right,
                     const QString& rightUnit);

}  // namespace tf::page
