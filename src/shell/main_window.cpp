// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_window.h"

#include "app/form1.h"
#include "app/page_events.h"
#include "app/worksheet_command.h"
#include "catalogue/tabs.h"
#include "mistakes/sql_mistake_store.h"
#include "platform/platform.h"
#include "server/embedded_server.h"
#include "shell/clock_panel_widget.h"
#include "shell/page_bridge.h"
#include "shell/progress_window.h"
#include "shell/web_page_view.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWebEngineView>
#include "worksheet_pdf/worksheet_pdf.h"

namespace tf::shell {
namespace {

constexpr int kTreeWidth = 209;  // the tree's designed width: 3135 twips at 96 dpi
constexpr int kKeyRole = Qt::UserRole;

// The window's size and place between runs: its own settings file, apart from the medals.
QSettings windowSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tallyfern"), QStringLiteral("window"));
}
const QString kGeometryKey = QStringLiteral("geometry");

struct ToolButton {
    const char16_t* key;
    const char16_t* caption;
    const char16_t* tooltip;
    QStyle::StandardPixmap icon;
};

constexpr ToolButton kToolButtons[] = {
    {u"w1", u"密码", u"修改密码，高级用户登陆", QStyle::SP_DialogApplyButton},
    {u"w2", u"选项", u"选择出题数量", QStyle::SP_FileDialogDetailedView},
    {u"w3", u"帮助", u"帮助文本", QStyle::SP_DialogHelpButton},
    {u"w6", u"普通", u"普通整数运算", QStyle::SP_ArrowRight},
    {u"w7", u"竖式", u"竖式整数运算", QStyle::SP_ArrowDown},
    {u"w8", u"最大", u"不等式运算，在文本框里添入使不等式成立的最大整数", QStyle::SP_ArrowUp},
    {u"w9", u"成绩", u"成绩展示", QStyle::SP_FileDialogInfoView},
    {u"w11", u"登陆", u"以高级用户身份登陆，可以查看答案", QStyle::SP_DialogYesButton},
    {u"w12", u"打印", u"打印", QStyle::SP_DriveFDIcon},
    {u"w14", u"打印练习卷", u"打印几页新的练习题，最后一页是答案", QStyle::SP_FileDialogContentsView},
    {u"w13", u"错题本", u"复习做错的题", QStyle::SP_FileDialogDetailedView},
};

}  // namespace

