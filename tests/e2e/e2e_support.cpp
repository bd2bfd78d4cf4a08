// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e_support.h"

#include "app/form1.h"
#include "shell/web_page_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <unistd.h>

namespace tf::e2e {
namespace {

// Copies every file under `from` into `to` at the same relative path, creating folders as needed.
// It skips paths that begin with CMakeFiles, tests, screenshots, history or tallyfern, and object
// files ending in .o. A missing `from` yields no files, so nothing is copied. QFile::copy does not
// overwrite, so a file already at the destination is kept.
void copyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString rel = QDir(from).relativeFilePath(src);
        if (rel.startsWith(QStringLiteral("CMakeFiles")) || rel.startsWith(QStringLiteral("tests")) ||
            rel.startsWith(QStringLiteral("screenshots")) || rel.startsWith(QStringLiteral("history")) ||
            rel.endsWith(QStringLiteral(".o")) || rel.startsWith(QStringLiteral("tallyfern")))
            continue;
        const QString dst = QDir(to).filePath(rel);
        QDir().mkpath(QFileInfo(dst).absolutePath());
        QFile::copy(src, dst);
    }
}

}  // namespace

// Runs `act` on the modal widget as soon as one appears.
void Harness::whenModal(std::function<bool(QWidget*)> act) {
    // The timer has no parent, so it lives until the callback deletes it. If `act` never returns
    // true, it keeps polling for the rest of the process.
    auto* timer = new QTimer;
    timer->setInterval(50);
    // Every 50 ms the current modal widget, if any, is offered to `act`. A false return leaves the
    // timer running, so the same or a later modal is tried again on the next tick.
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            if (act(w)) timer->deleteLater();
        }
    });
    timer->start();
}

namespace {

// Reads /proc/<pid>/stat and returns the fields after the command name. Index 0 is the state, 1
// the parent pid, 19 the start time in clock ticks and 21 the resident page count. An unreadable
// file, such as one for a process that has already exited, gives an empty list.
QStringList statFields(const QString& pid) {
    QFile f(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString stat = QString::fromLatin1(f.readAll());
    // The command name may hold blanks: fields start after its closing bracket.
    return stat.mid(stat.lastIndexOf(u')') + 2).split(u' ');
}

}  // namespace

// The process start time in ticks divided by ticks per second gives seconds after boot, and
// /proc/uptime's first number is the seconds after boot now. For example, 12345 ticks at 100 per
// second is 123.45 s; with an uptime of 125.00 s the result is 1550 ms. It returns -1 when either
// source can't be read.
qint64 msSinceProcessStart() {
    const QStringList fields = statFields(QStringLiteral("self"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (fields.size() < 20 || !uptime.open(QIODevice::ReadOnly)) return -1;
    const double startSeconds = fields[19].toDouble() / static_cast<double>(sysconf(_SC_CLK_TCK));
    const double nowSeconds = QString::fromLatin1(uptime.readAll()).split(u' ').value(0).toDouble();
    return static_cast<qint64>((nowSeconds - startSeconds) * 1000);
}

// Resident pages are turned into KiB with the page size, so 4096-byte pages count 4 KiB each.
qint64 processTreeRssKb() {
    // Parent of every process, then the sum over this process's subtree.
    QHash<QString, QString> parentOf;
    QHash<QString, qint64> rss;
    const long pageKb = sysconf(_SC_PAGESIZE) / 1024;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool numeric = false;
        pid.toInt(&numeric);
        if (!numeric) continue;
        const QStringList fields = statFields(pid);
        // Processes with too few fields, including ones gone before their stat was read, are left
        // out of both maps.
        if (fields.size() < 22) continue;
        parentOf.insert(pid, fields[1]);
        rss.insert(pid, fields[21].toLongLong() * pageKb);
    }
    const QString self = QString::number(QCoreApplication::applicationPid());
    qint64 total = 0;
    // For each process, the walk climbs its parent chain, starting with the process itself, until
    // it meets this process, an unknown parent, pid 0 or 64 steps. Only a process that meets this
    // process adds its resident size, so this process's own size is included.
    for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
        QString p = it.key();
        for (int depth = 0; depth < 64 && !p.isEmpty() && p != QStringLiteral("0"); ++depth) {
            if (p == self) {
                total += rss.value(it.key());
                break;
            }
            p = parentOf.value(p);
        }
    }
    return total;
}

// Each Harness gets its own temporary program folder and settings folder. The ini-format user
// settings path is pointed at the settings folder before any window exists.
Harness::Harness() {
    // Medals and records of the test stay in the test's own folders.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_.path());
    // The program folder's content as the build laid it out: top-level data files and folders.
    const QDir build(QStringLiteral(TALLYFERN_PROGRAM_DIR));
    // Only top-level files matching these patterns are copied; the named subfolders below are
    // copied whole.
    static const QStringList kDataFiles{"*.htm", "*.ini", "*.txt", "*.gif", "*.png", "*.jpg", "*.mp3"};
    for (const QString& name : build.entryList(kDataFiles, QDir::Files))
        QFile::copy(build.filePath(name), folder_.filePath(name));
    for (const char* sub :
         {"images", "zimu", "flash", "24", "pic", "book", "story", "test", "zsd", "sound", "tongbu", "qorvu"})
        copyTree(build.filePath(QLatin1String(sub)), folder_.filePath(QLatin1String(sub)));
}

// Members are destroyed in reverse order, so the window goes before the temporary folders it was
// started on are removed.
Harness::~Harness() = default;

// The window is built on the private program folder. When useClock was not called, it is passed a
// null clock.
void Harness::start(int accountRow, const QString& password, std::function<bool()> beforeAnswer) {
    window_ = std::make_unique<shell::MainWindow>(folder_.path(), QString(), nullptr, clock_);
    // The answer is armed before Form_Load, so the poll is already running for a dialog opened by
    // any call after it. Returning false keeps polling when `beforeAnswer` says not yet, or when
    // the modal lacks List1, Text2 or Command2.
    whenModal([accountRow, password, beforeAnswer](QWidget* w) {
        if (beforeAnswer && !beforeAnswer()) return false;
        auto* list = w->findChild<QListWidget*>(QStringLiteral("List1"));
        auto* box = w->findChild<QLineEdit*>(QStringLiteral("Text2"));
        auto* ok = w->findChild<QPushButton*>(QStringLiteral("Command2"));
        if (!list || !box || !ok) return false;
        list->setCurrentRow(accountRow);
        // A disabled password box gets no keys, but the OK click still happens.
        if (box->isEnabled()) QTest::keyClicks(box, password);
        QTest::mouseClick(ok, Qt::LeftButton);
        return true;
    });
    window_->form().Form_Load();
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) qWarning("the main window was not exposed");
    // Missing the window or the welcome text only warns; the tests' own checks decide failure.
    if (!waitFor(QStringLiteral("document.body && document.body.innerText.indexOf('TallyfernV39.0') >= 0")))
        qWarning("the welcome page did not appear");
}

