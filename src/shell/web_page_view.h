// SPDX-License-Identifier: GPL-3.0-or-later
// The page area: `WebBrowser1` (the page document, mirrored from the core's model),
// `WebBrowser2` (content files) and the clock panel, stacked in one place.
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
    QWebEngineView* browser1() const { return browser1_; }
    QWebEngineView* browser2() const { return browser2_; }
    // True once the page document has loaded and its bridge is connected.
    bool isReady() const { return ready_; }
    // Console messages of the page document go here instead of the log (benchmark only).
    void setConsoleSink(std::function<void(const QString&)> sink);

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

private:
    void send(const QString& op, const QString& name, const QString& data, bool flag = false);

    QWebEngineView* browser1_;
    QWebEngineView* browser2_;
    QWidget* clockPanel_;
    PageBridge* bridge_;
    QWebChannel* channel_;
    bool ready_ = false;
    QUrl pageDocumentUrl_;
};

}  // namespace tf::shell
