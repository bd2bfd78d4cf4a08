// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt_seams.h"

#include <QSettings>
#include <QTimer>

namespace tf::shell {
namespace {

class QtTimer final : public Timer {
public:
    explicit QtTimer(std::function<void()> tick) {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(tick));
    }
    void setInterval(int ms) override { timer_.setInterval(ms); }
    int interval() const override { return timer_.interval(); }
    void setEnabled(bool on) override {
        if (on && !timer_.isActive()) timer_.start();
        if (!on) timer_.stop();
    }
    bool isEnabled() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

QSettings settingsFor(const QString& app) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tallyfern"), app);
}

}  // namespace

std::unique_ptr<Timer> QtTimerFactory::create(std::function<void()> onTick) {
    return std::make_unique<QtTimer>(std::move(onTick));
}

QString QtSettingsStore::read(const QString& app, const QString& section, const QString& key) const {
    QSettings s = settingsFor(app);
    return s.value(section + u'/' + key).toString();
}

bool QtSettingsStore::write(const QString& app, const QString& section, const QString& key, const QString& value) {
    QSettings s = settingsFor(app);
    s.setValue(section + u'/' + key, value);
    s.sync();  // written through a temporary file and renamed into place
    return s.status() == QSettings::NoError;
}

}  // namespace tf::shell
