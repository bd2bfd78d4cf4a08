// SPDX-License-Identifier: GPL-3.0-or-later
// When a kept question comes back. A miss brings it back the next day; each right review
// pushes it further out; three right reviews in a row and it is learnt.
#pragma once

#include "mistakes/mistake.h"

#include <array>

namespace tf::mistakes {

// Days until the next review after a miss (index 0) and after the 1st, 2nd, 3rd … right review
// in a row; the last step repeats.
inline constexpr std::array<int, 4> kReviewDays{1, 3, 7, 14};
inline constexpr int kRightReviewsToLearn = 3;

// A wrong answer (on any page): the question starts again at one day.
void scheduleMiss(Mistake& m, const QDate& today, const QString& childAnswer);
// A right answer on its review: further out, or learnt after enough in a row.
void scheduleRight(Mistake& m, const QDate& today);

}  // namespace tf::mistakes
