// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/server_pages.h"

#include "server/upload_fields.h"

#include <QUrl>

namespace tf::server {
namespace {

const char* const kStyle =
    "body{font-family:\"Noto Sans CJK SC\",\"Microsoft YaHei\",sans-serif;font-size:17px;margin:18px;color:#222}"
    "h1{font-size:24px;color:#2a6b2a}table{border-collapse:collapse;margin:10px 0}"
    "td,th{border:1px solid #bbb;padding:4px 10px;text-align:left}th{background:#eef5ee}"
    ".note{color:#555}.pages a,.pages b{margin-right:8px}form{margin:10px 0}";

QString encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

QString options(const QStringList& list, const QString& chosen, const QString& allLabel) {
    QString html = QStringLiteral("<option value=\"\">") + allLabel + QStringLiteral("</option>");
    for (const QString& item : list) {
        html += QStringLiteral("<option value=\"") + escapeHtml(item) + u'"' +
                (item == chosen ? QStringLiteral(" selected") : QString()) + u'>' + escapeHtml(item) +
                QStringLiteral("</option>");
    }
    return html;
}

QString pageLinks(const RankingView& v) {
    if (v.pageCount <= 1) return {};
    QString html = QStringLiteral("<p class=pages>第%1页，共%2页：").arg(v.page).arg(v.pageCount);
    if (v.page > 1)
        html += QStringLiteral("<a href=\"") + escapeHtml(rankingAddress(v.filter, v.page - 1)) +
                QStringLiteral("\">上一页</a>");
    if (v.page < v.pageCount)
        html += QStringLiteral("<a href=\"") + escapeHtml(rankingAddress(v.filter, v.page + 1)) +
                QStringLiteral("\">下一页</a>");
    return html + QStringLiteral("</p>");
}

}  // namespace

QString escapeHtml(const QString& text) { return text.toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;")); }

QByteArray htmlPage(const QString& title, const QString& body) {
    return (QStringLiteral("<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>") +
            escapeHtml(title) + QStringLiteral("</title><style>") + QString::fromLatin1(kStyle) +
            QStringLiteral("</style></head><body>") + body + QStringLiteral("</body></html>\n"))
        .toUtf8();
}

QString rankingAddress(const RankingFilter& f, int page) {
    QString address = QStringLiteral("/qorvuall.asp");
    QStringList parts;
    if (!f.topic.isEmpty()) parts << QStringLiteral("topic=") + encoded(f.topic);
    if (!f.grade.isEmpty()) parts << QStringLiteral("grade=") + encoded(f.grade);
    if (!f.province.isEmpty()) parts << QStringLiteral("location=") + encoded(f.province);
    if (page > 1) parts << QStringLiteral("page=%1").arg(page);
    if (!parts.isEmpty()) address += u'?' + parts.join(u'&');
    return address;
}

QByteArray uploadAnswerPage(const UploadRecord& r, int rank, int results) {
    const QString body =
        QStringLiteral("<h1>成绩已经记下了！</h1><p>") + escapeHtml(r.name) + QStringLiteral("，你在“") +
        escapeHtml(r.topic) + QStringLiteral("”用了%1秒，现在排第<b>%2</b>名（这个题目一共%3个成绩）。</p>")
                                  .arg(r.seconds)
                                  .arg(rank)
                                  .arg(results) +
        QStringLiteral("<p><a href=\"") + escapeHtml(rankingAddress({r.topic, {}, {}}, 1)) +
        QStringLiteral("\">看看这个题目的排行榜</a></p>");
    return htmlPage(QStringLiteral("成绩已记下"), body);
}

QByteArray errorPage(int status, const QString& message) {
    return htmlPage(QStringLiteral("出错了"), QStringLiteral("<h1>出错了（%1）</h1><p>").arg(status) +
                                                escapeHtml(message) +
                                                QStringLiteral("</p><p class=note><a href=\"/qorvuall.asp\">回到排行榜</a></p>"));
}

QByteArray rankingPage(const RankingView& v) {
    QString body = QStringLiteral("<h1>速度排行榜</h1>");
    if (v.filter.topic.isEmpty()) {
        if (v.topics.isEmpty()) {
            body += QStringLiteral("<p>还没有人上传成绩。得了100分就可以上传，看看你是第几名！</p>");
        } else {
            body += QStringLiteral("<p>点一个题目，看谁做得最快。</p><table><tr><th>题目</th><th>最快用时</th><th>成绩数</th></tr>");
            for (const TopicSummary& t : v.topics) {
                body += QStringLiteral("<tr><td><a href=\"") + escapeHtml(rankingAddress({t.topic, {}, {}}, 1)) +
                        QStringLiteral("\">") + escapeHtml(t.topic) +
                        QStringLiteral("</a></td><td>%1秒</td><td>%2</td></tr>").arg(t.bestSeconds).arg(t.results);
            }
            body += QStringLiteral("</table>");
        }
        body += pageLinks(v);
        return htmlPage(QStringLiteral("速度排行榜"), body);
    }
    body += QStringLiteral("<h2>") + escapeHtml(v.filter.topic) +
            QStringLiteral("</h2><form method=get action=\"/qorvuall.asp\"><input type=hidden name=topic value=\"") +
            escapeHtml(v.filter.topic) + QStringLiteral("\">年级：<select name=grade>") +
            options(knownGrades(), v.filter.grade, QStringLiteral("全部年级")) +
            QStringLiteral("</select> 地区：<select name=location>") +
            options(knownProvinces(), v.filter.province, QStringLiteral("全部地区")) +
            QStringLiteral("</select> <input type=submit value=\"筛选\"></form>");
    if (v.rows.isEmpty()) {
        body += QStringLiteral("<p>这里还没有成绩。</p>");
    } else {
        body += QStringLiteral("<p class=note>共%1个成绩，用时越短排名越靠前。</p><table><tr><th>名次</th><th>姓名</th>"
                               "<th>年级</th><th>地区</th><th>性别</th><th>用时</th><th>日期</th></tr>")
                    .arg(v.results);
        for (const RankedResult& row : v.rows) {
            const UploadRecord& r = row.record;
            QString sex = r.sex;
            sex.remove(u'[').remove(u']');
            body += QStringLiteral("<tr><td>%1</td><td>").arg(row.rank) + escapeHtml(r.name) + QStringLiteral("</td><td>") +
                    escapeHtml(r.grade) + QStringLiteral("</td><td>") + escapeHtml(r.province) +
                    QStringLiteral("</td><td>") + escapeHtml(sex) + QStringLiteral("</td><td>%1秒</td><td>").arg(r.seconds) +
                    escapeHtml(r.date) + QStringLiteral("</td></tr>");
        }
        body += QStringLiteral("</table>");
    }
    body += pageLinks(v) + QStringLiteral("<p><a href=\"/qorvuall.asp\">所有题目</a></p>");
    return htmlPage(v.filter.topic + QStringLiteral(" 排行榜"), body);
}

}  // namespace tf::server
