// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/startup_bench.h"

#include "app/form1.h"
#include "shell/main_window.h"
#include "shell/web_page_view.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <QWindow>

#include <cstdio>

namespace tf::shell {
namespace {

// The topic clicked for the click figure: "100以内加法", a page of 50 questions.
const QString kTopicKey = QStringLiteral("q13");
constexpr int kClicks = 11;
constexpr int kPauseBetweenClicksMs = 300;
constexpr int kSettleMs = 1000;

// Runs in the page's own world from the document's creation: every change of the document is
// reported with the page's clock, whether the welcome text is there, and whether the page
// holds a fiftieth answer box.
const char* const kObserver = R"JS(
(function () {
  function report() {
    var b = document.body;
    if (!b) return;
    console.log('tf-bench-dom ' + Date.now() + ' ' +
                (b.textContent.indexOf('TallyfernV39.0') >= 0 ? 1 : 0) + ' ' +
                document.getElementsByName('answer50').length);
  }
  new MutationObserver(report).observe(document, {childList: true, subtree: true});
})();
)JS";

// Each line is flushed at once, so the script reading standard output through a pipe sees every
// moment as it happens rather than when the buffer fills.
void say(const char* what, qint64 value) {
    std::printf("tf-bench %s %lld\n", what, static_cast<long long>(value));
    std::fflush(stdout);
}

// The visible top-level widget named "Form2", or null when no login dialog is on screen (before
// its exec() shows it, or after it closes).
QWidget* loginDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Form2") && w->isVisible()) return w;
    return nullptr;
}

// Press and release are posted, not sent, so they queue behind each other and are handled in order
// by the event loop after answerLogin returns.
void postKey(QWidget* to, int key, const QString& text) {
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

}  // namespace

qint64 epochMs() { return QDateTime::currentMSecsSinceEpoch(); }

// Null when the variable is unset or empty; otherwise the benchmark is a child of the window,
// which owns it.
StartupBench* StartupBench::createIfAsked(MainWindow& window) {
    if (qEnvironmentVariableIsEmpty("TALLYFERN_STARTUP_BENCH")) return nullptr;
    return new StartupBench(window);
}

StartupBench::StartupBench(MainWindow& window) : QObject(&window), window_(window) {
    bool ok = false;
    // The delay is used only if it parses as an integer and is not negative: "0" answers at once,
    // while "-5" or "abc" keeps the 1000 ms default.
    const int delay = qEnvironmentVariableIntValue("TALLYFERN_BENCH_LOGIN_DELAY_MS", &ok);
    if (ok && delay >= 0) loginDelayMs_ = delay;
    // The filter watches every object in the application, so it sees the Expose of the dialog's
    // window, which exists only once exec() shows it.
    qApp->installEventFilter(this);
    // The page view makes its first web view while the login dialog waits: watch it from then.
    WebPageView& view = window_.pageView();
    if (view.hasBrowser1()) {
        watchPage(view.browser1());
    } else {
        connect(&view, &WebPageView::viewCreated, this, [this](QWebEngineView* v, PageArea area) {
            if (area == PageArea::Browser1) watchPage(v);
        });
    }
}

void StartupBench::watchPage(QWebEngineView* view) {
    QWebEngineScript script;
    script.setName(QStringLiteral("tallyfern-bench-observer"));
    script.setSourceCode(QString::fromLatin1(kObserver));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    // The observer runs in each document created after this point, including the page document
    // loaded behind the login dialog.
    view->page()->scripts().insert(script);
    // Only four-part messages starting with the marker are parsed, e.g. "tf-bench-dom 1700 1 0";
    // any other console message is dropped here.
    window_.pageView().setConsoleSink([this](const QString& message) {
        const QStringList parts = message.split(u' ');
        if (parts.size() != 4 || parts[0] != QStringLiteral("tf-bench-dom")) return;
        pageChanged(parts[1].toLongLong(), parts[2] == QStringLiteral("1"), parts[3] != QStringLiteral("0"));
    });
}

bool StartupBench::eventFilter(QObject* watched, QEvent* event) {
    // Only the first exposure of the login dialog's window counts; events are never swallowed.
    if (!loginShown_ && event->type() == QEvent::Expose) {
        auto* win = qobject_cast<QWindow*>(watched);
        QWidget* dialog = loginDialog();
        if (win && win->isExposed() && dialog && dialog->windowHandle() == win) {
            loginShown_ = true;
            say("login-shown", epochMs());
            QTimer::singleShot(loginDelayMs_, this, &StartupBench::answerLogin);
        }
    }
    return QObject::eventFilter(watched, event);
}

void StartupBench::answerLogin() {
    QWidget* dialog = loginDialog();
    auto* box = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("Text2")) : nullptr;
    if (!box) {
        say("error-no-login-box", epochMs());
        return;
    }
    if (!box->isEnabled()) {
        if (auto* list = dialog->findChild<QListWidget*>(QStringLiteral("List1"))) list->setCurrentRow(0);
    }
    box->setFocus();
    // Each digit's key code is its Unicode value, which for digits matches Qt::Key_0 to Qt::Key_9.
    for (const QChar c : QStringLiteral("579")) postKey(box, c.unicode(), QString(c));
    say("login-key", epochMs());
    postKey(box, Qt::Key_Return, QStringLiteral("\r"));
}

void StartupBench::pageChanged(qint64 atMs, bool welcome, bool fullPage) {
    // On the first welcome report, the default question count is set to 50 so the topic page holds
    // an answer50 box, and the first click follows 800 ms later.
    if (!welcomeSeen_ && welcome) {
        welcomeSeen_ = true;
        say("welcome", atMs);
        window_.form().defaultTiCount = 50;
        clicksLeft_ = kClicks;
        QTimer::singleShot(800, this, &StartupBench::clickTopic);
        return;
    }
    // A click's figure comes from the first report with a fiftieth box at or after the click. Both
    // clocks count milliseconds since the epoch, so clicked at 1000 and reported at 1240 prints
    // "click 240".
    if (clickedAtMs_ < 0 || !fullPage || atMs < clickedAtMs_) return;
    say("click", atMs - clickedAtMs_);
    clickedAtMs_ = -1;
    // With kClicks at 11, the eleventh figure brings clicksLeft_ to 0, and "settled" is printed
    // 1000 ms later.
    if (--clicksLeft_ > 0) {
        QTimer::singleShot(kPauseBetweenClicksMs, this, &StartupBench::clickTopic);
    } else {
        QTimer::singleShot(kSettleMs, this, [] { say("settled", epochMs()); });
    }
}

void StartupBench::clickTopic() {
    QTreeWidget* tree = window_.tree();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() != kTopicKey) continue;
        tree->scrollToItem(*it);
        // The press and release are sent synchronously at the centre of the item's rectangle in
        // viewport coordinates. clickedAtMs_ is stamped first, so the time spent handling the
        // click is counted.
        const QPointF at = tree->visualItemRect(*it).center();
        const QPointF global = tree->viewport()->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        clickedAtMs_ = epochMs();
        QCoreApplication::sendEvent(tree->viewport(), &press);
        QCoreApplication::sendEvent(tree->viewport(), &release);
        return;
    }
    // With no matching item, clickedAtMs_ stays -1, so no figure is awaited and no further click
    // is scheduled.
    say("error-no-topic", epochMs());
}

}  // namespace tf::shell
