// SPDX-License-Identifier: GPL-3.0-or-later
// The small seams in their desktop form: timers on QTimer, settings in a per-user INI file.
#pragma once

#include "platform/settings_store.h"
#include "platform/timers.h"

namespace tf::shell {

class ModalGate;

// Timers whose ticks wait while a prompt opened after the timer was started is on screen
// (shell/modal_gate.h).
class QtTimerFactory final : public TimerFactory {
public:
    explicit QtTimerFactory(ModalGate& gate) : gate_(gate) {}
    std::unique_ptr<Timer> create(std::function<void()> onTick) override;

private:
    ModalGate& gate_;
};

// Application "qorvu", section "jb", key "num" lands in ~/.config/Tallyfern/qorvu.ini [jb] num=...
class QtSettingsStore final : public SettingsStore {
public:
    QString read(const QString& app, const QString& section, const QString& key) const override;
    bool write(const QString& app, const QString& section, const QString& key, const QString& value) override;
};

}  // namespace tf::shell
