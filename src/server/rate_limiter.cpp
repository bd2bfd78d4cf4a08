// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/rate_limiter.h"

namespace tf::server {

namespace {
constexpr qint64 kWindowMs = 60'000;
}

bool RateLimiter::allow(const QString& address, qint64 nowMs) {
    if (perMinute_ <= 0) return true;
    // Forget addresses that have been quiet for a whole window, so the table cannot grow forever.
    if (nowMs - lastSweep_ > kWindowMs) {
        for (auto it = recent_.begin(); it != recent_.end();) {
            if (it->empty() || nowMs - it->back() >= kWindowMs) it = recent_.erase(it);
            else ++it;
        }
        lastSweep_ = nowMs;
    }
    std::deque<qint64>& times = recent_[address];
    while (!times.empty() && nowMs - times.front() >= kWindowMs) times.pop_front();
    if (static_cast<int>(times.size()) >= perMinute_) return false;
    times.push_back(nowMs);
    return true;
}

}  // namespace tf::server
