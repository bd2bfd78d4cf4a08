// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for driving the real window: a private program folder and settings, the login
// dialog answered by clicks and typing, JavaScript read-outs of the page, real mouse clicks on
// page elements, screenshots.
#pragma once

#include "shell/main_window.h"

#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <memory>

namespace tf::e2e {

// Milliseconds since this process started (from /proc), for start-up measurements.
qint64 msSinceProcessStart();
// Resident memory in KiB of this process and all its descendants (the web engine's processes).
qint64 processTreeRssKb();

class Harness {
public:
    Harness();
    ~Harness();

    // Starts the program: the login dialog is answered (account row, typed password), then the
    // window is shown and the welcome page awaited. `beforeAnswer`, when given, holds the
    // answer back until it returns true.
    void start(int accountRow, const QString& password, std::function<bool()> beforeAnswer = {});
    // The clock the window will go by (before start; it must outlive the window). Default: the system's.
    void useClock(Clock& clock) { clock_ = &clock; }

    shell::MainWindow& window() { return *window_; }
    QString programFolder() const { return folder_.path(); }

    // Runs a script in the page and waits for its value.
    QVariant js(const QString& script);
    // Waits until the script's value is true (ms budget); false on timeout.
    bool waitFor(const QString& script, int timeoutMs = 60000);
    // A real mouse click (press and release) on the first page element with that name.
    bool clickElement(const QString& name);
    // A real click into a box followed by typed keys.
    bool typeInto(const QString& name, const QString& text);
    bool clickTreeNode(const QString& key);
    // A real click on the toolbar button of that key ("w1" .. "w12").
    bool clickToolbar(const QString& key);
    bool clickTab(int index);
    QString saveScreenshot(const QString& name);
    // Answers the next modal message box (or dialog) with the given button text, when it appears.
    void answerNextMessageBox(const QString& buttonText, QString* seenText = nullptr);
    // Runs `act` on the next modal window as soon as one is open, until it returns true.
    static void whenModal(std::function<bool(QWidget*)> act);
    // Saves a picture of one widget (a dialog) as it is drawn.
    static QString saveWidgetShot(QWidget* widget, const QString& name);

private:
    QPoint elementCentre(const QString& name);

    QTemporaryDir folder_;
    QTemporaryDir config_;
    Clock* clock_ = nullptr;
    std::unique_ptr<shell::MainWindow> window_;
};

}  // namespace tf::e2e
