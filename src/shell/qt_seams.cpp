// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt_seams.h"

#include "shell/modal_gate.h"

#include <QSettings>
#include <QTimer>

namespace tf::shell {
namespace {

class QtTimer final : public Timer {
public:
    QtTimer(ModalGate& gate, std::function<void()> tick) : gate_(gate), tick_(std::move(tick)) {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { onTimeout(); });
        QObject::connect(
            &gate_, &ModalGate::lowered, &timer_, [this] { deliverDeferred(); }, Qt::QueuedConnection);
    }
    // A new interval restarts the timer: a tick held back for the old one is dropped with it.
    void setInterval(int ms) override {
        timer_.setInterval(ms);
        deferred_ = false;
    }
    int interval() const override { return timer_.interval(); }
    void setEnabled(bool on) override {
        if (on && !timer_.isActive()) {
            homeDepth_ = gate_.depth();
            timer_.start();
        }
        if (!on) {
            timer_.stop();
            deferred_ = false;  // a stopped timer owes nothing
        }
    }
    bool isEnabled() const override { return timer_.isActive(); }

private:
    bool held() const { return gate_.depth() > homeDepth_; }

    void onTimeout() {
        if (held()) {
            deferred_ = true;  // several ticks behind one prompt come out as one
            return;
        }
        tick_();
    }

    void deliverDeferred() {
        if (!deferred_ || held() || !timer_.isActive()) return;
        deferred_ = false;
        tick_();
    }

    ModalGate& gate_;
    std::function<void()> tick_;
    QTimer timer_;
    int homeDepth_ = 0;
    bool deferred_ = false;
};

QSettings settingsFor(const QString& app) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tallyfern"), app);
}

}  // namespace

std::unique_ptr<Timer> QtTimerFactory::create(std::function<void()> onTick) {
    return std::make_unique<QtTimer>(gate_, std::move(onTick));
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
