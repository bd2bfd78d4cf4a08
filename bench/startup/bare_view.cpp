// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's reference: the least a Qt WebEngine window can do, one
// QWebEngineView showing one page (the welcome text, made by run_startup_bench.sh). It prints
// the same "tf-bench <what> <ms since the epoch>" lines as the program's benchmark driver:
// when its window is exposed, when the text is in the page, and when it has settled.
#include <QApplication>
#include <QDateTime>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

namespace {

void say(const char* what, qint64 value) {
    std::printf("tf-bench %s %lld\n", what, static_cast<long long>(value));
    std::fflush(stdout);
}

// The page ends with a script line that logs "tf-bench-dom <Date.now()>" once the text above it
// is in the document.
class Page final : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int, const QString&) override {
        const QStringList parts = message.split(u' ');
        if (done_ || parts.size() < 2 || parts[0] != QStringLiteral("tf-bench-dom")) return;
        done_ = true;
        say("text", parts[1].toLongLong());
        QTimer::singleShot(1000, [] { say("settled", QDateTime::currentMSecsSinceEpoch()); });
    }

private:
    bool done_ = false;
};

// Watches the whole application: the view's window may be made anew when the web view
// switches it to OpenGL, so a filter on the first window object could miss the expose.
class ExposeWatch final : public QObject {
public:
    explicit ExposeWatch(QWidget& view) : view_(view) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched == view_.windowHandle() && view_.windowHandle()->isExposed()) {
            say("window-shown", QDateTime::currentMSecsSinceEpoch());
            qApp->removeEventFilter(this);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& view_;
};

}  // namespace

int main(int argc, char** argv) {
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PAGE.html\n", argv[0]);
        return 2;
    }
    QWebEngineView view;
    view.setPage(new Page(&view));
    view.resize(1024, 720);
    ExposeWatch watch(view);
    view.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    view.show();
    return app.exec();
}
