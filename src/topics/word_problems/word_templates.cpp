// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/word_problems/word_templates.h"

#include "page/number_helpers.h"
#include "page/page_format.h"
#include "platform/expression_evaluator.h"
#include "platform/gbk.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "platform/random_source.h"

#include <functional>
#include <vector>

namespace tf::topics {
namespace {

// A page asks at most ten problems. It asks fewer when the file has fewer usable lines or when a
// fill fails.
constexpr int kProblemsPerPage = 10;
// A rejection loop that has not found what it wants after this many draws takes the first
// value that fits: a page must come, whatever the random source does.
constexpr int kMaxRedraws = 1000;

// Draws a whole number from lo to hi (both included), even when asked.
using Draw = std::function<std::int64_t(std::int64_t lo, std::int64_t hi, bool even)>;

// One placeholder "(name=A_B)" or "(name=A#B)" allows the values from A to B − 1, and with '#'
// only even ones: "(x=3_9)" gives 3..8, and "(x=2#10)" gives 2, 4, 6 or 8.
struct Range {
    QString token;  // the placeholder as written: "(x=3_9)"
    std::int64_t lo = 0;
    std::int64_t hi = 0;  // the largest value, B - 1
    bool even = false;
};

// The placeholder starting at `opener` ("(x=") up to the next ")", read as A_B or A#B.
std::optional<Range> readRange(const QString& line, const QString& opener) {
    const qsizetype start = line.indexOf(opener);
    if (start < 0) return std::nullopt;
    const qsizetype end = line.indexOf(u')', start);
    if (end < 0) return std::nullopt;
    Range r;
    r.token = line.mid(start, end - start + 1);
    const QString body = line.mid(start + opener.size(), end - start - opener.size());
    // When the body holds both marks, '_' wins and the range is not even.
    const qsizetype mark = body.contains(u'_') ? body.indexOf(u'_') : body.indexOf(u'#');
    if (mark < 0) return std::nullopt;
    r.even = body[mark] == u'#';
    bool okA = false, okB = false;
    r.lo = body.left(mark).trimmed().toLongLong(&okA);
    r.hi = body.mid(mark + 1).trimmed().toLongLong(&okB) - 1;
    // These bounds keep every value inside int, which `drawInt` takes.
    if (!okA || !okB || r.hi < r.lo || r.lo < -1000000000 || r.hi > 1000000000) return std::nullopt;
    // An even range must hold an even number, or drawing again would never end.
    if (r.even && r.lo == r.hi && r.lo % 2 != 0) return std::nullopt;
    return r;
}

// The unit behind the answer placeholder: one character; two after "千" (千克, 千米); after "平"
// three (平方米) or four (平方厘米).
QString unitAt(const QString& line, qsizetype at) {
    // Past the end of the line there is no unit.
    if (at >= line.size()) return {};
    const QChar c = line[at];
    if (c == u'千') return line.mid(at, 2);
    if (c == u'平') {
        const QString three = line.mid(at, 3);
        return three == QStringLiteral("平方米") ? three : line.mid(at, 4);
    }
    return line.mid(at, 1);
}

// The tag is written unquoted: a blank, quote or angle bracket in it would cut the box short.
bool safeInTag(const QString& text) {
    for (const QChar c : text)
        if (c.isSpace() || c == u'>' || c == u'<' || c == u'"' || c == u'\'' || c == u'|' || c == u'`' || c == u'=')
            return false;
    return true;
}

std::optional<TemplateQuestion> fill(const QString& original, const Draw& draw, bool evaluate) {
    QString line = original;
    const auto x = readRange(line, QStringLiteral("(x="));
    // Every template needs an x; a line without "(x=" and a ")" after it is unusable.
    if (!x) return std::nullopt;
    const std::int64_t xv = draw(x->lo, x->hi, x->even);
    line.replace(x->token, numText(xv));

    bool hasY = false;
    std::int64_t yv = 0, lv = 0;
    // "y=x*" is tested first because such a placeholder also contains "(y=". Here y is x times a
    // drawn factor, so x divides y: x 4 with factor 3 gives y 12. The factor's range may not be
    // even.
    if (line.contains(QStringLiteral("y=x*"))) {
        const auto y = readRange(line, QStringLiteral("(y=x*"));
        if (!y || y->even) return std::nullopt;
        yv = xv * draw(y->lo, y->hi, false);
        line.replace(y->token, numText(yv));
        hasY = true;
    } else if (line.contains(QStringLiteral("(y="))) {
        const auto y = readRange(line, QStringLiteral("(y="));
        if (!y) return std::nullopt;
        yv = draw(y->lo, y->hi, y->even);
        line.replace(y->token, numText(yv));
        hasY = true;
    }
    // l is read only when there is a y; a template with l but no y keeps its "(l=…)" text.
    if (hasY && line.contains(QStringLiteral("(l="))) {
        const auto l = readRange(line, QStringLiteral("(l="));
        if (!l) return std::nullopt;
        lv = draw(l->lo, l->hi, l->even);
        line.replace(l->token, numText(lv));
    }

    const qsizetype zStart = line.indexOf(QStringLiteral("(z="));
    // The answer placeholder runs from "(z=" to the line's last ')', so it must hold that ')'. An
    // empty expression is rejected.
    const qsizetype zEnd = line.lastIndexOf(u')');
    if (zStart < 0 || zEnd <= zStart + 3) return std::nullopt;

    TemplateQuestion q;
    QString value, unit;
    // A "qiuu" line asks for a remainder. It needs a y and a '?' after the placeholder, and the
    // unit is the text between them.
    if (line.contains(QStringLiteral("qiuu"))) {
        const qsizetype mark = line.lastIndexOf(u'?');
        if (!hasY || mark < zEnd) return std::nullopt;
        unit = line.mid(zEnd + 1, mark - zEnd - 1);
        // A filled y of 0 drops the line. While checking, y may be 0, and then the division takes
        // 1 as divisor.
        if (evaluate && yv == 0) return std::nullopt;
        value = page::QiuYuShu(static_cast<std::int32_t>(xv), static_cast<std::int32_t>(yv == 0 ? 1 : yv));
        q.worked = numText(xv) + QStringLiteral("除以") + numText(yv) + QStringLiteral("的余数=") + value + unit;
    } else {
        QString expression = line.mid(zStart + 3, zEnd - zStart - 3);
        expression.remove(u' ');
        // Every x, y and l in the expression becomes its number, and a missing y or l becomes 0.
        // Numbers hold no letters, so the later replacements only touch letters.
        expression.replace(u'x', numText(xv)).replace(u'y', numText(yv)).replace(u'l', numText(lv));
        unit = unitAt(line, zEnd + 1);
        // The check only needs the line's shape, so it writes 0 and never evaluates.
        if (evaluate) {
            const auto result = standardEvaluator().evaluate(expression);
            if (!result) return std::nullopt;
            // An exact whole result is written as an integer; any other result is written from the
            // floating value.
            value = result->exact && result->exact->isWhole() ? numText(result->exact->numerator())
                                                                 : numText(result->value);
        } else {
            value = QStringLiteral("0");
        }
        q.worked = expression + u'=' + value + unit;
    }
    // The answer box's tag holds the answer and the worked text unquoted, so the unit and the left
    // side of the worked text must pass `safeInTag`.
    if (!safeInTag(unit) || !safeInTag(q.worked.section(u'=', 0, 0))) return std::nullopt;
    q.answer = value + unit;
    // Example: "有(x=3_9)个，吃了(y=1_3)个，剩(z=x-y)个" with x 5 and y 2 asks "有5个，吃了2个，剩多少个", expects
    // "3个" and has the worked text "5-2=3个".
    q.text = line.left(zStart) + QStringLiteral("多少") + line.mid(zEnd + 1);
    return q;
}

std::int64_t randomDraw(RandomSource& random, std::int64_t lo, std::int64_t hi, bool even) {
    auto once = [&] { return static_cast<std::int64_t>(drawInt(random, static_cast<int>(lo), static_cast<int>(hi))); };
    std::int64_t v = once();
    // Only even ranges redraw. After 1000 odd draws the smallest even value from lo is taken, and
    // `readRange` makes sure that value is at most hi.
    for (int tries = 0; even && v % 2 != 0; ++tries) {
        if (tries == kMaxRedraws) return lo % 2 == 0 ? lo : lo + 1;
        v = once();
    }
    return v;
}

// The smallest allowed value: enough to see whether a line can be filled at all.
std::int64_t firstValue(std::int64_t lo, std::int64_t, bool even) { return even && lo % 2 != 0 ? lo + 1 : lo; }

// CR LF and LF both end a line; an empty text gives one empty line, which is unusable.
QStringList cutLines(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.split(u'\n');
}

QString noProblemsPage(const QString& why) {
    return QStringLiteral("<h2>现在出不了这一年级的应用题</h2><p>") + why.toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace

std::optional<TemplateQuestion> fillTemplate(const QString& line, RandomSource& random) {
    return fill(line, [&](std::int64_t lo, std::int64_t hi, bool even) { return randomDraw(random, lo, hi, even); },
                true);
}

// The line is filled with each range's smallest value and nothing is evaluated, so only the
// placeholders are checked. A line whose expression fails to evaluate passes here and is dropped
// when the page is built.
bool isUsableTemplate(const QString& line) { return fill(line, firstValue, false).has_value(); }

// Tag numbers 7, 6 and 9 are the nodes of grades 1, 2 and 3. Any other number gives an empty name,
// which the registration reads as not a template page.
QString templateFileName(int tagNumber) {
    switch (tagNumber) {
    case 7: return QStringLiteral("一年级应用题.txt");
    case 6: return QStringLiteral("二年级应用题.txt");
    case 9: return QStringLiteral("三年级应用题.txt");
    default: return {};
    }
}

QString wordProblemPageFromText(const page::PageSettings& settings, RandomSource& random, const QString& text,
                                const QString& fileName) {
    const QStringList lines = cutLines(text);
    std::vector<qsizetype> usable;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (isUsableTemplate(lines[i])) usable.push_back(i);
    if (usable.empty())
        return noProblemsPage(QStringLiteral("“") + fileName + QStringLiteral("”里没有一道能用的题目。"));

    // Different lines, drawn at random; asked in the order of the file.
    const int want = std::min<int>(kProblemsPerPage, static_cast<int>(usable.size()));
    // Distinct usable lines are picked at random. After 1000 repeats of chosen lines, the lowest
    // unchosen one is taken; one exists because fewer than `want` lines are chosen so far.
    std::vector<bool> chosen(usable.size(), false);
    for (int picked = 0; picked < want; ++picked) {
        int i = drawInt(random, 0, static_cast<int>(usable.size()) - 1);
        for (int tries = 0; chosen[static_cast<std::size_t>(i)]; ++tries) {
            if (tries == kMaxRedraws) {
                i = 0;
                while (chosen[static_cast<std::size_t>(i)]) ++i;
                break;
            }
            i = drawInt(random, 0, static_cast<int>(usable.size()) - 1);
        }
        chosen[static_cast<std::size_t>(i)] = true;
    }

    QString html;
    int k = 0;
    // The problems come in file order, not draw order. A failed fill is skipped, so k stays
    // consecutive and a page may have fewer than ten problems.
    for (std::size_t i = 0; i < usable.size(); ++i) {
        if (!chosen[i]) continue;
        const auto q = fillTemplate(lines[usable[i]], random);
        if (!q) continue;  // its numbers gave no answer this time
        ++k;
        // Each box is named "answer" + k and holds the answer and the worked text, joined by '|'.
        html += numText(k) + QStringLiteral("：") + q->text + QStringLiteral("<br>答案 = ") +
                page::styledBox(settings, QStringLiteral("answer") + numText(k), q->answer + u'|' + q->worked,
                                page::BoxSize::Wide) +
                QStringLiteral("<br><br>");
    }
    if (k == 0) return noProblemsPage(QStringLiteral("“") + fileName + QStringLiteral("”里的题目这一次算不出答案。"));
    return html + page::viewAnswerBlock();
}

QString wordProblemPage(const page::PageSettings& settings, RandomSource& random, const ProgramFolder* folder,
                        const QString& fileName) {
    // No folder counts the same as a missing file.
    const auto bytes = folder ? folder->read(fileName) : std::nullopt;
    if (!bytes)
        return noProblemsPage(QStringLiteral("程序的文件夹里没有“") + fileName +
                              QStringLiteral("”这个文件。请把它放回程序的文件夹，再点一次。"));
    // The file's bytes are read as GBK text.
    return wordProblemPageFromText(settings, random, gbk::decode(*bytes), fileName);
}

}  // namespace tf::topics
