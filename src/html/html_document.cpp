// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing with gumbo into our own nodes, and the document operations the page logic uses.
#include "html/html_document.h"
#include "html/element_kinds.h"

#include <gumbo.h>

#include <QByteArray>
#include <QLatin1StringView>

#include <iterator>

namespace tf::html {

namespace {

// The node gets no parent here; each caller sets it once the node has a place in the tree.
std::unique_ptr<Node> makeText(const QString& text) {
    auto node = std::make_unique<Node>();
    node->kind = NodeKind::Text;
    node->text = text;
    return node;
}

// The kind is left at its default, Element.
std::unique_ptr<Node> makeElement(const QString& tagName) {
    auto node = std::make_unique<Node>();
    node->tagName = tagName;
    return node;
}

// gumbo gives lengths as size_t while QString takes qsizetype.
QString fromUtf8(const char* data, size_t length) { return QString::fromUtf8(data, static_cast<qsizetype>(length)); }

// Known tags take gumbo's normalized name; either way the name is lower-cased, so later
// comparisons against lower-case literals match.
QString elementName(const GumboElement& element) {
    if (element.tag != GUMBO_TAG_UNKNOWN) return QString::fromLatin1(gumbo_normalized_tagname(element.tag)).toLower();
    // gumbo knows only the standard tags; any other name is read back from the source text.
    GumboStringPiece original = element.original_tag;
    // The piece is narrowed in place from the raw tag text down to the bare name.
    gumbo_tag_from_original_text(&original);
    return fromUtf8(original.data, original.length).toLower();
}

// Declared ahead because appendChildren and appendConverted call each other to walk the tree.
void appendConverted(const GumboNode& source, Node& parent);

void appendChildren(const GumboVector& children, Node& parent) {
    for (unsigned i = 0; i < children.length; ++i)
        appendConverted(*static_cast<const GumboNode*>(children.data[i]), parent);
}

// Converts one gumbo node and appends it to parent; the document node and nameless elements add no
// node of their own, only their children.
void appendConverted(const GumboNode& source, Node& parent) {
    std::unique_ptr<Node> node;
    switch (source.type) {
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE: {
        const GumboElement& element = source.v.element;
        const QString name = elementName(element);
        // Its children are hoisted into parent so their content survives.
        if (name.isEmpty()) {
            // A nameless element cannot be written back; keep what it holds.
            appendChildren(element.children, parent);
            return;
        }
        node = makeElement(name);
        node->attributes.reserve(element.attributes.length);
        // Names are lower-cased and values kept as given, in source order, so the serializer
        // writes them back in the same order.
        for (unsigned i = 0; i < element.attributes.length; ++i) {
            const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
            node->attributes.emplace_back(QString::fromUtf8(attribute->name).toLower(),
                                          QString::fromUtf8(attribute->value));
        }
        appendChildren(element.children, *node);
        break;
    }
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_CDATA:
    // Whitespace nodes are kept as text so the spacing between elements survives a round trip.
    case GUMBO_NODE_WHITESPACE: node = makeText(QString::fromUtf8(source.v.text.text)); break;
    // A comment shares the text field with text nodes and differs only in kind.
    case GUMBO_NODE_COMMENT:
        node = makeText(QString::fromUtf8(source.v.text.text));
        node->kind = NodeKind::Comment;
        break;
    case GUMBO_NODE_DOCUMENT: appendChildren(source.v.document.children, parent); return;
    }
    // The parent pointer is set before ownership moves into the children vector.
    node->parent = &parent;
    parent.children.push_back(std::move(node));
}

// Owns one gumbo parse; the UTF-8 buffer has to outlive the tree, which points into it.
class GumboParse {
public:
    // utf8_ is declared before output_, so the buffer exists before gumbo parses from a pointer
    // into it.
    explicit GumboParse(const QString& html)
        : utf8_(html.toUtf8()),
          output_(
              gumbo_parse_with_options(&kGumboDefaultOptions, utf8_.constData(), static_cast<size_t>(utf8_.size()))) {}
    // Members are destroyed after this body runs, so the tree is freed while its buffer still
    // exists.
    ~GumboParse() { gumbo_destroy_output(&kGumboDefaultOptions, output_); }
    // Copying would make two objects destroy the same output.
    GumboParse(const GumboParse&) = delete;
    GumboParse& operator=(const GumboParse&) = delete;

