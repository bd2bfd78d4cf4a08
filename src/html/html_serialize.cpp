// SPDX-License-Identifier: GPL-3.0-or-later
// Writes nodes back as HTML text that reads like what the page builders wrote: lower-case
// names, attributes in their order, values unquoted where the parser reads them back the same.
#include "html/element_kinds.h"
#include "html/html_document.h"

#include <QLatin1StringView>

#include <array>

namespace tf::html {

namespace {

constexpr char16_t noBreakSpace = u'\u00a0';

// The parser drops one newline right after these start tags; a text that really starts with a
// newline needs one more written in front of it.
bool dropsLeadingNewline(QStringView tagName) {
    return tagName == u"pre" || tagName == u"textarea" || tagName == u"listing";
}

// Appends `text`, replacing each character that needs it by its entity. Runs of plain text are
// copied in one go: most page text has nothing to escape.
template <typename EntityFor>
void appendEscaped(QString& out, QStringView text, EntityFor entityFor) {
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QLatin1StringView entity = entityFor(text[i].unicode());
        if (entity.isEmpty()) continue;
        out += text.mid(plainFrom, i - plainFrom);
        out += entity;
        plainFrom = i + 1;
    }
    out += text.mid(plainFrom);
}

QLatin1StringView textEntity(char16_t c) {
    switch (c) {
    case u'&': return QLatin1StringView("&amp;");
    case u'<': return QLatin1StringView("&lt;");
    case u'>': return QLatin1StringView("&gt;");
    case noBreakSpace: return QLatin1StringView("&nbsp;");
    default: return {};
    }
}

QLatin1StringView quotedValueEntity(char16_t c) {
    switch (c) {
    case u'&': return QLatin1StringView("&amp;");
    case u'"': return QLatin1StringView("&quot;");
    case noBreakSpace: return QLatin1StringView("&nbsp;");
    default: return {};
    }
}

// A value may go without quotes when the parser reads it back unchanged. Besides the
// characters that end or confuse an unquoted value, '&' is kept out: "&lt" would come back
// as "<". Style declarations are always quoted, as the page builders write them.
bool canWriteUnquoted(QStringView name, QStringView value) {
    if (value.isEmpty() || name == u"style") return false;
    for (QChar c : value) {
        switch (c.unicode()) {
        case u'"':
        case u'\'':
        case u'=':
        case u'<':
        case u'>':
        case u'`':
        case u'&': return false;
        default:
            if (c.isSpace()) return false;
        }
    }
    return true;
}

void writeNode(QString& out, const Node& node, const SerializeOptions& opt, bool rawText);

void writeElement(QString& out, const Node& element, const SerializeOptions& opt) {
    out += u'<';
    out += element.tagName;
    for (const auto& [name, value] : element.attributes) {
        if (!opt.withTagAttributes && name == u"tag") continue;
        out += u' ';
        out += name;
        if (value.isEmpty()) continue;  // a bare name reads back as an empty value
        out += u'=';
        if (canWriteUnquoted(name, value)) {
            out += value;
        } else {
            out += u'"';
            appendEscaped(out, value, quotedValueEntity);
            out += u'"';
        }
    }
    out += u'>';
    if (isVoidElement(element.tagName)) return;

    if (dropsLeadingNewline(element.tagName) && !element.children.empty()) {
        const Node& first = *element.children.front();
        if (first.kind == NodeKind::Text && first.text.startsWith(u'\n')) out += u'\n';
    }
    const bool rawText = isRawTextElement(element.tagName);
    for (const auto& child : element.children) writeNode(out, *child, opt, rawText);
    out += QLatin1StringView("</");
    out += element.tagName;
    out += u'>';
}

void writeNode(QString& out, const Node& node, const SerializeOptions& opt, bool rawText) {
    switch (node.kind) {
    case NodeKind::Element: writeElement(out, node, opt); break;
    case NodeKind::Text:
        if (rawText)
            out += node.text;
        else
            appendEscaped(out, node.text, textEntity);
        break;
    case NodeKind::Comment:
        out += QLatin1StringView("<!--");
        out += node.text;
        out += QLatin1StringView("-->");
        break;
    case NodeKind::Doctype:
        out += QLatin1StringView("<!DOCTYPE ");
        out += node.text;
        out += u'>';
        break;
    }
}

bool parentIsRawText(const Node& node) {
    return node.parent && node.parent->isElement() && isRawTextElement(node.parent->tagName);
}

}  // namespace

bool isVoidElement(QStringView tagName) {
    static constexpr std::array<std::u16string_view, 14> names = {u"area",  u"base",   u"br",    u"col",  u"embed",
                                                                  u"hr",    u"img",    u"input", u"link", u"meta",
                                                                  u"param", u"source", u"track", u"wbr"};
    for (std::u16string_view name : names)
        if (tagName == QStringView(name)) return true;
    return false;
}

// Text in these elements is not markup, so it is written exactly as it is.
bool isRawTextElement(QStringView tagName) {
    static constexpr std::array<std::u16string_view, 7> names = {u"script",  u"style",    u"xmp",      u"iframe",
                                                                 u"noembed", u"noframes", u"plaintext"};
    for (std::u16string_view name : names)
        if (tagName == QStringView(name)) return true;
    return false;
}

QString serializeNodes(const std::vector<std::unique_ptr<Node>>& nodes, const SerializeOptions& opt) {
    QString out;
    if (nodes.empty()) return out;
    const bool rawText = parentIsRawText(*nodes.front());
    for (const auto& node : nodes) writeNode(out, *node, opt, rawText);
    return out;
}

QString serializeNode(const Node& node, const SerializeOptions& opt) {
    QString out;
    writeNode(out, node, opt, parentIsRawText(node));
    return out;
}

}  // namespace tf::html
