// SPDX-License-Identifier: GPL-3.0-or-later
// The page area as the core sees it. The core owns the document model of `WebBrowser1`; the view
// is only told what changed so that it can mirror it. Every HTML text given here is already a
// rendering without `tag` attributes: expected answers never reach the view. An element name
// here is resolved as PageDocument::find does: the `name` attribute, else the `id`.
#pragma once

#include <QString>

namespace tf {

enum class PageArea { Browser1, Browser2, ClockPanel };

class PageView {
public:
    virtual ~PageView() = default;
    // Navigates `WebBrowser1` to the page document; when it has loaded, the view asks the core
    // for the whole body (see Form1::pageDocumentReady) so nothing written meanwhile is lost.
    virtual void loadPageDocument(const QString& absolutePath) = 0;
    virtual void bodyReplaced(const QString& bodyHtml) = 0;
    virtual void insertedAfter(const QString& elementName, const QString& content, bool isHtml) = 0;
    virtual void innerHtmlSet(const QString& elementName, const QString& html) = 0;
    virtual void valueSet(const QString& elementName, const QString& value) = 0;
    virtual void checkedSet(const QString& elementName, bool checked) = 0;
    // Shows a content file or web address in `WebBrowser2` (brought to the front by the caller).
    virtual void navigateSecond(const QString& address) = 0;
    // Navigates `WebBrowser1` away from the page document (a content file or a web page).
    virtual void navigateFirst(const QString& address) = 0;
    virtual void bringToFront(PageArea area) = 0;
};

}  // namespace tf
