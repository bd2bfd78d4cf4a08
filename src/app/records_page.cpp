// SPDX-License-Identifier: GPL-3.0-or-later
// The records page: the medal table and one pair of links per practice record; a click on a
// link shows the record or deletes it.
#include "app/records_page.h"

#include "app/form1.h"
#include "html/html_document.h"
#include "platform/gbk.h"

#include <QUrl>

namespace tf {
namespace {

const QString kRecordsHeading =
    QStringLiteral("<br><b>下面是学生做题的记录，点击链接可以看到具体错误情况！<br><br></b>");
const QString kDeleteCaption = QStringLiteral("删除");
const QString kRecordMissing = QStringLiteral("这个记录文件已经不在了，下面是现在的记录。<br>");
const QString kDeleteFailed = QStringLiteral("这个记录没有删除成功，请检查程序文件夹里的history文件夹是否可以修改。");

// Record names are written unquoted, as the program always wrote them; a name a parser would
// read differently (a blank in a caption of a list file) is quoted.
QString hrefValue(const QString& name) {
    for (QChar c : name) {
        if (c.isSpace() || QStringView(u"\"'=<>`&").contains(c)) {
            QString quoted = name;
            quoted.replace(u'&', QStringLiteral("&amp;")).replace(u'"', QStringLiteral("&quot;"));
            return u'"' + quoted + u'"';
        }
    }
    return name;
}

QString escapedText(QString text) {
    return text.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
}

bool isRecordFile(const QString& name) { return name.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive); }

QString recordsPageHtml(const Form1& f, Heading heading) {
    QString html = medalSummary(f.platform.settings, f.medalCount, heading) +
                   QStringLiteral("<br><input type=button name=") + kProgressButton + QStringLiteral(" value=") +
                   kProgressButtonCaption + u'>' + kRecordsHeading;
    // Only ".htm" files are records: a temporary file left by an interrupted write would
    // otherwise get links that show or delete the record it was meant to replace.
    for (const QString& name : f.platform.folder.list(kHistoryFolder)) {
        if (!isRecordFile(name)) continue;
        const QString href = hrefValue(name);
        html += QStringLiteral("<a href=") + href + u'>' + escapedText(recordLabel(name)) +
                QStringLiteral("</a>&nbsp;&nbsp;&nbsp;<a href=") + href + u'>' + kDeleteCaption +
                QStringLiteral("</a> <br>");
    }
    return html;
}

// The record a link points at: from its address, the text after the last "/" or "\" through the
// first ".htm". Never a path: the name cannot leave the history folder.
QString recordNameFromLink(const QString& outerHtml) {
    QString address = outerHtml;
    for (const auto& node : html::parseFragment(outerHtml)) {
        if (node->isElement() && node->hasAttribute(u"href")) {
            address = node->attribute(u"href");
            break;
        }
    }
    if (address.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive))
        address = QUrl::fromPercentEncoding(address.toUtf8());
    const qsizetype p = address.indexOf(QStringLiteral(".htm"));
    if (p < 0) return {};
    const qsizetype slash = p > 0 ? address.lastIndexOf(u'/', p - 1) : -1;
    const qsizetype backslash = p > 0 ? address.lastIndexOf(u'\\', p - 1) : -1;
    const qsizetype s = std::max(slash, backslash);
    return address.mid(s + 1, p + 4 - (s + 1));
}

}  // namespace

QString recordLabel(const QString& fileName) {
    QString name = fileName;
    name.remove(QStringLiteral(".htm"));
    const qsizetype cut = name.lastIndexOf(QStringLiteral("__"));
    if (cut < 0) return name;
    return name.left(cut) + QStringLiteral("分");
}

void showRecordsPage(Form1& f, Heading heading) {
    // The clock panel or a lesson may be in front: the records page must be seen.
    f.platform.page.bringToFront(PageArea::Browser1);
    f.writeBody(recordsPageHtml(f, heading));
    f.pageState.bodyBindPending = true;
}

void bd_onmouseup(Form1& f, const ActiveElement& active) {
    if (!f.pageState.bodyBindPending) return;
    if (active.tagName.toLower() != QStringLiteral("a")) return;
    const QString name = recordNameFromLink(active.outerHtml);
    if (name.isEmpty()) return;
    const QString path = kHistoryFolder + u'/' + name;

    if (active.innerText != kDeleteCaption) {
        const auto bytes = f.platform.folder.read(path);
        if (!bytes) {
            // Deleted meanwhile (or by hand): the list is all there is to show.
            f.writeBody(kRecordMissing + recordsPageHtml(f, Heading::Plain));
            return;
        }
        f.pageState.bodyBindPending = false;
        f.writeBody(gbk::decode(*bytes));
        return;
    }
    // Deleting asks nothing: the parent has just clicked "删除" beside the record.
    if (!f.platform.folder.remove(path) && f.platform.folder.exists(path)) f.platform.prompts.message(kDeleteFailed);
    f.writeBody(recordsPageHtml(f, Heading::Bold));
}

}  // namespace tf
