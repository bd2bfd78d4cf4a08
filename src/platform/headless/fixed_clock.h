// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clock.h"

namespace tf::headless {

// Tests may set the public date and time fields, and the getters return them unchanged.
class FixedClock final : public Clock {
public:
    QDate date{2026, 3, 5};
    QTime time{9, 7, 5};
    QDate currentDate() const override { return date; }
    QTime currentTime() const override { return time; }
};

}  // namespace tf::headless
