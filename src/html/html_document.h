// SPDX-License-Identifier: GPL-3.0-or-later
// The shown page as a small mutable HTML tree. gumbo parses; we own the nodes.
#pragma once

#include <QString>
#include <QStringView>
#include <memory>
#include <utility>
#include <vector>

namespace tf::html {

enum class NodeKind { Element, Text, Comment, Doctype };

class Node {
public:
    NodeKind kind = NodeKind::Element;
    QString tagName;                                      // lower case, elements only
    QString text;                                         // text and comment content (decoded, e.g. &nbsp; is U+00A0)
    std::vector<std::pair<QString, QString>> attributes;  // names lower case, in source order
    std::vector<std::unique_ptr<Node>> children;
    Node* parent = nullptr;

    bool isElement() const { return kind == NodeKind::Element; }
    // Attribute access; a missing attribute reads as empty text.
    bool hasAttribute(QStringView name) const;
    QString attribute(QStringView name) const;
    void setAttribute(const QString& name, const QString& value);  // appends when new
    void removeAttribute(QStringView name);
};

struct SerializeOptions {
    // The web view never sees expected answers: rendering for it drops `tag` attributes.
    bool withTagAttributes = true;
};

// Parses an HTML fragment (body content) into nodes. Never fails: HTML5 error recovery.
std::vector<std::unique_ptr<Node>> parseFragment(const QString& html);
QString serializeNodes(const std::vector<std::unique_ptr<Node>>& nodes, const SerializeOptions& opt = {});
QString serializeNode(const Node& node, const SerializeOptions& opt = {});

class Document {
public:
    Document();  // an empty document: <html><head></head><body></body></html>
    // Replaces the whole document by a parsed one (a page document such as help.htm).
    void load(const QString& html);

    Node* body() const { return body_; }
    Node* head() const { return head_; }

    QString bodyInnerHtml(const SerializeOptions& opt = {}) const;
    void setBodyInnerHtml(const QString& html);
    QString serialize(const SerializeOptions& opt = {}) const;  // whole document

    // First element in document order whose name attribute equals `name`; nullptr when none.
    Node* findByName(QStringView name) const;
    std::vector<Node*> elementsByTag(QStringView tagName) const;

    static QString innerHtml(const Node& element, const SerializeOptions& opt = {});
    static QString outerHtml(const Node& element, const SerializeOptions& opt = {});
    static QString innerText(const Node& element);
    static void setInnerHtml(Node& element, const QString& html);
    // Inserts directly after `element`'s end; a later insert lands between the element and an
    // earlier one. Text is kept as text: "<b>" stays three visible characters.
    static void insertTextAfter(Node& element, const QString& text);
    static void insertHtmlAfter(Node& element, const QString& html);

    // An input's value is its `value` attribute: the shell copies typed text into it, so a
    // record written from the model shows what the child typed.
    static QString value(const Node& element) { return element.attribute(u"value"); }
    static void setValue(Node& element, const QString& v) { element.setAttribute(QStringLiteral("value"), v); }
    static bool checked(const Node& element) { return element.hasAttribute(u"checked"); }
    static void setChecked(Node& element, bool on);

private:
    // What sits at the top of the document, in order: the doctype, any comment outside <html>,
    // and the html element itself (the only top-level element).
    std::vector<std::unique_ptr<Node>> topLevel_;
    Node* head_ = nullptr;
    Node* body_ = nullptr;
};

}  // namespace tf::html