    const GumboOutput& output() const { return *output_; }

private:
    QByteArray utf8_;
    GumboOutput* output_;
};

// Looks only at direct children and returns the first match; parent must be an element node, since
// its element children are read.
const GumboNode* childElement(const GumboNode& parent, GumboTag tag) {
    const GumboVector& children = parent.v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const auto* child = static_cast<const GumboNode*>(children.data[i]);
        if (child->type == GUMBO_NODE_ELEMENT && child->v.element.tag == tag) return child;
    }
    return nullptr;
}

// Name "html" with public "P" and system "S" gives html PUBLIC "P" "S"; with only "S" it gives
// html SYSTEM "S"; with neither, just the name.
QString doctypeText(const GumboDocument& document) {
    // Public and system identifiers decide between quirks and standards mode, so they are kept.
    QString text = QString::fromUtf8(document.name);
    const QString publicId = QString::fromUtf8(document.public_identifier);
    const QString systemId = QString::fromUtf8(document.system_identifier);
    if (!publicId.isEmpty()) {
        text += QLatin1StringView(" PUBLIC \"") + publicId + u'"';
        if (!systemId.isEmpty()) text += QLatin1StringView(" \"") + systemId + u'"';
    } else if (!systemId.isEmpty()) {
        text += QLatin1StringView(" SYSTEM \"") + systemId + u'"';
    }
    return text;
}

// Direct children only; load uses it to find html under the top level, then head and body under
// html.
Node* findElement(const Node& node, QStringView tagName) {
    for (const auto& child : node.children)
        if (child->isElement() && child->tagName == tagName) return child.get();
    return nullptr;
}

// An element without a name attribute is not named "": the attribute has to be there.
bool hasName(const Node& element, QStringView name) {
    // The first attribute called name decides; keys are already lower case, so an exact comparison
    // is enough.
    for (const auto& [key, value] : element.attributes)
        if (key == u"name") return value == name;
    return false;
}

// Depth-first: a child is tested before its descendants, then its later siblings, which gives the
// first match in document order.
Node* findNamed(const Node& node, QStringView name) {
    for (const auto& child : node.children) {
        if (!child->isElement()) continue;
        if (hasName(*child, name)) return child.get();
        if (Node* found = findNamed(*child, name)) return found;
    }
    return nullptr;
}

// Pre-order, so matches are appended in document order; tagName has to be lower case because the
// comparison is exact.
void collectByTag(const Node& node, QStringView tagName, std::vector<Node*>& found) {
    for (const auto& child : node.children) {
        if (!child->isElement()) continue;
        if (child->tagName == tagName) found.push_back(child.get());
        collectByTag(*child, tagName, found);
    }
}

// Comments and doctypes add nothing, br adds a newline, and script and style content is left out.
void appendText(const Node& node, QString& out) {
    for (const auto& child : node.children) {
        if (child->kind == NodeKind::Text) {
            out += child->text;
        } else if (child->isElement()) {
            if (child->tagName == u"br")
                out += u'\n';
            else if (child->tagName != u"script" && child->tagName != u"style")  // not shown
                appendText(*child, out);
        }
    }
}

// A detached element, an element not found among its parent's children, or an empty list leaves
// the tree unchanged and drops the nodes.
void insertAfter(Node& element, std::vector<std::unique_ptr<Node>> nodes) {
    Node* parent = element.parent;
    if (!parent || nodes.empty()) return;
    auto& siblings = parent->children;
    auto at = siblings.begin();
    while (at != siblings.end() && at->get() != &element) ++at;
    if (at == siblings.end()) return;
    for (auto& node : nodes) node->parent = parent;
    // The new nodes go right after the element, ahead of anything already inserted there.
    siblings.insert(std::next(at), std::make_move_iterator(nodes.begin()), std::make_move_iterator(nodes.end()));
}

}  // namespace

// ---- Node ------------------------------------------------------------------------------------

