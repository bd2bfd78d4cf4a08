// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/record_summary.h"

#include "platform/gbk.h"

#include <QRegularExpression>

namespace tf::progress {
namespace {

const QString kFinishedAt = QStringLiteral("题目最后完成时间：");

// The random part at the end is two numbers of up to three digits run together.
const QRegularExpression kNamePattern(QStringLiteral("^(\\d{1,2})月(\\d{1,2})日__(.+)__(\\d{1,3})__(\\d{1,6})\\.htm$"),
                                      QRegularExpression::CaseInsensitiveOption);
// The date as this program writes it ("2026/3/5"); older editions wrote it with "-" or ".".
const QRegularExpression kFinishedPattern(
    QStringLiteral("题目最后完成时间：\\s*(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?"));
const QRegularExpression kQuestionPrefix(QStringLiteral("第\\d+题："));
const QRegularExpression kThinkingTime(QStringLiteral("用时(\\d+)秒"));
const QRegularExpression kFactPattern(QStringLiteral("^(\\d{1,3})([+\\-×÷])(\\d{1,3})=?$"));

// Only the small facts a child learns by heart: a whole-number drill of a larger range would
// fill the table with problems that are each asked once.
bool isBasicFact(int a, QChar op, int b) {
    switch (op.unicode()) {
    case u'+': return a + b <= 20;
    case u'-': return a <= 20 && b <= a;
    case u'×': return a <= 10 && b <= 10;
    case u'÷': return b >= 1 && b <= 10 && a % b == 0 && a / b <= 10;
    default: return false;
    }
}

// The month and day in the latest year that does not put them after today.
QDate placeInYear(int month, int day, const QDate& today) {
    for (int year = today.year(); year > today.year() - 8; --year) {
        const QDate d(year, month, day);
        if (d.isValid() && d <= today) return d;
    }
    return {};
}

void readQuestions(const QString& content, RecordSummary& s) {
    QList<qsizetype> starts;
    for (auto it = kQuestionPrefix.globalMatch(content); it.hasNext();) starts << it.next().capturedEnd();
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const qsizetype end = i + 1 < starts.size() ? starts[i + 1] : content.size();
        const QString block = content.mid(starts[i], end - starts[i]);
        const qsizetype box = block.indexOf(QStringLiteral("<input"), 0, Qt::CaseInsensitive);
        if (box < 0) continue;
        const qsizetype right = block.indexOf(QStringLiteral("(√"), box);
        const qsizetype wrong = block.indexOf(QStringLiteral("(×"), box);
        if (right < 0 && wrong < 0) continue;  // not marked: not counted
        const bool isRight = right >= 0 && (wrong < 0 || right < wrong);
        ++s.questions;
        if (!isRight) ++s.wrong;
        const QString fact = factOf(block.left(box));
        if (!fact.isEmpty()) s.facts.push_back({fact, isRight});
    }
}

}  // namespace

std::optional<RecordName> parseRecordName(const QString& fileName) {
    const auto m = kNamePattern.match(fileName);
    if (!m.hasMatch()) return std::nullopt;
    RecordName n;
    n.month = m.captured(1).toInt();
    n.day = m.captured(2).toInt();
    if (n.month < 1 || n.month > 12 || n.day < 1 || n.day > 31) return std::nullopt;
    // The topic's two texts are joined by "__"; a caption holding "__" itself belongs to the topic.
    const QString topic = m.captured(3);
    const qsizetype cut = topic.indexOf(QStringLiteral("__"));
    if (cut < 0) return std::nullopt;
    n.parentText = topic.left(cut);
    n.nodeText = topic.mid(cut + 2);
    n.score = m.captured(4).toInt();
    if (n.score > 100) return std::nullopt;
    return n;
}

QString factOf(const QString& questionText) {
    // One pass over the text (this runs for every question of every record when the progress
    // window first reads the records): markup and blanks dropped, the signs a page may show
    // turned into the four operators.
    QString text;
    text.reserve(questionText.size());
    for (qsizetype i = 0; i < questionText.size(); ++i) {
        const QChar c = questionText.at(i);
        if (c == u'<') {
            const qsizetype close = questionText.indexOf(u'>', i + 1);
            if (close >= 0) {
                i = close;
                continue;
            }
        }
        if (c == u'&' && QStringView(questionText).mid(i).startsWith(u"&nbsp;")) {
            i += 5;
            continue;
        }
        if (c == u'&' && QStringView(questionText).mid(i).startsWith(u"&amp;")) i += 4;
        if (c.isSpace()) continue;
        switch (c.unicode()) {
        case u'−': case u'－': text += u'-'; break;
        case u'＋': text += u'+'; break;
        case u'＝': text += u'='; break;
        case u'*': text += u'×'; break;
        case u'/': text += u'÷'; break;
        default: text += c;
        }
    }
    const auto m = kFactPattern.match(text);
    if (!m.hasMatch()) return {};
    const int a = m.captured(1).toInt();
    const int b = m.captured(3).toInt();
    const QChar op = m.captured(2).at(0);
    if (!isBasicFact(a, op, b)) return {};
    return QString::number(a) + op + QString::number(b);
}

ReadRecord readRecord(const QString& fileName, const QByteArray& bytes, const QDate& today) {
    ReadRecord r;
    const auto name = parseRecordName(fileName);
    if (!name) {
        r.problem = RecordProblem::Foreign;
        return r;
    }
    const QString content = gbk::decode(bytes);
    if (!content.contains(kFinishedAt)) {
        // Empty, cut short or overwritten by something else.
        r.problem = RecordProblem::Damaged;
        return r;
    }
    RecordSummary& s = r.summary;
    s.fileName = fileName;
    s.parentText = name->parentText;
    s.nodeText = name->nodeText;
    s.score = name->score;
    if (const auto m = kFinishedPattern.match(content); m.hasMatch()) {
        s.date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (m.capturedLength(4) > 0)
            s.time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    }
    if (!s.date.isValid()) s.date = placeInYear(name->month, name->day, today);
    if (!s.date.isValid()) {
        r.problem = RecordProblem::Damaged;
        return r;
    }
    // The score line comes last on the page; a question text could mention a time of its own.
    QRegularExpressionMatch last;
    for (auto it = kThinkingTime.globalMatch(content); it.hasNext();) last = it.next();
    if (last.hasMatch()) s.seconds = last.captured(1).toInt();
    readQuestions(content, s);
    return r;
}

}  // namespace tf::progress