MainWindow::MainWindow(const QString& programFolder, const QString& userFolder, QWidget* parent, Clock* clock)
    : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("TallyfernV39.0"));
    setObjectName(QStringLiteral("Form1"));
    prompts_.setParent(this);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(2, 3, 2, 0);
    column->setSpacing(0);
    tabs_ = new QTabBar(central);
    tabs_->setObjectName(QStringLiteral("TabStrip1"));
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    for (const auto& t : catalogue::kTabs) tabs_->addTab(QString::fromUtf16(t.caption));
    column->addWidget(tabs_);

    auto* row = new QHBoxLayout;
    row->setSpacing(5);
    tree_ = new QTreeWidget(central);
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setHeaderHidden(true);
    tree_->setFixedWidth(kTreeWidth);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);  // labels cannot be edited
    row->addWidget(tree_);
    clockPanel_ = new ClockPanelWidget(central);
    pageView_ = new WebPageView(clockPanel_, central);
    row->addWidget(pageView_, 1);
    column->addLayout(row, 1);
    setCentralWidget(central);

    status_ = new QLabel(this);
    status_->setMinimumWidth(120);
    statusBar()->addWidget(status_);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));

    folder_ = std::make_unique<ProgramFolder>(programFolder, userFolder);
    // The tree's image list: 1 a topic, 2 the selected topic, 4 a group.
    leafIcon_.addFile(folder_->absolutePath(QStringLiteral("images/tree1.png")));
    leafIcon_.addFile(folder_->absolutePath(QStringLiteral("images/tree2.png")), QSize(), QIcon::Selected);
    groupIcon_.addFile(folder_->absolutePath(QStringLiteral("images/tree4.png")));
    // The mistake book lives with the practice records, in the user's data folder.
    mistakeStore_ = std::make_unique<mistakes::SqlMistakeStore>(
        QDir(userFolder.isEmpty() ? programFolder : userFolder).filePath(QStringLiteral("mistakes.sqlite")));
    platform_ = std::make_unique<Platform>(Platform{random_, clock ? *clock : clock_, timers_, prompts_, settings_,
                                                    *folder_, *pageView_, *this, scoreServer_, web_, sound_,
                                                    mistakeStore_.get()});
    form_ = std::make_unique<Form1>(*platform_);
    form_->ownServer = [this, programFolder, userFolder] {
        // A server that did not start is not tried again at every click: opening its database
        // may wait seconds for a lock, and the reason stays the same.
        if (!ownServer_ && !ownServerFailed_) {
            // The family's results stay beside its practice records.
            const QString dataFolder = userFolder.isEmpty() ? programFolder : userFolder;
            QDir().mkpath(dataFolder);
            QString error;
            ownServer_ = server::EmbeddedServer::start(
                {programFolder, QDir(dataFolder).filePath(QStringLiteral("scores.sqlite")), {}}, &error);
            ownServerFailed_ = !ownServer_;
            if (!ownServer_) qWarning("the program's own server did not start: %s", qPrintable(error));
        }
        return ownServer_ ? ownServer_->address() : QString();
    };
    clockPanel_->setForm(*form_);

    pageView_->bridge().onEvent = [this](const PageEvent& e) {
        if (!deliverPageEvent(*form_, e)) qWarning("page view sent an unknown event kind: %s", qPrintable(e.kind));
    };
    connect(pageView_, &WebPageView::pageReady, this, [this] { form_->pageDocumentReady(); });
    connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0) form_->TabStrip1_Click(index);
    });
    // Arrow keys and the mouse wheel change the current tab without a click: the tree and the
    // page follow all the same. (After a click the tab is already the program's.)
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0 && index != form_->selectedTab) form_->TabStrip1_Click(index);
    });
    // Enter or a double click opens the highlighted topic, as a click does; the arrow keys only
    // move the highlight. Where the desktop activates items on a single click, the activation is
    // the click, and the page must not be built twice.
    const auto open = [this](QTreeWidgetItem* item) { form_->TreeView1_NodeClick(item->data(0, kKeyRole).toString()); };
    if (!tree_->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, tree_))
        connect(tree_, &QTreeWidget::itemClicked, this, open);
    connect(tree_, &QTreeWidget::itemActivated, this, open);
    connect(pageView_, &WebPageView::printFinished, this, [this](bool ok) {
        printing_ = false;
        if (!ok) prompts_.message(QStringLiteral("打印没有完成。"));
        emit pagePrinted(ok);
    });
    // The web engine starts, and the page document loads, while the first login dialog waits
    // for the parent: the dialog itself is up at once, and the page is ready by the time the
    // password is typed.
    // The toolbar is made then too: looking up its icons in the desktop's icon theme costs more
    // than the rest of the window together, and nobody sees the toolbar before the login.
    prompts_.whileLoginWaits = [this] {
        buildToolbar();
        pageView_->preloadPageDocument(form_->pageDocumentPath());
    };
    restoreWindowGeometry();
}

void MainWindow::showEvent(QShowEvent* event) {
    buildToolbar();  // when the login dialog closed before it was painted
    QMainWindow::showEvent(event);
}

