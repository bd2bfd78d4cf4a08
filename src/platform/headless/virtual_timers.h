// SPDX-License-Identifier: GPL-3.0-or-later
// Timers on virtual time: advance(ms) fires every tick that falls due, in time order.
#pragma once

#include "platform/timers.h"

#include <cstdint>
#include <vector>

namespace tf::headless {

class VirtualTimers final : public TimerFactory {
public:
    std::unique_ptr<Timer> create(std::function<void()> onTick) override;
    void advance(std::int64_t ms);
    std::int64_t now() const { return now_; }

private:
    class VTimer;
    friend class VTimer;
    std::vector<VTimer*> timers_;
    std::int64_t now_ = 0;
};

}  // namespace tf::headless
