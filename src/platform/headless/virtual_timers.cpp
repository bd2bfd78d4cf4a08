// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/virtual_timers.h"

#include <algorithm>

namespace tf::headless {

// Adds itself to its owner's list for its whole lifetime, so advance only ever scans live timers.
class VirtualTimers::VTimer final : public Timer {
public:
    VTimer(VirtualTimers& owner, std::function<void()> tick) : owner_(owner), tick_(std::move(tick)) {
        owner_.timers_.push_back(this);
    }
    ~VTimer() override { std::erase(owner_.timers_, this); }
    void setInterval(int ms) override {
        interval_ = ms;
        if (enabled_) due_ = owner_.now_ + interval_;
    }
    int interval() const override { return interval_; }
    void setEnabled(bool on) override {
        if (on && !enabled_) due_ = owner_.now_ + interval_;
        enabled_ = on;
    }
    bool isEnabled() const override { return enabled_; }

    VirtualTimers& owner_;
    std::function<void()> tick_;
    int interval_ = 0;
    bool enabled_ = false;
    std::int64_t due_ = 0;
};

std::unique_ptr<Timer> VirtualTimers::create(std::function<void()> onTick) {
    return std::make_unique<VTimer>(*this, std::move(onTick));
}

// Fires the earliest-due enabled timer with a positive interval, one at a time, until none is due
// by now_ + ms; equal due times go to the timer created first. Example: interval 100 enabled at 0,
// advance(250) ticks at 100 and 200, leaving due_ 300 and now_ 250.
void VirtualTimers::advance(std::int64_t ms) {
    const std::int64_t end = now_ + ms;
    for (;;) {
        VTimer* next = nullptr;
        for (VTimer* t : timers_)
            if (t->enabled_ && t->interval_ > 0 && t->due_ <= end && (!next || t->due_ < next->due_)) next = t;
        if (!next) break;
        now_ = next->due_;
        // This is rescheduled, with now_ already at the tick's moment, before the tick runs, so
        // whatever the tick sets counts from then. The list is not being walked at that point.
        next->due_ = now_ + next->interval_;
        next->tick_();  // may enable, disable or retime any timer
    }
    now_ = end;
}

}  // namespace tf::headless
