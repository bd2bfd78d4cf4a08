// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/page_document.h"

#include "html/tag_strip.h"

namespace tf {

QString fallbackPageDocument() {
    return QStringLiteral(
        "<html><head><meta charset=\"utf-8\"><style>"
        ".text{font-size:18px}.button{font-size:18px;padding:4px 16px}"
        "</style></head><body></body></html>");
}
namespace {
// The options for every serialization sent to the view; the model's own copies use the defaults.
const html::SerializeOptions kForView{false};

// Depth-first in document order, and the first element with a matching id wins. The node passed in
// is not itself tested.
html::Node* findById(const html::Node& node, const QString& id) {
    for (const auto& child : node.children) {
        if (!child->isElement()) continue;
        if (child->hasAttribute(u"id") && child->attribute(u"id") == id) return child.get();
        if (html::Node* found = findById(*child, id)) return found;
    }
    return nullptr;
}

}  // namespace

// The text is moved out and the optional cleared before parsing, so each pending body is parsed
// exactly once, on the first query after setBody.
void PageDocument::ensureParsed() const {
    if (!unparsedBody_) return;
    const QString html = std::move(*unparsedBody_);
    unparsedBody_.reset();
    doc_.setBodyInnerHtml(html);
}

// A match by name comes before a match by id. Null when neither matches or the body is missing.
html::Node* PageDocument::find(const QString& name) const {
    ensureParsed();
    if (html::Node* n = doc_.findByName(name)) return n;
    return doc_.body() ? findById(*doc_.body(), name) : nullptr;
}

void PageDocument::load(const QString& documentHtml, const QString& absolutePath) {
    // A body still waiting from setBody would otherwise be parsed over the newly loaded document.
    unparsedBody_.reset();
    doc_.load(documentHtml);
    ++generation_;
    view_.loadPageDocument(absolutePath);
}

void PageDocument::resync() { view_.bodyReplaced(renderedBody()); }

// When the attributes can be stripped, the view gets the stripped text at once, and the model
// parses the original lazily when first queried. Otherwise the model parses now and the view gets
// its rendered body.
void PageDocument::setBody(const QString& html) {
    ++generation_;
    const std::optional<QString> stripped = html::stripTagAttributes(html);
    if (stripped) {
        unparsedBody_ = html;
        view_.bodyReplaced(*stripped);
    } else {
        unparsedBody_.reset();
        doc_.setBodyInnerHtml(html);
        view_.bodyReplaced(renderedBody());
    }
}

QString PageDocument::bodyHtml() const {
    ensureParsed();
    return doc_.bodyInnerHtml();
}

QString PageDocument::renderedBody() const {
    ensureParsed();
    return doc_.bodyInnerHtml(kForView);
}

QString PageDocument::value(const QString& name) const {
    const html::Node* n = find(name);
    return n ? html::Document::value(*n) : QString();
}

QString PageDocument::tag(const QString& name) const {
    const html::Node* n = find(name);
    return n ? n->attribute(u"tag") : QString();
}

bool PageDocument::checked(const QString& name) const {
    const html::Node* n = find(name);
    return n && html::Document::checked(*n);
}

// The model is changed first and then the view. When the element is missing, neither is touched
// and the result is false.
bool PageDocument::insertTextAfter(const QString& name, const QString& text) {
    html::Node* n = find(name);
    if (!n) return false;
    html::Document::insertTextAfter(*n, text);
    view_.insertedAfter(name, text, false);
    return true;
}

bool PageDocument::insertHtmlAfter(const QString& name, const QString& html) {
    html::Node* n = find(name);
    if (!n) return false;
    html::Document::insertHtmlAfter(*n, html);
    // Whatever HTML is inserted, the view gets it without expected answers.
    view_.insertedAfter(name, html::serializeNodes(html::parseFragment(html), kForView), true);
    return true;
}

bool PageDocument::setInnerHtml(const QString& name, const QString& html) {
    html::Node* n = find(name);
    if (!n) return false;
    html::Document::setInnerHtml(*n, html);
    // The view gets the node's content serialized again from the model with the view options, not
    // the given html.
    view_.innerHtmlSet(name, html::Document::innerHtml(*n, kForView));
    return true;
}

bool PageDocument::setValue(const QString& name, const QString& value) {
    html::Node* n = find(name);
    if (!n) return false;
    html::Document::setValue(*n, value);
    view_.valueSet(name, value);
    return true;
}

bool PageDocument::setChecked(const QString& name, bool on) {
    html::Node* n = find(name);
    if (!n) return false;
    html::Document::setChecked(*n, on);
    view_.checkedSet(name, on);
    return true;
}

// Only the model changes: the view is never sent tags.
bool PageDocument::setTag(const QString& name, const QString& tag) {
    html::Node* n = find(name);
    if (!n) return false;
    n->setAttribute(QStringLiteral("tag"), tag);
    return true;
}

// Only the model is updated, because these values come from the view itself. Names with no element
// are ignored.
void PageDocument::applyUserInput(const QHash<QString, QString>& values, const QHash<QString, bool>& checked) {
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (html::Node* n = find(it.key())) html::Document::setValue(*n, it.value());
    for (auto it = checked.cbegin(); it != checked.cend(); ++it)
        if (html::Node* n = find(it.key())) html::Document::setChecked(*n, it.value());
}

void PageDocument::trimTypedValues() {
    ensureParsed();
    for (html::Node* input : doc_.elementsByTag(u"input")) {
        const QString type = input->attribute(u"type").toLower();
        // An input with no type or with type "text", in any case, is trimmed; other types are
        // skipped.
        if (!type.isEmpty() && type != QStringLiteral("text")) continue;
        const QString value = html::Document::value(*input);
        const QString trimmed = value.trimmed();
        if (trimmed == value) continue;
        html::Document::setValue(*input, trimmed);
        const QString name = input->attribute(u"name");
        // The view is told only when the name finds this same input; an unnamed input, or a name
        // that resolves to another element first, changes the model alone.
        if (!name.isEmpty() && find(name) == input) view_.valueSet(name, trimmed);
    }
}

}  // namespace tf
