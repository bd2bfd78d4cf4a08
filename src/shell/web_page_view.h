// SPDX-License-Identifier: GPL-3.0-or-later
// The page area: `WebBrowser1` (the page document, mirrored from the core's model),
// `WebBrowser2` (content files) and the clock panel, stacked in one place.
//
// The two web views are made when first needed, not with the window: the login dialog comes
// before the page area and must not wait for the web engine to start, and many children never
// open a content file, so `WebBrowser2` often never exists at all.
#pragma once

#include "platform/page_view.h"

#include <QStackedWidget>
#include <QUrl>
#include <functional>

class QWebChannel;
class QWebEngineView;

namespace tf::shell {

class PageBridge;

class WebPageView final : public QStackedWidget, public PageView {
    Q_OBJECT
public:
    WebPageView(QWidget* clockPanel, QWidget* parent);

    PageBridge& bridge() { return *bridge_; }
    // Each makes its view on first use.
    QWebEngineView* browser1();
    QWebEngineView* browser2();
    bool hasBrowser1() const { return browser1_ != nullptr; }
    bool hasBrowser2() const { return browser2_ != nullptr; }
    // True once the page document has loaded and its bridge is connected.
    bool isReady() const { return ready_; }
    // Console messages of the page document go here instead of the log (benchmark only).
    void setConsoleSink(std::function<void(const QString&)> sink);
    // Starts the web engine and loads the page document before the program asks for it (while
    // the login dialog waits for the parent). Does nothing once `WebBrowser1` exists: the
    // program has then started its own load.
    void preloadPageDocument(const QString& absolutePath);

    void loadPageDocument(const QString& absolutePath) override;
    void bodyReplaced(const QString& bodyHtml) override;
    void insertedAfter(const QString& elementName, const QString& content, bool isHtml) override;
    void innerHtmlSet(const QString& elementName, const QString& html) override;
    void valueSet(const QString& elementName, const QString& value) override;
    void checkedSet(const QString& elementName, bool checked) override;
    void navigateSecond(const QString& address) override;
    void navigateFirst(const QString& address) override;
    void bringToFront(PageArea area) override;

signals:
    void pageReady();
    // A view was just made, before it loads anything.
    void viewCreated(QWebEngineView* view, tf::PageArea area);
    // A print job of either view has ended.
    void printFinished(bool ok);

private:
    void createBrowser1();
    void createBrowser2();
    void startLoading(const QString& absolutePath);
    void send(const QString& op, const QString& name, const QString& data, bool flag = false);

    QWebEngineView* browser1_ = nullptr;
    QWebEngineView* browser2_ = nullptr;
    QWidget* clockPanel_;
    PageBridge* bridge_;
    QWebChannel* channel_ = nullptr;
    bool ready_ = false;
    // A load started by preloadPageDocument that the program has not asked for yet.
    bool preloaded_ = false;
    QUrl pageDocumentUrl_;
    PageArea front_ = PageArea::Browser1;
    std::function<void(const QString&)> consoleSink_;
};

}  // namespace tf::shell
