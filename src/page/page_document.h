// SPDX-License-Identifier: GPL-3.0-or-later
// The document shown in `WebBrowser1`: the model the core reads and marks, and the view that
// mirrors it. Every change goes through here so that the two never drift apart.
#pragma once

#include "html/html_document.h"
#include "platform/page_view.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>

namespace tf {

// The page document used when "help.htm" is missing beside the program: an empty page with the
// two classes the pages rely on. The model and the view both take this one. Like help.htm it has
// no doctype: in quirks mode the answer boxes' unitless heights take effect.
QString fallbackPageDocument();

class PageDocument {
public:
    explicit PageDocument(PageView& view) : view_(view) {}

    // Takes a new page document (help.htm) and tells the view to navigate to it.
    void load(const QString& documentHtml, const QString& absolutePath);
    // The view has finished loading the page document: send it the whole body.
    void resync();

    void setBody(const QString& html);
    QString bodyHtml() const;      // with expected answers: for records and tests
    QString renderedBody() const;  // as the view gets it, without `tag` attributes

    // The element with this `name`; when none has it, the element with this `id` (the level
    // game's countdown is a span that only has an id), as the page view's lookup also does.
    html::Node* find(const QString& name) const;
    bool exists(const QString& name) const { return find(name) != nullptr; }
    // An absent element reads as empty text.
    QString value(const QString& name) const;
    QString tag(const QString& name) const;
    bool checked(const QString& name) const;

    // Each returns false and changes nothing when the page lacks the element.
    bool insertTextAfter(const QString& name, const QString& text);
    bool insertHtmlAfter(const QString& name, const QString& html);
    bool setInnerHtml(const QString& name, const QString& html);
    bool setValue(const QString& name, const QString& value);
    bool setChecked(const QString& name, bool on);
    // Expected answers live only in the model: the view never hears of a changed `tag`.
    bool setTag(const QString& name, const QString& tag);

    // Drops blanks at either end of every text box's value (the view is told, so the box shows
    // the same text the checker reads).
    void trimTypedValues();
    // What the child typed and ticked, reported by the view with an event. Not echoed back.
    void applyUserInput(const QHash<QString, QString>& values, const QHash<QString, bool>& checked);

    // Grows whenever the body is replaced: bindings to elements of an older body are stale.
    std::uint64_t generation() const { return generation_; }
    const html::Document& model() const {
        ensureParsed();
        return doc_;
    }

private:
    // A new body is parsed when it is first read, not when it is written: the view gets it at
    // once, and the tree is built by the child's first click in the page.
    void ensureParsed() const;

    PageView& view_;
    mutable html::Document doc_;
    mutable std::optional<QString> unparsedBody_;
    std::uint64_t generation_ = 0;
};

}  // namespace tf
