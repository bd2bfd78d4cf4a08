// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps timer ticks out of modal prompts. A message box or dialog runs a nested event loop, and
// a QTimer keeps firing inside it: the level game would ask its next question, and pile up
// message boxes, while the child still reads the first one. The prompts hold the gate while
// they are open; a tick that arrives meanwhile waits and is delivered once, after the prompt
// has closed and the code that opened it has returned.
//
// A timer belongs to the window that was in front when it was started: the upload window's own
// timer runs while the upload window is open, the main window's timers wait.
#pragma once

#include <QObject>

namespace tf::shell {

class ModalGate final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Held from construction to destruction; prompts wrap their exec() in one.
    class Scope {
    public:
        explicit Scope(ModalGate& gate) : gate_(gate) { gate_.enter(); }
        ~Scope() { gate_.leave(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ModalGate& gate_;
    };

    // How many prompts are open, one above the other.
    int depth() const { return depth_; }

signals:
    // The depth went down: deferred ticks of timers at or below it may now run. Connected
    // queued, so they run after the code that opened the prompt has finished.
    void lowered();

private:
    void enter() { ++depth_; }
    void leave();

    int depth_ = 0;
};

}  // namespace tf::shell