void MainWindow::restoreWindowGeometry() {
    QSettings s = windowSettings();
    if (!restoreGeometry(s.value(kGeometryKey).toByteArray())) resize(1024, 720);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    QSettings s = windowSettings();
    s.setValue(kGeometryKey, saveGeometry());
    QMainWindow::closeEvent(event);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildToolbar() {
    if (!actions_.isEmpty()) return;
    auto* bar = addToolBar(QStringLiteral("Toolbar1"));
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    auto* modes = new QActionGroup(this);
    modes->setExclusive(true);
    for (const auto& b : kToolButtons) {
        const QString key = QString::fromUtf16(b.key);
        QAction* a = bar->addAction(style()->standardIcon(b.icon), QString::fromUtf16(b.caption));
        a->setToolTip(QString::fromUtf16(b.tooltip));
        a->setObjectName(key);
        actions_.insert(key, a);
        const auto command = toolbarCommand(key);
        if (command && isDisplayModeCommand(*command)) {
            a->setCheckable(true);
            modes->addAction(a);
            if (*command == ToolbarCommand::Max) bar->addSeparator();
        }
        if (key == QStringLiteral("w3")) {
            a->setShortcut(QKeySequence::HelpContents);
            bar->addSeparator();
        }
        if (key == QStringLiteral("w12")) a->setShortcut(QKeySequence::Print);
        connect(a, &QAction::triggered, this, [this, key] { form_->Toolbar1_ButtonClick(key); });
    }
    displayModeChanged();
}

QPrinter& MainWindow::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void MainWindow::printPage() {
    // A web view prints in the background; a second job before it finishes would share the printer.
    if (printing_) return;
    QPrintDialog dialog(&printer(), this);
    dialog.setWindowTitle(QStringLiteral("打印"));
    int answer = QDialog::Rejected;
    {
        ModalGate::Scope hold(gate_);
        answer = dialog.exec();
    }
    if (answer == QDialog::Accepted) printFront();
}

void MainWindow::printFront() {
    QWidget* front = pageView_->currentWidget();
    if (auto* view = qobject_cast<QWebEngineView*>(front)) {
        printing_ = true;
        view->print(&printer());  // printFinished follows
        return;
    }
    // The clock panel: drawn onto the page, scaled to fit and keeping its proportions.
    QPainter painter;
    const bool ok = painter.begin(&printer());
    if (ok) {
        const QRectF page = printer().pageRect(QPrinter::DevicePixel);
        const qreal scale = std::min(page.width() / front->width(), page.height() / front->height());
        painter.scale(scale, scale);
        front->render(&painter);
        painter.end();
    } else {
        prompts_.message(QStringLiteral("打印没有完成。"));
    }
    emit pagePrinted(ok);
}

void MainWindow::printWorksheet() {
    bool ok = false;
    int pages = 1;
    {
        ModalGate::Scope hold(gate_);
        QInputDialog ask(this);
        ask.setObjectName(QStringLiteral("worksheetPages"));
        ask.setWindowTitle(QStringLiteral("打印练习卷"));
        ask.setLabelText(QStringLiteral("打印几页新的练习题？（每页的题数在【选项】里设定）"));
        ask.setInputMode(QInputDialog::IntInput);
        ask.setIntRange(1, worksheet::kMaxPages);
        ask.setIntValue(1);
        ok = ask.exec() == QDialog::Accepted;
        pages = ask.intValue();
    }
    if (!ok) return;
    const auto built = selectedTopicWorksheet(*form_, pages);
    if (const QString* message = std::get_if<QString>(&built)) {
        prompts_.message(*message);
        return;
    }
    QPrintDialog dialog(&printer(), this);
    dialog.setWindowTitle(QStringLiteral("打印练习卷"));
    int answer = QDialog::Rejected;
    {
        ModalGate::Scope hold(gate_);
        answer = dialog.exec();
    }
    if (answer != QDialog::Accepted) return;
    worksheet::printWorksheet(std::get<worksheet::Worksheet>(built), printer(), folder_->root());
    emit worksheetPrinted(true);
}

ProgressWindow* MainWindow::progressWindow() const { return progress_.data(); }

void MainWindow::showProgress() {
    if (!progress_) {
        progress_ = new ProgressWindow(*form_, gate_, this);
        progress_->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        progress_->reload();
    }
    progress_->show();
    progress_->raise();
    progress_->activateWindow();
}

QTreeWidgetItem* MainWindow::itemForKey(const QString& key) const {
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        if ((*it)->data(0, kKeyRole).toString() == key) return *it;
    return nullptr;
}

void MainWindow::treeRebuilt() {
    tree_->clear();
    treeNodesAdded();
}

void MainWindow::treeNodesAdded() {
    QHash<QString, QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) items.insert((*it)->data(0, kKeyRole).toString(), *it);
    for (const auto& n : form_->tree.nodes()) {
        QTreeWidgetItem* item = items.value(n.key);
        if (!item) {
            QTreeWidgetItem* parent = items.value(n.parentKey);
            item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
            item->setText(0, n.text);
            item->setData(0, kKeyRole, n.key);
            item->setIcon(0, n.image == catalogue::kImageGroup ? groupIcon_ : leafIcon_);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            items.insert(n.key, item);
        }
        item->setExpanded(n.expanded);
    }
    treeSelectionChanged();
}

void MainWindow::treeSelectionChanged() {
    const auto* sel = form_->tree.selected();
    QTreeWidgetItem* item = sel ? itemForKey(sel->key) : nullptr;
    tree_->setCurrentItem(item);
    if (!item) tree_->clearSelection();
}

void MainWindow::tabSelected(int index) {
    QSignalBlocker block(tabs_);
    tabs_->setCurrentIndex(index);
}

void MainWindow::displayModeChanged() {
    const ToolbarCommand command = form_->displayMode == DisplayMode::Normal     ? ToolbarCommand::Normal
                                   : form_->displayMode == DisplayMode::Vertical ? ToolbarCommand::Vertical
                                                                                 : ToolbarCommand::Max;
    if (QAction* a = actions_.value(toolbarKey(command))) a->setChecked(true);  // none before the toolbar is made
}

void MainWindow::statusText(const QString& text) { status_->setText(text); }

void MainWindow::clockChanged() { clockPanel_->refresh(); }

}  // namespace tf::shell
