// SPDX-License-Identifier: GPL-3.0-or-later
// How many requests one address may make in a minute: a sliding window per address. A classroom
// behind one school router shares an address, so the limits are generous; they stop a runaway
// script, not a busy class.
#pragma once

#include <QHash>
#include <QString>
#include <deque>

namespace tf::server {

class RateLimiter {
public:
    explicit RateLimiter(int perMinute) : perMinute_(perMinute) {}
    // True when the request is allowed (and counted); `nowMs` is a steady clock.
    bool allow(const QString& address, qint64 nowMs);
    int perMinute() const { return perMinute_; }

private:
    int perMinute_;
    QHash<QString, std::deque<qint64>> recent_;
    qint64 lastSweep_ = 0;
};

}  // namespace tf::server
