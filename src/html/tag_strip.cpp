// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/tag_strip.h"

namespace tf::html {
namespace {

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

}  // namespace

// Each character outside a tag is copied as it is, so the result is never longer than the input.
// For example, `<p tag="x" id=a>` becomes `<p id=a>`: the space and `tag="x"` are dropped
// together, and ` id=a` and `>` are copied.
std::optional<QString> stripTagAttributes(const QString& html) {
    QString out;
    out.reserve(html.size());
    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = html[i];
        if (c != u'<') {
            out += c;
            ++i;
            continue;
        }
        if (html.mid(i, 4) == QStringLiteral("<!--")) {
            // A comment is copied whole, because markup inside it is not parsed; a comment that
            // never closes gives nullopt.
            const qsizetype end = html.indexOf(QStringLiteral("-->"), i + 4);
            if (end < 0) return std::nullopt;
            out += QStringView(html).mid(i, end + 3 - i);
            i = end + 3;
            continue;
        }
        const bool closing = i + 1 < n && html[i + 1] == u'/';
        const qsizetype nameStart = i + (closing ? 2 : 1);
        if (nameStart >= n || !isAsciiLetter(html[nameStart])) {  // "<9" is text, as in a browser
            out += c;
            ++i;
            continue;
        }
        qsizetype j = nameStart;
        while (j < n && !isSpace(html[j]) && html[j] != u'>' && html[j] != u'/') ++j;
        const QString name = html.mid(nameStart, j - nameStart).toLower();
        // The text inside these elements is not markup and cannot be scanned as tags, so the scan
        // gives up on them.
        if (name == QStringLiteral("script") || name == QStringLiteral("style") || name == QStringLiteral("textarea") ||
            name == QStringLiteral("title") || name == QStringLiteral("xmp") || name == QStringLiteral("plaintext"))
            return std::nullopt;
        // Copies `<` or `</` and the tag name, keeping its original case; only the comparisons use
        // the lowercased name.
        out += QStringView(html).mid(i, j - i);
        // Attributes up to the end of the tag.
        for (;;) {
            // spaceStart keeps the blanks before each attribute, so a dropped attribute takes its
            // leading blanks with it and leaves no double space.
            const qsizetype spaceStart = j;
            while (j < n && isSpace(html[j])) ++j;
            // A tag that runs to the end of the text gives nullopt.
            if (j >= n) return std::nullopt;
            if (html[j] == u'>') {
                out += QStringView(html).mid(spaceStart, j + 1 - spaceStart);
                i = j + 1;
                break;
            }
            // A slash, as in `<br/>`, is copied and the scan goes on to the `>`.
            if (html[j] == u'/') {
                out += QStringView(html).mid(spaceStart, j + 1 - spaceStart);
                ++j;
                continue;
            }
            const qsizetype attrStart = j;
            while (j < n && !isSpace(html[j]) && html[j] != u'=' && html[j] != u'>' && html[j] != u'/') ++j;
            // The name is lowercased, so `TAG` and `Tag` are dropped as well.
            const QString attr = html.mid(attrStart, j - attrStart).toLower();
            qsizetype k = j;
            while (k < n && isSpace(html[k])) ++k;
            // An attribute without `=` ends at its name, and k is not kept, so the blanks after it
            // belong to the next attribute.
            if (k < n && html[k] == u'=') {
                ++k;
                while (k < n && isSpace(html[k])) ++k;
                if (k >= n) return std::nullopt;
                if (html[k] == u'"' || html[k] == u'\'') {
                    // The value closes at the same quote character it opened with, so a `>` inside
                    // it does not end the tag.
                    const qsizetype close = html.indexOf(html[k], k + 1);
                    if (close < 0) return std::nullopt;
                    j = close + 1;
                } else {
                    while (k < n && !isSpace(html[k]) && html[k] != u'>') ++k;
                    j = k;
                }
            }
            // Duplicate attributes keep the first in a browser; a page never writes them.
            if (attr != QStringLiteral("tag")) out += QStringView(html).mid(spaceStart, j - spaceStart);
        }
    }
    return out;
}

}  // namespace tf::html
