// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet.h"

#include "catalogue/tag.h"
#include "dispatch/dispatch.h"

#include <QRegularExpression>

namespace tf::worksheet {
namespace {

// Each match marks where a question starts; the text up to the next match is that question's
// block, and the captured digits are its number.
const QRegularExpression kQuestionPrefix(QStringLiteral("第(\\d+)题："));
const QRegularExpression kInput(QStringLiteral("<input\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
// The "finish" button ends the questions: everything from it on is cut, so neither the button nor
// the marking text after it joins the last question.
const QRegularExpression kSubmit(QStringLiteral("<input\\b[^>]*\\bname=[\"']?finish\\b"),
                                 QRegularExpression::CaseInsensitiveOption);
// Matches the whole run of spaces, <br> and &nbsp; at the very end of a block.
const QRegularExpression kTrailingBreaks(QStringLiteral("(?:\\s|<br>|&nbsp;)+$"),
                                         QRegularExpression::CaseInsensitiveOption);
const QString kBlank = QStringLiteral(" ________ ");

// Tries a double-quoted, a single-quoted and a bare value after whitespace and "name=". It returns
// the first group that took part in the match, so an empty quoted value gives an empty string
// rather than falling through. Example: <input tag=9个|5+4=9个> gives "9个|5+4=9个" from the bare
// group. It returns empty when the attribute is absent.
QString attribute(const QString& element, const QString& name) {
    const QRegularExpression re(QStringLiteral("\\s") + name + QStringLiteral("=(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]*))"),
                                QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(element);
    if (!m.hasMatch()) return {};
    for (int i = 1; i <= 3; ++i)
        if (m.capturedStart(i) >= 0) return m.captured(i);
    return {};
}

// What the key shows for one box. A word problem's tag holds the answer and, after "|", its
// worked solution: the key shows the solution.
QString keyAnswer(const QString& tag) {
    // Example: "9个|5+4=9个" gives "5+4=9个"; a tag without "|" is shown whole.
    const qsizetype bar = tag.indexOf(u'|');
    return bar < 0 ? tag : tag.mid(bar + 1);
}

std::optional<Question> questionFrom(int number, const QString& block) {
    QString asked;
    QString filled;
    QStringList answers;
    qsizetype from = 0;
    for (auto it = kInput.globalMatch(block); it.hasNext();) {
        const auto m = it.next();
        // The text between two boxes goes into both versions as raw HTML. Moving `from` past each
        // element drops the element itself, including hidden ones.
        const QString before = block.mid(from, m.capturedStart() - from);
        asked += before;
        filled += before;
        from = m.capturedEnd();
        const QString element = m.captured();
        // The hidden twin of an inequality box holds the same answer as the visible box.
        if (attribute(element, QStringLiteral("type")).compare(QStringLiteral("hidden"), Qt::CaseInsensitive) == 0)
            continue;
        const QString answer = keyAnswer(attribute(element, QStringLiteral("tag")));
        answers << answer;
        asked += kBlank;
        // Only the answer is escaped here; the text around it is page HTML and stays as it is.
        filled += QStringLiteral(" <u>") + answer.toHtmlEscaped() + QStringLiteral("</u> ");
    }
    // A block without a visible box is no question; questionsOf leaves it out, so numbers on the
    // sheet can skip.
    if (answers.isEmpty()) return std::nullopt;
    asked += block.mid(from);
    filled += block.mid(from);
    // Blanks around the boxes mean nothing on paper; line breaks at the end only space the page.
    asked = asked.remove(kTrailingBreaks).simplified();
    filled = filled.remove(kTrailingBreaks).simplified();
    // One box: its answer; several (hours and minutes, numerator and denominator): the question
    // with the answers in place, so the units between the boxes stay readable.
    return Question{number, asked, answers.size() == 1 ? answers.first().toHtmlEscaped() : filled};
}

}  // namespace

std::vector<Question> questionsOf(const QString& pageHtml) {
    QString html = pageHtml;
    if (const auto submit = kSubmit.match(html); submit.hasMatch()) html.truncate(submit.capturedStart());
    std::vector<Question> out;
    std::vector<QRegularExpressionMatch> prefixes;
    // Every prefix is collected first, because a block ends where the next prefix starts.
    for (auto it = kQuestionPrefix.globalMatch(html); it.hasNext();) prefixes.push_back(it.next());
    for (std::size_t i = 0; i < prefixes.size(); ++i) {
        const qsizetype start = prefixes[i].capturedEnd();
        // The last block runs to the end of the HTML, which has already been cut at the submit
        // button.
        const qsizetype end = i + 1 < prefixes.size() ? prefixes[i + 1].capturedStart() : html.size();
        if (auto q = questionFrom(prefixes[i].captured(1).toInt(), html.mid(start, end - start)))
            out.push_back(std::move(*q));
    }
    return out;
}

std::variant<Worksheet, QString> buildWorksheet(const dispatch::Tables& tables, const Request& r, RandomSource& random,
                                                const ProgramFolder* folder) {
    page::PageSettings settings = r.settings;
    // The question count can depend on the node's tag number, so the worksheet asks for as many
    // questions as the screen page would.
    settings.questionCount = page::questionCountFor(catalogue::parseTag(r.node.tag).number, settings.questionCount);
    Worksheet sheet;
    sheet.title = r.parentText.isEmpty() ? r.node.text : r.parentText + u'/' + r.node.text;
    // A request for 0 or fewer pages prints 1, and more than kMaxPages prints kMaxPages.
    const int pages = std::clamp(r.pages, 1, kMaxPages);
    for (int i = 0; i < pages; ++i) {
        const dispatch::BuiltPage built = dispatch::buildPage(tables, r.node, r.tab, settings, random, folder);
        // A group page, or one that only opens another address, has no built HTML to read. Any
        // such page, or any page without boxes, refuses the whole worksheet rather than giving a
        // partial one.
        if (built.groupNode || built.requests.navigate) return kNoAnswerBoxes;
        std::vector<Question> questions = questionsOf(built.html);
        if (questions.empty()) return kNoAnswerBoxes;
        sheet.pages.push_back(std::move(questions));
    }
    return sheet;
}

QString worksheetHtml(const Worksheet& sheet) {
    const QString title = sheet.title.toHtmlEscaped();
    const int count = static_cast<int>(sheet.pages.size());
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>");
    for (int p = 0; p < count; ++p) {
        html += p == 0 ? QStringLiteral("<h2>") : QStringLiteral("<h2 style=\"page-break-before: always\">");
        html += title + QStringLiteral("</h2>");
        html += QStringLiteral("<p>姓名：__________&nbsp;&nbsp;&nbsp;日期：__________&nbsp;&nbsp;&nbsp;得分：__________</p>");
        // The "page p of n" line appears only when there is more than one page.
        if (count > 1)
            html += QStringLiteral("<p>第") + QString::number(p + 1) + QStringLiteral("页，共") + QString::number(count) +
                    QStringLiteral("页</p>");
        for (const Question& q : sheet.pages[static_cast<std::size_t>(p)])
            html += QStringLiteral("<p style=\"margin-bottom: 12px\">第") + QString::number(q.number) +
                    QStringLiteral("题：") + q.questionHtml + QStringLiteral("</p>");
    }
    // The key always begins on a new sheet. Question and answer HTML are inserted as they are,
    // since they are already HTML.
    html += QStringLiteral("<h2 style=\"page-break-before: always\">答案：") + title + QStringLiteral("</h2>");
    for (int p = 0; p < count; ++p) {
        if (count > 1) html += QStringLiteral("<p><b>第") + QString::number(p + 1) + QStringLiteral("页</b></p>");
        for (const Question& q : sheet.pages[static_cast<std::size_t>(p)])
            html += QStringLiteral("<p>第") + QString::number(q.number) + QStringLiteral("题：") + q.answerText +
                    QStringLiteral("</p>");
    }
    return html + QStringLiteral("</body></html>");
}

}  // namespace tf::worksheet
