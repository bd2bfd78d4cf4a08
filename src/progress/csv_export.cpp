// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/csv_export.h"

#include <QStringList>

namespace tf::progress {
namespace {

QString decimal(double v) { return QString::number(v, 'f', 1); }

// Each line ends in CRLF. The UTF-8 byte order mark lets spreadsheet programs read the Chinese
// headers as UTF-8.
QByteArray csv(const QStringList& header, const std::vector<QStringList>& rows) {
    QString text;
    const auto line = [&text](const QStringList& fields) {
        QStringList out;
        for (const QString& f : fields) out << csvField(f);
        text += out.join(u',') + QStringLiteral("\r\n");
    };
    line(header);
    for (const QStringList& r : rows) line(r);
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace

QString csvField(const QString& text) {
    QString f = text;
    // A leading =, +, - or @ gets an apostrophe so a spreadsheet shows the cell as text instead of
    // evaluating it as a formula: "-3" becomes "'-3".
    if (!f.isEmpty() && QStringView(u"=+-@").contains(f.front())) f.prepend(u'\'');
    // Quoting comes after that and doubles inner quotes: a"b,c becomes "a""b,c".
    if (f.contains(u',') || f.contains(u'"') || f.contains(u'\n') || f.contains(u'\r'))
        f = u'"' + f.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return f;
}

QByteArray factsCsv(const std::vector<FactRow>& rows) {
    std::vector<QStringList> out;
    // The last column is missRate() times 100 with one decimal: 0.125 gives "12.5".
    for (const FactRow& r : rows)
        out.push_back({r.fact, QString::number(r.asked), QString::number(r.missed), decimal(100.0 * r.missRate())});
    return csv({QStringLiteral("题目"), QStringLiteral("做过次数"), QStringLiteral("错误次数"), QStringLiteral("错误率%")},
               out);
}

QByteArray topicsCsv(const std::vector<TopicRow>& rows) {
    std::vector<QStringList> out;
    // Dates are written in ISO 8601 form, and averages with one decimal.
    for (const TopicRow& r : rows)
        out.push_back({r.tab, r.topic, QString::number(r.pages), decimal(r.averageScore), r.last.toString(Qt::ISODate)});
    return csv({QStringLiteral("分类"), QStringLiteral("题目"), QStringLiteral("页数"), QStringLiteral("平均分"),
                QStringLiteral("最近一次")},
               out);
}

}  // namespace tf::progress