// runJavaScript is asynchronous. A local event loop runs until the callback stores the value, or
// for at most 10 s, after which an invalid QVariant is returned.
QVariant Harness::js(const QString& script) {
    QVariant result;
    bool done = false;
    QEventLoop loop;
    window_->pageView().browser1()->page()->runJavaScript(script, [&](const QVariant& v) {
        result = v;
        done = true;
        loop.quit();
    });
    // When the callback has already run, the loop is not entered, because a quit before exec would
    // not end it.
    if (!done) {
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return result;
}

// The script is rerun every 100 ms until it gives a true value. Each run can itself take up to 10
// s, so the total wait may go past `timeoutMs`. An invalid result counts as false.
bool Harness::waitFor(const QString& script, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        if (js(script).toBool()) return true;
        QTest::qWait(100);
    }
    return false;
}

// The element is scrolled to the middle first, and its centre comes back in CSS pixels.
// Multiplying by the zoom factor gives widget pixels; for example, a centre of (100, 40) at zoom
// 1.25 becomes (125, 50). No such element gives an empty list and the point (-1, -1).
QPoint Harness::elementCentre(const QString& name) {
    const QVariantList r = js(QStringLiteral("(function(){var e=document.getElementsByName('%1')[0];if(!e)return [];"
                                             "e.scrollIntoView({block:'center'});var b=e.getBoundingClientRect();"
                                             "return [b.left+b.width/2,b.top+b.height/2];})()")
                                  .arg(name))
                               .toList();
    if (r.size() != 2) return {-1, -1};
    const qreal zoom = window_->pageView().browser1()->zoomFactor();
    return QPoint(qRound(r[0].toDouble() * zoom), qRound(r[1].toDouble() * zoom));
}

bool Harness::clickElement(const QString& name) {
    const QPoint p = elementCentre(name);
    if (p.x() < 0) return false;
    // Mouse events go to the view's focus proxy, the widget that takes the page's input. The
    // pauses let the page see a separate press and release, then react.
    QWidget* target = window_->pageView().browser1()->focusProxy();
    QTest::mousePress(target, Qt::LeftButton, {}, p);
    QTest::qWait(30);
    QTest::mouseRelease(target, Qt::LeftButton, {}, p);
    QTest::qWait(150);
    return true;
}

