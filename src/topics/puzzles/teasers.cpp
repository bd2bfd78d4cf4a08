// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/puzzles/teasers.h"

#include "page/builtin_texts.h"
#include "page/opened_page.h"

#include <QStringList>

namespace tf::topics {
namespace {

// The prefixes are matched at the very start of the untrimmed line. A line with leading blanks,
// such as " 编号=5", counts as question text.
const QString kNumber = QStringLiteral("编号=");
const QString kTitle = QStringLiteral("标题=");
const QString kPicture = QStringLiteral("图=");
const QString kAnswer = QStringLiteral("答案=");

// Once "答案=" is seen, every later line belongs to the answer, even one starting with another
// prefix. Blank lines before it are dropped from the question.
Teaser parseEntry(const QStringList& lines) {
    Teaser t;
    QStringList question, answer;
    for (const QString& line : lines) {
        if (t.hasAnswer) {
            answer << line;
        } else if (line.startsWith(kNumber)) {
            // A number that is not digits gives 0, and the entry is later dropped. A repeated 编号=
            // line overwrites, so the last one wins.
            t.number = line.mid(kNumber.size()).trimmed().toInt();
        } else if (line.startsWith(kTitle)) {
            t.title = line.mid(kTitle.size()).trimmed();
        } else if (line.startsWith(kPicture)) {
            t.picture = line.mid(kPicture.size()).trimmed();
        } else if (line.startsWith(kAnswer)) {
            t.hasAnswer = true;
            // The rest of the answer line is kept untrimmed.
            answer << line.mid(kAnswer.size());
        } else if (!line.trimmed().isEmpty()) {
            question << line;
        }
    }
    // A blank line at the end of an answer would show as an empty line under it.
    while (!answer.isEmpty() && answer.last().trimmed().isEmpty()) answer.removeLast();
    // Joining with CR LF lets plainTextHtml turn the line breaks into "<br>".
    t.question = question.join(QStringLiteral("\r\n"));
    t.answer = answer.join(QStringLiteral("\r\n"));
    return t;
}

}  // namespace

std::vector<Teaser> parseTeasers(const QString& text) {
    std::vector<Teaser> teasers;
    QStringList entry;
    QString normalised = text;
    // CR LF is normalised to LF before splitting.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = normalised.split(u'\n');
    // The loop runs one step past the end, so the last entry is flushed even without a closing
    // "@@".
    for (qsizetype i = 0; i <= lines.size(); ++i) {
        // Consecutive "@@" lines give empty entries with number 0, which are dropped.
        if (i == lines.size() || lines[i].trimmed() == QStringLiteral("@@")) {
            const Teaser t = parseEntry(entry);
            // Duplicate numbers are both kept; findTeaser returns the first.
            if (t.number > 0) teasers.push_back(t);
            entry.clear();
        } else {
            entry << lines[i];
        }
    }
    return teasers;
}

const std::vector<Teaser>& builtinTeasers() {
    // This is a function-local static, parsed once on the first call. Pointers returned by
    // findTeaser into it stay valid afterwards.
    static const std::vector<Teaser> teasers = parseTeasers(builtinTextFile(QStringLiteral("teasers.txt")));
    return teasers;
}

// A linear search that returns the first teaser with the number, or null.
const Teaser* findTeaser(const std::vector<Teaser>& teasers, int number) {
    for (const Teaser& t : teasers)
        if (t.number == number) return &t;
    return nullptr;
}

QString plainTextHtml(const QString& text) {
    // Escaping comes first, so the "&nbsp;" and "<br>" inserted afterwards are not escaped again.
    QString html = text.toHtmlEscaped();
    // Only U+0020 blanks are replaced; tabs stay as they are.
    html.replace(u' ', QStringLiteral("&nbsp;"));
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    return html;
}

QString teaserPage(const Teaser& t) {
    const QString heading = QStringLiteral("<h1>") + t.title.toHtmlEscaped() + QStringLiteral("</h1>");
    // The picture's name is data: it must stay inside the program folder and cannot carry markup.
    if (!t.picture.isEmpty() && page::isSafeRelativePath(t.picture) && !t.picture.contains(u' ') &&
        !t.picture.contains(u'>') && !t.picture.contains(u'"') && !t.picture.contains(u'\''))
        return heading + QStringLiteral("<img src=") + t.picture + QStringLiteral(" border=0>");
    // This is also the fallback when the picture name fails any check, because the name is written
    // into src= without quotes.
    return heading + QStringLiteral("<h2>") + plainTextHtml(t.question) + QStringLiteral("</h2>");
}

QString teaserPage(int number) {
    // A number absent from teasers.txt gives the short "not in the program" page.
    if (const Teaser* t = findTeaser(builtinTeasers(), number)) return teaserPage(*t);
    return QStringLiteral("<h2>这道题的题目还没有放进程序里。</h2>");
}

}  // namespace tf::topics
