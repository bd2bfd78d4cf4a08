// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace tf {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate currentDate() const = 0;
    virtual QTime currentTime() const = 0;
};

class SystemClock final : public Clock {
public:
    QDate currentDate() const override { return QDate::currentDate(); }
    QTime currentTime() const override { return QTime::currentTime(); }
};

// Dates and times as the Chinese desktop writes them: short date "2026/3/5", long time "9:07:05".
QString shortDateText(const QDate& d);
QString longTimeText(const QTime& t);

}  // namespace tf
