// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up in the real window: the login dialog comes before any web view, the page document
// loads while the dialog waits, the welcome text follows the login, and the second view is made
// only when a content file is opened, sharing the first view's renderer process.
#include "app/form1.h"
#include "e2e_support.h"
#include "shell/web_page_view.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace tf::e2e {
namespace {

constexpr int kPatternsTab = 3;

// Counts the web views in existence the moment the login dialog is first shown.
class LoginShowWatch final : public QObject {
public:
    int viewsAtLogin = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (viewsAtLogin < 0 && event->type() == QEvent::Show && watched->objectName() == QStringLiteral("Form2")) {
            viewsAtLogin = 0;
            for (QWidget* w : QApplication::allWidgets())
                if (qobject_cast<QWebEngineView*>(w)) ++viewsAtLogin;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Children of every thread of a process: the web engine starts its helpers from other threads.
QStringList childPids(const QString& pid) {
    QStringList pids;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(task + QStringLiteral("/children")));
        if (f.open(QIODevice::ReadOnly)) pids += QString::fromLatin1(f.readAll()).split(u' ', Qt::SkipEmptyParts);
    }
    return pids;
}

QByteArray commandLine(const QString& pid) {
    QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The web engine's renderer processes among this process's descendants. A renderer is forked
// from a zygote and keeps the zygote's command line, so it is told apart by its parent.
int rendererProcesses() {
    int count = 0;
    QList<std::pair<QString, bool>> todo;  // pid, parent is a zygote
    for (const QString& pid : childPids(QString::number(QCoreApplication::applicationPid()))) todo.append({pid, false});
    while (!todo.isEmpty()) {
        const auto [pid, parentIsZygote] = todo.takeFirst();
        const QByteArray line = commandLine(pid);
        if (line.contains("--type=renderer") || (parentIsZygote && line.contains("--type=zygote"))) ++count;
        const bool zygote = line.contains("--type=zygote") && !parentIsZygote;
        for (const QString& child : childPids(pid)) todo.append({child, zygote});
    }
    return count;
}

}  // namespace

class Startup : public QObject {
    Q_OBJECT

    shell::WebPageView& view() { return harness_.window().pageView(); }

private slots:
    void initTestCase() {
        qApp->installEventFilter(&watch_);
        // The parent answers only once the page document has started loading behind the dialog.
        harness_.start(0, QStringLiteral("579"), [this] {
            if (view().hasBrowser1()) preloadedWhileLoginWaited_ = true;
            return preloadedWhileLoginWaited_;
        });
        qApp->removeEventFilter(&watch_);
    }

    void loginComesBeforeAnyWebView() {
        QCOMPARE(watch_.viewsAtLogin, 0);
        QVERIFY(preloadedWhileLoginWaited_);
        QVERIFY(harness_.window().form().isAdvancedUser());
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('TallyfernV39.0') >= 0")));
        QVERIFY(!harness_.window().form().welcomePending);
        // The page document was loaded once, during the dialog: its bridge is up.
        QVERIFY(view().isReady());
    }

    void secondViewIsMadeOnFirstNeedInTheSameRenderer() {
        QVERIFY(!view().hasBrowser2());
        QTRY_COMPARE_WITH_TIMEOUT(rendererProcesses(), 1, 10000);
        QVERIFY(harness_.clickTab(kPatternsTab));
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q7787701")));  // 补数: a lesson in the second view
        QVERIFY(view().hasBrowser2());
        QTRY_VERIFY_WITH_TIMEOUT(view().currentWidget() == view().browser2(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(view().browser2()->url().toLocalFile().endsWith(QStringLiteral("zimu/补数.htm")), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!view().browser2()->title().isEmpty(), 20000);
        QCOMPARE(rendererProcesses(), 1);
        harness_.saveScreenshot(QStringLiteral("startup-second-view"));
        // The first view still answers and marks as before.
        QVERIFY(harness_.clickTab(0));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('每当你得到') == 0")));
        QCOMPARE(view().currentWidget(), view().browser1());
    }

private:
    LoginShowWatch watch_;
    bool preloadedWhileLoginWaited_ = false;
    Harness harness_;
};

}  // namespace tf::e2e

QTEST_MAIN(tf::e2e::Startup)
#include "startup_e2e.moc"
