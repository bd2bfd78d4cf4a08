// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/opened_page.h"

#include "html/html_document.h"
#include "platform/gbk.h"

#include <QRegularExpression>
#include <QUrl>

namespace tf::page {
namespace {

bool isRelativeAddress(const QString& a) {
    // Fragments ("#top"), root paths and backslash-rooted paths count as not relative.
    if (a.isEmpty() || a.startsWith(u'#') || a.startsWith(u'/') || a.startsWith(u'\\')) return false;
    // "http:", "mailto:", "data:", "javascript:" …: a scheme before any slash.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return !scheme.match(a).hasMatch();
}

// Only src and href attributes are rewritten, on every element of the subtree. For local pages the
// address is placed in the target's folder: target "pages/a.htm" and "img\b.png" give
// "pages/img/b.png", and a target with no slash leaves only the slashes changed.
void rebase(html::Node& node, const QString& target, bool web) {
    for (auto& [name, value] : node.attributes) {
        if ((name != QStringLiteral("src") && name != QStringLiteral("href")) || !isRelativeAddress(value)) continue;
        if (web) {
            // QUrl resolution also handles "../" steps against the page's web address.
            value = QUrl(target).resolved(QUrl(value)).toString();
        } else {
            QString normalised = value;
            normalised.replace(u'\\', u'/');
            const qsizetype slash = target.lastIndexOf(u'/');
            value = (slash < 0 ? QString() : target.left(slash + 1)) + normalised;
        }
    }
    for (auto& child : node.children) rebase(*child, target, web);
}

}  // namespace

QString decodePageText(const QByteArray& bytes) {
    static const QRegularExpression utf8(QStringLiteral("charset\\s*=\\s*[\"']?utf-?8"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Only the first 1024 bytes are searched, read as Latin-1, which is enough to find an ASCII
    // charset declaration.
    const QString head = QString::fromLatin1(bytes.left(1024));
    if (bytes.startsWith("\xEF\xBB\xBF") || utf8.match(head).hasMatch()) return QString::fromUtf8(bytes);
    return gbk::decode(bytes);
}

bool isWebAddress(const QString& target) {
    return target.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
           target.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
}

bool isSafeRelativePath(const QString& target) {
    // A colon anywhere is refused, which covers drive letters and schemes.
    if (target.isEmpty() || target.startsWith(u'/') || target.startsWith(u'\\') || target.contains(u':')) return false;
    QString t = target;
    t.replace(u'\\', u'/');
    // Only a whole ".." step is refused; "a..b" is allowed.
    for (const QString& step : t.split(u'/'))
        if (step == QStringLiteral("..")) return false;
    return true;
}

QString openedPageBody(const QString& pageText, const QString& target) {
    html::Document doc;
    doc.load(pageText);
    const bool web = isWebAddress(target);
    QString styles;
    // Only <style> elements directly under head are kept, in document order.
    if (doc.head())
        for (const auto& child : doc.head()->children)
            if (child->isElement() && child->tagName == QStringLiteral("style")) styles += html::serializeNode(*child);
    // A page without a body yields its styles alone.
    if (!doc.body()) return styles;
    rebase(*doc.body(), target, web);
    return styles + doc.bodyInnerHtml();
}

}  // namespace tf::page
