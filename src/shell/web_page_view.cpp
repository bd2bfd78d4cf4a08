// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/web_page_view.h"

#include "page/page_document.h"

#include "shell/page_bridge.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QWebChannel>
#include <QWebEnginePage>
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

}  // namespace

WebPageView::WebPageView(QWidget* clockPanel, QWidget* parent)
    : QStackedWidget(parent), clockPanel_(clockPanel), bridge_(new PageBridge(this)) {
    initShellResources();
    browser1_ = new QWebEngineView(this);
    browser1_->setObjectName(QStringLiteral("WebBrowser1"));
    auto* page1 = new FilteredPage(browser1_);
    browser1_->setPage(page1);
    browser2_ = new QWebEngineView(this);
    browser2_->setObjectName(QStringLiteral("WebBrowser2"));
    browser2_->setPage(new FilteredPage(browser2_));
    addWidget(browser1_);
    addWidget(browser2_);
    addWidget(clockPanel_);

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
        if (url.adjusted(QUrl::RemoveFragment) != pageDocumentUrl_) ready_ = false;
    });
    bridge_->onReady = [this](const QUrl& url) {
        ready_ = url.adjusted(QUrl::RemoveFragment) == pageDocumentUrl_;
        if (ready_) emit pageReady();
    };
}

void WebPageView::setConsoleSink(std::function<void(const QString&)> sink) {
    static_cast<FilteredPage*>(browser1_->page())->consoleSink = std::move(sink);
}

void WebPageView::send(const QString& op, const QString& name, const QString& data, bool flag) {
    if (ready_) emit bridge_->update(op, name, data, flag);
}

void WebPageView::loadPageDocument(const QString& absolutePath) {
    ready_ = false;
    pageDocumentUrl_ = QUrl::fromLocalFile(absolutePath);
    if (QFileInfo::exists(absolutePath)) {
        browser1_->load(QUrl::fromLocalFile(absolutePath));
    } else {
        // No page document beside the program: an empty one with the two classes pages use.
        browser1_->setHtml(fallbackPageDocument(), pageDocumentUrl_);
    }
}

void WebPageView::bodyReplaced(const QString& bodyHtml) { send(QStringLiteral("body"), QString(), bodyHtml); }

void WebPageView::insertedAfter(const QString& name, const QString& content, bool isHtml) {
    send(isHtml ? QStringLiteral("insertHtml") : QStringLiteral("insertText"), name, content);
}

void WebPageView::innerHtmlSet(const QString& name, const QString& html) { send(QStringLiteral("inner"), name, html); }
void WebPageView::valueSet(const QString& name, const QString& value) { send(QStringLiteral("value"), name, value); }
void WebPageView::checkedSet(const QString& name, bool on) { send(QStringLiteral("checked"), name, QString(), on); }

void WebPageView::navigateSecond(const QString& address) { browser2_->load(toUrl(address)); }

void WebPageView::navigateFirst(const QString& address) {
    ready_ = false;
    browser1_->load(toUrl(address));
}

void WebPageView::bringToFront(PageArea area) {
    switch (area) {
    case PageArea::Browser1: setCurrentWidget(browser1_); break;
    case PageArea::Browser2: setCurrentWidget(browser2_); break;
    case PageArea::ClockPanel: setCurrentWidget(clockPanel_); break;
    }
}

}  // namespace tf::shell
