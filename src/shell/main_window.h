// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: toolbar, tab strip, topic tree, page area, status bar. It owns `Form1` and
// turns widget events into Form1 calls; what Form1 changes comes back through WindowView.
#pragma once

#include "platform/clock.h"
#include "platform/random_source.h"
#include "platform/window_view.h"
#include "shell/modal_gate.h"
#include "shell/qt_network.h"
#include "shell/qt_prompts.h"
#include "shell/qt_seams.h"
#include "shell/qt_sound_player.h"

#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <memory>

class QAction;
class QLabel;
class QPrinter;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace tf {
class Form1;
class ProgramFolder;
struct Platform;
}  // namespace tf

namespace tf::mistakes {
class MistakeStore;
}

namespace tf::server {
class EmbeddedServer;
}

namespace tf::shell {

class ClockPanelWidget;
class ProgressWindow;
class WebPageView;

class MainWindow final : public QMainWindow, public WindowView {
    Q_OBJECT
public:
    // `userFolder`: where an installed program writes (empty: the program folder itself).
    // `clock`: the day and time the program goes by (tests move it); none: the system's.
    explicit MainWindow(const QString& programFolder, const QString& userFolder = {}, QWidget* parent = nullptr,
                        Clock* clock = nullptr);
    ~MainWindow() override;

    Form1& form() { return *form_; }
    WebPageView& pageView() { return *pageView_; }
    QTreeWidget* tree() const { return tree_; }
    QTabBar* tabs() const { return tabs_; }
    QAction* toolbarAction(const QString& key) const { return actions_.value(key); }
    QLabel* statusLabel() const { return status_; }
    ClockPanelWidget* clockPanel() const { return clockPanel_; }
    ModalGate& modalGate() { return gate_; }
    QtSoundPlayer& soundPlayer() { return sound_; }
    // The printer "打印" prints on; it keeps the choices of the last print dialog for the run.
    QPrinter& printer();

    void treeRebuilt() override;
    void treeNodesAdded() override;
    void treeSelectionChanged() override;
    void tabSelected(int index) override;
    void displayModeChanged() override;
    void statusText(const QString& text) override;
    void clockChanged() override;
    void printPage() override;
    void printWorksheet() override;
    void showProgress() override;
    // The parent's progress window, once opened (null before).
    ProgressWindow* progressWindow() const;

signals:
    // The page area went to the printer (or failed to).
    void pagePrinted(bool ok);
    // A worksheet went to the printer (or a PDF file).
    void worksheetPrinted(bool ok);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildToolbar();
    void printFront();
    void restoreWindowGeometry();
    QTreeWidgetItem* itemForKey(const QString& key) const;

    Mt19937Random random_;
    SystemClock clock_;
    ModalGate gate_;
    QtTimerFactory timers_{gate_};
    QtPrompts prompts_{gate_};
    QtSettingsStore settings_;
    QtScoreServer scoreServer_;
    QtWebOpener web_;
    QtSoundPlayer sound_;
    std::unique_ptr<ProgramFolder> folder_;
    std::unique_ptr<mistakes::MistakeStore> mistakeStore_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Form1> form_;
    std::unique_ptr<server::EmbeddedServer> ownServer_;
    bool ownServerFailed_ = false;

    QTabBar* tabs_;
    QTreeWidget* tree_;
    WebPageView* pageView_;
    ClockPanelWidget* clockPanel_;
    QLabel* status_;
    std::unique_ptr<QPrinter> printer_;
    bool printing_ = false;
    QPointer<ProgressWindow> progress_;
    QHash<QString, QAction*> actions_;
    QIcon leafIcon_;
    QIcon groupIcon_;
};

}  // namespace tf::shell
