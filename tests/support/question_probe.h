// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the questions of a built page text back: the text of each question and the tag and unit
// word of each of its answer boxes. Tests state what a page asks and expects without copying its
// whole markup for every case.
#pragma once

#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <vector>

namespace tf::testing {

struct Box {
    bool found = false;
    QString tag;
    QString unit;  // the text right behind the box, up to the next markup or box
};

struct Question {
    int number = 0;
    QString text;              // after "第n题：", up to the first answer box
    QMap<QString, Box> boxes;  // by element name
    // The box named stem + this question's number ("answerleft" gives "answerleft3").
    Box box(const char* stem) const { return boxes.value(QString::fromLatin1(stem) + QString::number(number)); }
};

// The questions of a page in page order, read in one pass.
inline std::vector<Question> questions(const QString& page) {
    static const QRegularExpression start(QStringLiteral("第(\\d+)题："));
    static const QRegularExpression boxRe(QStringLiteral("name=(\\w+) type=text size=\\d+ tag=([^ >]*)>([^< ]*)"));
    std::vector<Question> out;
    std::vector<std::pair<qsizetype, qsizetype>> spans;  // where each question's text starts, and its number
    for (auto it = start.globalMatch(page); it.hasNext();) {
        const auto m = it.next();
        spans.emplace_back(m.capturedEnd(), m.captured(1).toInt());
    }
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const qsizetype from = spans[i].first;
        const qsizetype to = i + 1 < spans.size() ? spans[i + 1].first : page.size();
        const QString segment = page.mid(from, to - from);
        Question q;
        q.number = static_cast<int>(spans[i].second);
        q.text = segment.left(segment.indexOf(QStringLiteral(" <input")));
        for (auto it = boxRe.globalMatch(segment); it.hasNext();) {
            const auto m = it.next();
            q.boxes.insert(m.captured(1), Box{true, m.captured(2), m.captured(3)});
        }
        out.push_back(q);
    }
    return out;
}

inline Question question(const QString& page, int n) {
    for (const Question& q : questions(page))
        if (q.number == n) return q;
    return {n, QStringLiteral("<no question %1>").arg(n), {}};
}
inline QString questionText(const QString& page, int n) { return question(page, n).text; }
inline Box box(const QString& page, const char* stem, int n) { return question(page, n).box(stem); }
inline int questionCount(const QString& page) { return static_cast<int>(questions(page).size()); }

}  // namespace tf::testing
