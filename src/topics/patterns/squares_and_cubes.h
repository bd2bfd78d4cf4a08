// SPDX-License-Identifier: GPL-3.0-or-later
// "求平方和立方": tables of squares and cubes to learn by heart. Nothing on them is random.
#pragma once

#include <QString>

namespace tf::page {
struct PageSettings;
}

namespace tf::topics {

// 7598901: squares of 1 .. 10; 7598902: squares of 11 .. 20; 7598903: cubes of 1 .. 10. Ten
// questions whatever the question-count setting; any other code gives only the submit button.
QString QiuLiFang(const page::PageSettings& settings, int code);

}  // namespace tf::topics
