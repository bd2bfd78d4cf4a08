// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/teaching/teaching_pages.h"

#include "page/page_format.h"
#include "platform/program_folder.h"
#include "topics/teaching/grade_file.h"
#include "topics/teaching/lesson_answers.h"

namespace tf::topics {
namespace {

// Indexed by grade − 1 and used only for grades 1 to 6.
const QString kGradeNames[] = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                               QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六")};

// The look of the overview pages and of the answers once shown; the lessons bring their own.
const QString kStyle = QStringLiteral(
    "<style>"
    ".tb-page{line-height:1.8;margin:6px 20px;max-width:920px}"
    ".tb-page h2{color:#c0561a}"
    ".tb-page .tb-note{background:#fff3d6;border-left:5px solid #f0a030;padding:6px 14px}"
    ".tb-ans{color:#1d7a3a;font-weight:bold;margin-left:10px}"
    "</style>");

// Wraps an overview page in the shared style and the tb-page box that the style's rules are scoped
// to.
QString page(const QString& inner) {
    return kStyle + QStringLiteral("<div class=tb-page>") + inner + QStringLiteral("</div>");
}

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// The <ol> numbers only the units shown. When the grade file has empty lines, these numbers can
// differ from GradeUnit::number, which counts every line.
QString unitList(const std::vector<GradeUnit>& units) {
    QString list = QStringLiteral("<ol>");
    for (const GradeUnit& u : units) list += QStringLiteral("<li>") + escaped(u.caption) + QStringLiteral("</li>");
    return list + QStringLiteral("</ol>");
}

// A unit whose lesson file is not there yet (a line a teacher has just added to a grade file):
// a page that names the unit and says where its lesson belongs, rather than an error.
QString missingLessonPage(const QString& caption, const UnitAddress& unit) {
    QString where = lessonPath(unit);
    where.replace(u'/', u'\\');
    return page(QStringLiteral("<h2>") + escaped(caption) + QStringLiteral("</h2><p>小学") +
                QString::number(unit.grade) +
                QStringLiteral("年级 · 同步教学</p><p class=tb-note>这个单元的课文还没有写好。</p>"
                               "<p>老师或家长可以把课文写进程序文件夹里的文件 ") +
                where +
                QStringLiteral("（网页片段，GBK 编码）。写好以后，再点一下这个单元就能看到。</p>"
                               "<p>现在可以先看看课本上这个单元的内容，或者到“小学各年级知识点总结”里复习。</p>"));
}

}  // namespace

std::optional<UnitAddress> unitAddress(int n) {
    if (n < 533302001 || n > 533307999) return std::nullopt;
    const int line = n % 1000;
    if (line == 0) return std::nullopt;
    return UnitAddress{n / 1000 % 100 - 1, line};
}

// For example, 533304 % 100 = 4 gives grade 3.
std::optional<int> gradeOfNode(int n) {
    if (n < 533302 || n > 533307) return std::nullopt;
    return n % 100 - 1;
}

QString lessonPath(const UnitAddress& unit) {
    return QStringLiteral("tongbu/%1/%2.txt").arg(unit.grade).arg(unit.line, 3, 10, QChar(u'0'));
}

// i runs 0 … 9. Grade is i / 2 + 1, even i gives the first term (s) and odd i the second (x). For
// example, 522205 gives i = 3, so "zsd/2x.htm".
QString summaryPath(int n) {
    if (n < 522202 || n > 522211) return {};
    const int i = n - 522202;
    return QStringLiteral("zsd/%1%2.htm").arg(i / 2 + 1).arg(QChar(i % 2 == 0 ? u's' : u'x'));
}

// Each grade file is read again here. Without a folder every grade shows 0 units.
void teachingIntroPage(PageContext& ctx) {
    QString grades;
    for (int g = 1; g <= 6; ++g) {
        const std::size_t count = ctx.folder ? readGradeUnits(*ctx.folder, g).size() : 0;
        grades += QStringLiteral("<li>小学%1年级：%2个单元</li>").arg(g).arg(count);
    }
    ctx.pageHtml +=
        page(QStringLiteral("<h2>同步教学</h2>"
                            "<p>这里按照小学数学课本的顺序，一个单元一页：先讲这个单元学什么，再看几道例题，"
                            "最后做几道小练习。做完以后按“查看答案”对一对（查看答案要家长的密码）。</p>"
                            "<p>点开左边的年级，再点一个单元：</p><ul>") +
             grades +
             QStringLiteral("</ul><p class=tb-note>每个年级的单元表是程序文件夹里的 1.txt 到 "
                            "6.txt，一行一个单元，老师可以按自己的课本修改。</p>"));
}

void summaryIntroPage(PageContext& ctx) {
    QString list;
    // Only grades 1 to 5, matching the ten term nodes that summaryPath accepts.
    for (int g = 1; g <= 5; ++g) list += QStringLiteral("<li>%1年级上册、%1年级下册</li>").arg(kGradeNames[g - 1]);
    ctx.pageHtml +=
        page(QStringLiteral("<h2>小学各年级知识点总结</h2>"
                            "<p>每个学期一页，把这一学期学过的知识点集中在一起，适合期中、期末复习。</p><ul>") +
             list + QStringLiteral("</ul><p>点左边的学期就能打开它的总结。</p>"));
}

void gradePage(PageContext& ctx) {
    const std::optional<int> grade = gradeOfNode(ctx.tagNumber);
    if (!grade) return;
    // A missing folder and a missing or empty grade file all end up in the empty-list note.
    const std::vector<GradeUnit> units = ctx.folder ? readGradeUnits(*ctx.folder, *grade) : std::vector<GradeUnit>{};
    QString inner = QStringLiteral("<h2>小学%1年级 同步教学</h2>").arg(*grade);
    if (units.empty()) {
        inner += QStringLiteral("<p class=tb-note>这个年级的单元表还是空的。把课本的单元一行一个写进程序文件夹里的 ") +
                 gradeFileName(*grade) + QStringLiteral("，再点一下“同步教学”页就能看到。</p>");
    } else {
        // The count is the number of non-empty lines, not the highest line number.
        inner += QStringLiteral(
                     "<p>%1年级的数学课本按学期分上、下两册，共%2个单元。点左边的单元名称，"
                     "就能看到这个单元的讲解、例题和练习。</p>")
                     .arg(kGradeNames[*grade - 1])
                     .arg(units.size()) +
                 unitList(units);
    }
    ctx.pageHtml += page(inner);
}

void unitLesson(PageContext& ctx) {
    const std::optional<UnitAddress> unit = unitAddress(ctx.tagNumber);
    if (!unit) return;
    // No folder, no file, or a file holding only white space all lead to the placeholder page,
    // which uses the tree node's caption.
    std::optional<QByteArray> bytes;
    if (ctx.folder) bytes = ctx.folder->read(lessonPath(*unit));
    const QString lesson = bytes ? decodeHandEditedText(*bytes) : QString();
    if (lesson.trimmed().isEmpty()) {
        ctx.pageHtml += missingLessonPage(ctx.node.text, *unit);
        return;
    }
    const HiddenAnswers hidden = hideLessonAnswers(lesson);
    // The style is added for the tb-ans answers only; the lesson is not wrapped in page() because
    // it brings its own look.
    ctx.pageHtml += kStyle + hidden.html;
    // The view-answer button appears only when at least one details was hidden.
    if (hidden.count > 0) ctx.pageHtml += page::viewAnswerBlock();
}

void termSummary(PageContext& ctx) {
    // Adds nothing to pageHtml; the summary file is opened in the second view instead.
    ctx.requests.navigate = page::Navigation{PageArea::Browser2, summaryPath(ctx.tagNumber)};
}

}  // namespace tf::topics
