// SPDX-License-Identifier: GPL-3.0-or-later
// The window's timers. Ticks arrive on the one event thread, between other events.
#pragma once

#include <functional>
#include <memory>

namespace tf {

class Timer {
public:
    virtual ~Timer() = default;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    // Enabling a running timer leaves it running; enabling restarts the interval from now.
    virtual void setEnabled(bool on) = 0;
    virtual bool isEnabled() const = 0;
};

class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<Timer> create(std::function<void()> onTick) = 0;
};

}  // namespace tf
