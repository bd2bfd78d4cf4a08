// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: toolbar, tab strip, topic tree, page area, status bar. It owns `Form1` and
// turns widget events into Form1 calls; what Form1 changes comes back through WindowView.
#pragma once

#include "platform/clock.h"
#include "platform/random_source.h"
#include "platform/window_view.h"
#include "shell/qt_prompts.h"
#include "shell/qt_seams.h"

#include <QHash>
#include <QMainWindow>
#include <memory>

class QAction;
class QLabel;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace tf {
class Form1;
class ProgramFolder;
struct Platform;
}  // namespace tf

namespace tf::shell {

class WebPageView;

class MainWindow final : public QMainWindow, public WindowView {
    Q_OBJECT
public:
    explicit MainWindow(const QString& programFolder, QWidget* parent = nullptr);
    ~MainWindow() override;

    Form1& form() { return *form_; }
    WebPageView& pageView() { return *pageView_; }
    QTreeWidget* tree() const { return tree_; }
    QTabBar* tabs() const { return tabs_; }
    QAction* toolbarAction(const QString& key) const { return actions_.value(key); }

    void treeRebuilt() override;
    void treeNodesAdded() override;
    void treeSelectionChanged() override;
    void tabSelected(int index) override;
    void displayModeChanged() override;
    void statusText(const QString& text) override;

private:
    void buildToolbar();
    void printPage();
    QTreeWidgetItem* itemForKey(const QString& key) const;

    Mt19937Random random_;
    SystemClock clock_;
    QtTimerFactory timers_;
    QtPrompts prompts_;
    QtSettingsStore settings_;
    std::unique_ptr<ProgramFolder> folder_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Form1> form_;

    QTabBar* tabs_;
    QTreeWidget* tree_;
    WebPageView* pageView_;
    QLabel* status_;
    QHash<QString, QAction*> actions_;
};

}  // namespace tf::shell