bool Node::hasAttribute(QStringView name) const {
    // Names are compared without case, so "VALUE" finds the stored "value".
    for (const auto& attribute : attributes)
        if (attribute.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString Node::attribute(QStringView name) const {
    for (const auto& attribute : attributes)
        if (attribute.first.compare(name, Qt::CaseInsensitive) == 0) return attribute.second;
    return {};
}

// An existing attribute is updated where it stands, keeping its position; a new one is appended
// with a lower-case name.
void Node::setAttribute(const QString& name, const QString& value) {
    for (auto& attribute : attributes) {
        if (attribute.first.compare(name, Qt::CaseInsensitive) == 0) {
            attribute.second = value;
            return;
        }
    }
    attributes.emplace_back(name.toLower(), value);
}

// Every attribute matching without case is removed, not only the first.
void Node::removeAttribute(QStringView name) {
    std::erase_if(attributes,
                  [name](const auto& attribute) { return attribute.first.compare(name, Qt::CaseInsensitive) == 0; });
}

// ---- parsing ---------------------------------------------------------------------------------

std::vector<std::unique_ptr<Node>> parseFragment(const QString& html) {
    // This gumbo has no fragment entry point: parse the fragment as the body of a document and
    // take the body's children. Body context is what the page area is, so the tree matches the
    // one the web view builds from the same text.
    const GumboParse parse(QLatin1StringView("<html><head></head><body>") + html + QLatin1StringView("</body></html>"));
    // The holder is only a temporary parent; if gumbo produced no body, the result is empty.
    Node holder;
    if (const GumboNode* body = childElement(*parse.output().root, GUMBO_TAG_BODY))
        appendChildren(body->v.element.children, holder);
    // The holder dies on return, so the parent pointers into it are cleared; callers set the real
    // parent.
    for (auto& node : holder.children) node->parent = nullptr;
    return std::move(holder.children);
}

// ---- Document --------------------------------------------------------------------------------

Document::Document() { load(QString()); }

// The tree is built in a local top and moved in at the end, so the doctype, when present, stays
// first among the top-level nodes.
void Document::load(const QString& html) {
    const GumboParse parse(html);
    const GumboOutput& output = parse.output();

    Node top;
    const GumboDocument& document = output.document->v.document;
    if (document.has_doctype) {
        auto doctype = makeText(doctypeText(document));
        doctype->kind = NodeKind::Doctype;
        top.children.push_back(std::move(doctype));
    }
    appendChildren(document.children, top);

    Node* root = findElement(top, u"html");
    // After this, root is never null, so the head and body lookups below always have an element to
    // search.
    if (!root) {  // gumbo always builds <html>; stay whole even if it did not
        top.children.push_back(makeElement(QStringLiteral("html")));
        root = top.children.back().get();
    }
    head_ = findElement(*root, u"head");
    // A missing head goes in at the front of html so it comes before any body.
    if (!head_) {
        auto head = makeElement(QStringLiteral("head"));
        head->parent = root;
        root->children.insert(root->children.begin(), std::move(head));
        head_ = root->children.front().get();
    }
    body_ = findElement(*root, u"body");
    // After this, body_ is never null, which bodyInnerHtml and setBodyInnerHtml depend on.
    if (!body_) {  // a frameset page has none; the page logic always writes into a body
        auto body = makeElement(QStringLiteral("body"));
        body->parent = root;
        root->children.push_back(std::move(body));
        body_ = root->children.back().get();
    }
    // Top-level nodes have no parent node; replacing topLevel_ frees the previous tree, and head_
    // and body_ already point into the new one.
    for (auto& node : top.children) node->parent = nullptr;
    topLevel_ = std::move(top.children);
}

// The constructor loads an empty text, so body_ is set even on a fresh document.
QString Document::bodyInnerHtml(const SerializeOptions& opt) const { return serializeNodes(body_->children, opt); }

void Document::setBodyInnerHtml(const QString& html) { setInnerHtml(*body_, html); }

QString Document::serialize(const SerializeOptions& opt) const { return serializeNodes(topLevel_, opt); }

// Top-level elements are tested themselves and then searched below, in document order.
Node* Document::findByName(QStringView name) const {
    for (const auto& node : topLevel_) {
        if (!node->isElement()) continue;
        if (hasName(*node, name)) return node.get();
        if (Node* found = findNamed(*node, name)) return found;
    }
    return nullptr;
}

// The wanted name is lower-cased once, so "BR" finds br elements, whose names are stored in lower
// case.
std::vector<Node*> Document::elementsByTag(QStringView tagName) const {
    const QString wanted = tagName.toString().toLower();
    std::vector<Node*> found;
    for (const auto& node : topLevel_) {
        if (!node->isElement()) continue;
        if (node->tagName == wanted) found.push_back(node.get());
        collectByTag(*node, wanted, found);
    }
    return found;
}

// Static: only the given element is used, not the document's state.
QString Document::innerHtml(const Node& element, const SerializeOptions& opt) {
    return serializeNodes(element.children, opt);
}

QString Document::outerHtml(const Node& element, const SerializeOptions& opt) { return serializeNode(element, opt); }

// Gathers text through appendText, so br becomes a newline and script and style content is left
// out.
QString Document::innerText(const Node& element) {
    QString out;
    appendText(element, out);
    return out;
}

// The old children are destroyed when replaced, so any Node pointer into them no longer holds.
void Document::setInnerHtml(Node& element, const QString& html) {
    std::vector<std::unique_ptr<Node>> nodes;
    if (isRawTextElement(element.tagName)) {
        // A style sheet or script is text, not markup: parsing it would decode entities in it.
        if (!html.isEmpty()) nodes.push_back(makeText(html));
    } else {
        // Empty html gives no nodes, which leaves the element empty.
        nodes = parseFragment(html);
    }
    for (auto& node : nodes) node->parent = &element;
    element.children = std::move(nodes);
}

// An empty text inserts nothing and adds no empty text node.
void Document::insertTextAfter(Node& element, const QString& text) {
    if (text.isEmpty()) return;
    std::vector<std::unique_ptr<Node>> nodes;
    nodes.push_back(makeText(text));
    // The text becomes one text node that is never parsed, so markup in it is not read.
    insertAfter(element, std::move(nodes));
}

// The html is parsed as body content; when parsing gives no nodes, nothing is inserted.
void Document::insertHtmlAfter(Node& element, const QString& html) { insertAfter(element, parseFragment(html)); }

// Checked is written as a bare attribute with an empty value, which the serializer writes as the
// name alone.
void Document::setChecked(Node& element, bool on) {
    if (on)
        element.setAttribute(QStringLiteral("checked"), QString());
    else
        element.removeAttribute(u"checked");
}

}  // namespace tf::html
