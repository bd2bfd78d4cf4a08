// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's driver inside the program (bench/startup/run_startup_bench.sh). Only
// made when TALLYFERN_STARTUP_BENCH is set: it answers the login dialog as a parent would (after
// a pause, "579" and Enter), clicks a topic a few times, and prints each moment as
// "tf-bench <what> <ms since the epoch>" on standard output for the script to turn into figures.
#pragma once

#include <QObject>
#include <QString>

class QWebEngineView;

namespace tf::shell {

class MainWindow;

class StartupBench final : public QObject {
    Q_OBJECT
public:
    // Null unless the environment asks for the benchmark.
    static StartupBench* createIfAsked(MainWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit StartupBench(MainWindow& window);
    // Watches the page document for changes: the page reports each one on its console.
    void watchPage(QWebEngineView* view);
    void pageChanged(qint64 atMs, bool welcome, bool fullPage);
    void answerLogin();
    void clickTopic();

    MainWindow& window_;
    int loginDelayMs_ = 1000;
    bool loginShown_ = false;
    bool welcomeSeen_ = false;
    int clicksLeft_ = 0;
    qint64 clickedAtMs_ = -1;  // the click that waits for its page, or -1
};

// Milliseconds since the epoch, as the page's Date.now() counts them.
qint64 epochMs();

}  // namespace tf::shell
