// SPDX-License-Identifier: GPL-3.0-or-later
#include "mistakes/schedule.h"

#include <algorithm>

namespace tf::mistakes {

// The first miss date is kept through later misses. Each miss resets the streak and brings the
// question back kReviewDays[0] days later.
void scheduleMiss(Mistake& m, const QDate& today, const QString& childAnswer) {
    if (m.missedOn.isNull()) m.missedOn = today;
    m.childAnswer = childAnswer;
    m.rightInARow = 0;
    m.dueOn = today.addDays(kReviewDays[0]);
}

void scheduleRight(Mistake& m, const QDate& today) {
    ++m.rightInARow;
    if (m.rightInARow >= kRightReviewsToLearn) {
        m.learntOn = today;
        return;
    }
    // A 1st right answer is due in 3 days and a 2nd in 7. The 3rd sets learntOn and leaves dueOn
    // as it was.
    const std::size_t step = std::min<std::size_t>(static_cast<std::size_t>(m.rightInARow), kReviewDays.size() - 1);
    m.dueOn = today.addDays(kReviewDays[step]);
}

}  // namespace tf::mistakes
