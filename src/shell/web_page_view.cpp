// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/web_page_view.h"

#include "page/page_document.h"

#include "shell/page_bridge.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

// The shell is a static library: its resources must be registered by hand.
static void initShellResources() { Q_INIT_RESOURCE(shell); }

namespace tf::shell {
namespace {

QString readResource(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QUrl toUrl(const QString& address) {
    const QUrl url(address);
    if (url.scheme().size() > 1) return url;  // http:, file: ... ("C:" style paths are local)
    return QUrl::fromLocalFile(address);
}

// The navigation filter of the page area. Addresses containing "error.htm" are never followed.
// Links to local files that do not exist are not followed either: the record links of the
// records page name files that the program opens itself when the link is released.
class FilteredPage final : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    std::function<void(const QString&)> consoleSink;  // the start-up benchmark listens here

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override {
        if (consoleSink) consoleSink(message);
        else QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
    }

    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (url.toString().toLower().contains(QStringLiteral("error.htm"))) return false;
        if (type == NavigationTypeLinkClicked && url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
            return false;
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }
};

// Settings that must be in place before the first web-engine object is made.
void prepareWebEngine() {
    static bool done = false;
    if (done) return;
    done = true;
    // Both views show the program's own files: one renderer process serves them both instead
    // of one each. Other sites still get their own.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--process-per-site")) {
        flags += flags.isEmpty() ? "--process-per-site" : " --process-per-site";
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    }
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    // Nothing the views show needs keeping between runs: no cache on disk, and pages hold no
    // text to spell-check.
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->setSpellCheckEnabled(false);
}

}  // namespace

WebPageView::WebPageView(QWidget* clockPanel, QWidget* parent)
    : QStackedWidget(parent), clockPanel_(clockPanel), bridge_(new PageBridge(this)) {
    initShellResources();
    addWidget(clockPanel_);
    bridge_->onReady = [this](const QUrl& url) {
        ready_ = url.adjusted(QUrl::RemoveFragment) == pageDocumentUrl_;
        if (ready_) emit pageReady();
    };
}

QWebEngineView* WebPageView::browser1() {
    if (!browser1_) createBrowser1();
    return browser1_;
}

QWebEngineView* WebPageView::browser2() {
    if (!browser2_) createBrowser2();
    return browser2_;
}

void WebPageView::createBrowser1() {
    prepareWebEngine();
    browser1_ = new QWebEngineView(this);
    browser1_->setObjectName(QStringLiteral("WebBrowser1"));
    auto* page1 = new FilteredPage(browser1_);
    browser1_->setPage(page1);
    // The page document is a local file, but pages taken from the program's server (the worked
    // word problems) keep their pictures on that server: the page area must be able to load them.
    page1->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    page1->consoleSink = consoleSink_;
    insertWidget(0, browser1_);
    if (front_ == PageArea::Browser1) setCurrentWidget(browser1_);
    connect(browser1_, &QWebEngineView::printFinished, this, &WebPageView::printFinished);

    channel_ = new QWebChannel(this);
    channel_->registerObject(QStringLiteral("tallyfern"), bridge_);
    page1->setWebChannel(channel_, QWebEngineScript::ApplicationWorld);
    QWebEngineScript script;
    script.setName(QStringLiteral("tallyfern-bridge"));
    script.setSourceCode(readResource(QStringLiteral(":/qtwebchannel/qwebchannel.js")) + u'\n' +
                         readResource(QStringLiteral(":/shell/bridge.js")));
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    page1->scripts().insert(script);

    // Until the bridge of a freshly loaded page document reports in, changes are not sent: the
    // document-ready report is answered with the whole body, which includes them. While the
    // view shows some other document (a followed link), nothing is sent at all.
    connect(page1, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
        if (url.adjusted(QUrl::RemoveFragment) != pageDocumentUrl_) {
            ready_ = false;
            preloaded_ = false;
        }
    });
    emit viewCreated(browser1_, PageArea::Browser1);
}

void WebPageView::createBrowser2() {
    prepareWebEngine();
    browser2_ = new QWebEngineView(this);
    browser2_->setObjectName(QStringLiteral("WebBrowser2"));
    browser2_->setPage(new FilteredPage(browser2_));
    addWidget(browser2_);
    if (front_ == PageArea::Browser2) setCurrentWidget(browser2_);
    connect(browser2_, &QWebEngineView::printFinished, this, &WebPageView::printFinished);
    emit viewCreated(browser2_, PageArea::Browser2);
}

void WebPageView::setConsoleSink(std::function<void(const QString&)> sink) {
    consoleSink_ = std::move(sink);
    if (browser1_) static_cast<FilteredPage*>(browser1_->page())->consoleSink = consoleSink_;
}

void WebPageView::send(const QString& op, const QString& name, const QString& data, bool flag) {
    if (ready_) emit bridge_->update(op, name, data, flag);
}

void WebPageView::preloadPageDocument(const QString& absolutePath) {
    if (browser1_) return;
    startLoading(absolutePath);
    preloaded_ = true;
}

void WebPageView::loadPageDocument(const QString& absolutePath) {
    if (preloaded_ && QUrl::fromLocalFile(absolutePath) == pageDocumentUrl_) {
        // Loading (or loaded) since the login dialog: no second load. The core hears that the
        // document is ready once it has finished what it is doing, as it would after a load.
        preloaded_ = false;
        if (ready_) {
            QMetaObject::invokeMethod(
                this, [this] { if (ready_) emit pageReady(); }, Qt::QueuedConnection);
        }
        return;
    }
    startLoading(absolutePath);
}

void WebPageView::startLoading(const QString& absolutePath) {
    preloaded_ = false;
    ready_ = false;
    pageDocumentUrl_ = QUrl::fromLocalFile(absolutePath);
    if (QFileInfo::exists(absolutePath)) {
        browser1()->load(pageDocumentUrl_);
    } else {
        // No page document beside the program: an empty one with the two classes pages use.
        browser1()->setHtml(fallbackPageDocument(), pageDocumentUrl_);
    }
}

void WebPageView::bodyReplaced(const QString& bodyHtml) { send(QStringLiteral("body"), QString(), bodyHtml); }

void WebPageView::insertedAfter(const QString& name, const QString& content, bool isHtml) {
    send(isHtml ? QStringLiteral("insertHtml") : QStringLiteral("insertText"), name, content);
}

void WebPageView::innerHtmlSet(const QString& name, const QString& html) { send(QStringLiteral("inner"), name, html); }
void WebPageView::valueSet(const QString& name, const QString& value) { send(QStringLiteral("value"), name, value); }
void WebPageView::checkedSet(const QString& name, bool on) { send(QStringLiteral("checked"), name, QString(), on); }

void WebPageView::navigateSecond(const QString& address) { browser2()->load(toUrl(address)); }

void WebPageView::navigateFirst(const QString& address) {
    ready_ = false;
    preloaded_ = false;
    browser1()->load(toUrl(address));
}

void WebPageView::bringToFront(PageArea area) {
    front_ = area;
    switch (area) {
    case PageArea::Browser1: setCurrentWidget(browser1()); break;
    case PageArea::Browser2: setCurrentWidget(browser2()); break;
    case PageArea::ClockPanel: setCurrentWidget(clockPanel_); break;
    }
}

}  // namespace tf::shell