bool Harness::typeInto(const QString& name, const QString& text) {
    if (!clickElement(name)) return false;
    // The keys go to the same focus proxy, so they land in the element the click just focused.
    QTest::keyClicks(window_->pageView().browser1()->focusProxy(), text);
    QTest::qWait(50);
    return true;
}

// Only the first item whose column-0 user data equals `key` is used; no match returns false.
// Scrolling to the item first keeps its rect inside the viewport, where the click is sent.
bool Harness::clickTreeNode(const QString& key) {
    QTreeWidget* tree = window_->tree();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() != key) continue;
        tree->scrollToItem(*it);
        const QRect r = tree->visualItemRect(*it);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
        return true;
    }
    return false;
}

bool Harness::clickToolbar(const QString& key) {
    QAction* action = window_->toolbarAction(key);
    auto* bar = window_->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    // There is no click unless the action exists, the Toolbar1 bar is found and the bar has a
    // widget for that action.
    QWidget* button = action && bar ? bar->widgetForAction(action) : nullptr;
    if (!button) return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

bool Harness::clickTab(int index) {
    QTabBar* tabs = window_->tabs();
    if (index < 0 || index >= tabs->count()) return false;
    // The strip is wider than the window: a tab scrolled out of sight is brought in with the
    // strip's arrow buttons first, as a person would, so the click lands on the tab itself.
    for (int step = 0; step < tabs->count(); ++step) {
        QToolButton* left = nullptr;
        QToolButton* right = nullptr;
        int visibleRight = tabs->width();
        for (QToolButton* b : tabs->findChildren<QToolButton*>()) {
            if (!b->isVisible()) continue;
            // Visible scroll buttons sit at the strip's edge. The smallest x among them marks
            // where the tabs stop being visible. Any button that is not a left arrow is taken as
            // the right one.
            visibleRight = std::min(visibleRight, b->x());
            (b->arrowType() == Qt::LeftArrow ? left : right) = b;
        }
        const QRect r = tabs->tabRect(index);
        // For example, with the arrows at x 760 and 780, a tab whose right edge is 790 gets a
        // right-arrow click. A tab with a negative left edge gets a left-arrow click instead. The
        // loop stops once the tab lies between the two.
        if (r.left() < 0 && left)
            QTest::mouseClick(left, Qt::LeftButton);
        else if (r.right() >= visibleRight && right)
            QTest::mouseClick(right, Qt::LeftButton);
        else
            break;
    }
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    return true;
}

// The screen area under the window's frame is grabbed, so the title bar and anything lying over
// the window appear too. A shot of the same name replaces the earlier one.
QString Harness::saveScreenshot(const QString& name) {
    QTest::qWait(400);  // the view paints a moment after its document changed
    QDir().mkpath(QStringLiteral(TALLYFERN_SCREENSHOT_DIR));
    const QString path = QStringLiteral(TALLYFERN_SCREENSHOT_DIR "/") + name + QStringLiteral(".png");
    QScreen* screen = window_->screen();
    const QRect g = window_->frameGeometry();
    screen->grabWindow(0, g.x(), g.y(), g.width(), g.height()).save(path);
    return path;
}

// Unlike saveScreenshot, this renders the widget itself, with no wait and no part of the screen
// around it.
QString Harness::saveWidgetShot(QWidget* widget, const QString& name) {
    QDir().mkpath(QStringLiteral(TALLYFERN_SCREENSHOT_DIR));
    const QString path = QStringLiteral(TALLYFERN_SCREENSHOT_DIR "/") + name + QStringLiteral(".png");
    widget->grab().save(path);
    return path;
}

// Only a QMessageBox is answered; any other modal keeps the poll going. `seenText` is written when
// the box is found, so it must outlive the answer. The first button in the box's list is clicked
// if its text without & equals `buttonText`, if it has the accept role, or if `buttonText` is
// empty.
void Harness::answerNextMessageBox(const QString& buttonText, QString* seenText) {
    whenModal([buttonText, seenText](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return false;
        if (seenText) *seenText = box->text();
        for (QAbstractButton* b : box->buttons()) {
            if (b->text().remove(u'&') == buttonText || box->buttonRole(b) == QMessageBox::AcceptRole ||
                buttonText.isEmpty()) {
                QTest::mouseClick(b, Qt::LeftButton);
                return true;
            }
        }
        return false;
    });
}

}  // namespace tf::e2e
