// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/word_problems/areas_volumes.h"

#include "page/builtin_texts.h"
#include "page/page_format.h"
#include "platform/number_text.h"
#include "platform/random_source.h"

#include <array>

namespace tf::topics {
namespace {

// The group's own number; the lesson node's code is this times 100 plus 1, 5725701.
constexpr int kGroup = 57257;
// Conversion pages always ask ten questions whatever the settings say, one per entry of the area
// table.
constexpr int kConversionQuestions = 10;

// Every answer of these pages is a whole number of hundredths (π is 3.14), so the answers are
// computed exactly in hundredths. Working in single precision, as a quick reading of the page
// might suggest, would print 424691.3 for a cylinder whose volume is 424691.28.
using Hundredths = std::int64_t;

// num / den rounded to the nearest whole number, halves away from zero (num, den > 0).
Hundredths roundedQuotient(std::int64_t num, std::int64_t den) { return (2 * num + den) / (2 * den); }

QString n(std::int64_t v) { return numText(v); }
QString han(std::int64_t v) { return biannumtoHan(v); }

// A comma, a line break and seven non-breaking spaces, so a long question goes on in an indented
// second line.
const QString kIndent = QStringLiteral("，<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");

// One question: "第" + i + "题：…" + the box holding `answer` + the tail behind it.
QString block(const page::PageSettings& s, int i, const QString& question, const QString& answer,
              const QString& tail) {
    return page::questionBlock(i, question, page::answerBox(s, i, answer) + tail);
}

struct ShapeQuestion {
    QString question;
    QString answer;
};

// One shape node: its code, the heading above the questions, the unit written behind each box, and
// the function that makes question i, counted from 1.
struct ShapePage {
    int code;
    const char16_t* intro;
    const char16_t* tail;
    ShapeQuestion (*make)(int i, RandomSource& random);
};

// Sizes grow with i and nothing is drawn: question 3 asks for side 3 and expects 9.
ShapeQuestion square(int i, RandomSource&) {
    return {QStringLiteral("边长是") + n(i) + QStringLiteral("厘米的正方形的面积 = "), n(std::int64_t{i} * i)};
}

// The inverse of `square`: question 4 gives area 16 and expects side 4.
ShapeQuestion squareSide(int i, RandomSource&) {
    return {QStringLiteral("已知正方形的面积是") + n(std::int64_t{i} * i) + QStringLiteral("平方厘米，那么该正方形的边长 = "),
            n(i)};
}

// Sides of 1/(i+2) and 1/(i+1) cm multiply to 1/((i+1)(i+2)), so only the denominator is asked, in
// Chinese numerals: question 1 is 三分之一 by 二分之一 and expects 六.
ShapeQuestion rectangle(int i, RandomSource&) {
    return {QStringLiteral("长方形的长是") + han(i + 2) + QStringLiteral("分之一厘米，宽是") + han(i + 1) +
                QStringLiteral("分之一厘米") + kIndent + QStringLiteral("那么长方形的面积 = "),
            han(std::int64_t{i + 1} * (i + 2))};
}

// (a + b) · h / 2 with a = i+2, b = i+3 and h = i+1 is (2i+5)(i+1)/2, in hundredths
// (2i+5)(i+1)·50: question 2 gives 9 · 3 · 50 = 1350, written 13.5.
ShapeQuestion trapezoid(int i, RandomSource&) {
    return {QStringLiteral("梯形的上底是") + n(i + 2) + QStringLiteral("厘米，下底是") + n(i + 3) +
                QStringLiteral("厘米，高是") + n(i + 1) + QStringLiteral("厘米") + kIndent +
                QStringLiteral("那么梯形的面积 = "),
            hundredthsText(std::int64_t{2 * i + 5} * (i + 1) * 50)};
}

// Works like `rectangle`: question 1 is 四分之一 by 二分之一 and expects 八.
ShapeQuestion parallelogram(int i, RandomSource&) {
    return {QStringLiteral("平行四边形的底是") + han(i + 3) + QStringLiteral("分之一厘米，高是") + han(i + 1) +
                QStringLiteral("分之一厘米") + kIndent + QStringLiteral("那么平行四边形的面积 = "),
            han(std::int64_t{i + 1} * (i + 3))};
}

// Base i+3 times height i+1, halved, in hundredths: question 2 gives 5 · 3 · 50 = 750, written
// 7.5.
ShapeQuestion triangle(int i, RandomSource&) {
    return {QStringLiteral("三角形的底是") + n(i + 3) + QStringLiteral("厘米，高是") + n(i + 1) + QStringLiteral("厘米") +
                kIndent + QStringLiteral("那么三角形的面积 = "),
            hundredthsText(std::int64_t{i + 3} * (i + 1) * 50)};
}

// The height is i plus a drawn 1..3, and the question gives the area that height makes. Question 1
// drawing 2 has base 2 and height 3, so it shows an area of 300 hundredths, written 3, and expects
// 3.
ShapeQuestion triangleHeight(int i, RandomSource& random) {
    const int h = i + drawInt(random, 1, 3);
    return {QStringLiteral("三角形的底是") + n(i + 1) + QStringLiteral("厘米，面积是") +
                hundredthsText(std::int64_t{h} * (i + 1) * 50) + QStringLiteral("平方厘米") + kIndent +
                QStringLiteral("那么三角形的高 = "),
            n(h)};
}

// 3.14 · r² in hundredths is 314 · r²: radius 3 gives 2826, written 28.26.
ShapeQuestion circle(int i, RandomSource&) {
    return {QStringLiteral("圆形的半径是") + n(i) + QStringLiteral("厘米，那么圆形的面积 = "),
            hundredthsText(std::int64_t{314} * i * i)};
}

// The angle is drawn from 1 to 179 degrees. Radius 2 at 90 degrees gives 90 · 314 · 4 = 113040,
// and / 360 = 314 hundredths, written 3.14. Radius 1 at 1 degree gives 0.87 hundredths, rounded up
// to 1, written 0.01.
ShapeQuestion sector(int i, RandomSource& random) {
    const int angle = drawInt(random, 1, 179);
    // (angle / 360) · 3.14 · r², in hundredths: angle · 314 · r² / 360, rounded half away from 0.
    return {QStringLiteral("扇形的半径是") + n(i) + QStringLiteral("厘米，角度是") + n(angle) + QStringLiteral("度") +
                kIndent + QStringLiteral("那么扇形的面积 = "),
            hundredthsText(roundedQuotient(std::int64_t{angle} * 314 * i * i, 360))};
}

ShapeQuestion cube(int i, RandomSource&) {
    return {QStringLiteral("棱长是") + n(i) + QStringLiteral("厘米的正方体的体积 = "), n(std::int64_t{i} * i * i)};
}

ShapeQuestion cuboid(int i, RandomSource&) {
    return {QStringLiteral("长方体的长是") + n(i + 3) + QStringLiteral("厘米，宽是") + n(i + 2) +
                QStringLiteral("厘米，高是") + n(i + 1) + QStringLiteral("厘米") + kIndent +
                QStringLiteral("那么长方体的体积 = "),
            n(std::int64_t{i + 1} * (i + 2) * (i + 3))};
}

QString cylinderSizes(int r, int h) {
    return QStringLiteral("底面半径是") + n(r) + QStringLiteral("厘米，高是") + n(h) + QStringLiteral("厘米") + kIndent;
}

// Radius i+1 and height i+2; 3.14 · r² · h is 314 · r² · h hundredths: question 1 gives 314 · 4 ·
// 3 = 3768, written 37.68.
ShapeQuestion cylinder(int i, RandomSource&) {
    const std::int64_t r = i + 1, h = i + 2;
    return {QStringLiteral("圆柱体的") + cylinderSizes(i + 1, i + 2) + QStringLiteral("那么圆柱体的体积 = "),
            hundredthsText(314 * r * r * h)};
}

// A third of the cylinder, rounded to hundredths: question 3 has r 4 and h 5, so 314 · 16 · 5 =
// 25120, and / 3 = 8373.3 rounds to 8373, written 83.73.
ShapeQuestion cone(int i, RandomSource&) {
    const std::int64_t r = i + 1, h = i + 2;
    return {QStringLiteral("圆锥体的") + cylinderSizes(i + 1, i + 2) + QStringLiteral("那么圆锥体的体积 = "),
            hundredthsText(roundedQuotient(314 * r * r * h, 3))};
}

// 2πr² + 2πrh as 628 · r · h + 628 · r² hundredths: question 1 gives 3768 + 2512 = 6280, written
// 62.8.
ShapeQuestion cylinderSurface(int i, RandomSource&) {
    const std::int64_t r = i + 1, h = i + 2;
    return {QStringLiteral("圆柱体的") + cylinderSizes(i + 1, i + 2) + QStringLiteral("那么圆柱体的表面积 = "),
            hundredthsText(628 * r * h + 628 * r * r)};
}

// The pages are listed in the tree's order, not by code; `QiuMT` finds a page by searching the
// table for its code.
const std::array<ShapePage, 14> kShapePages{{
    {5725702, u"设正方形的边长是a，那么正方形的面积S=a<sup>2</sup>，求以下边长的正方形的面积：<br><br>", u" 平方厘米",
     square},
    {5725716, u"设正方形的边长是a，那么正方形的面积S=a<sup>2</sup>，已知正方形的面积，求正方形的边长：<br><br>",
     u" 厘米", squareSide},
    {5725703,
     u"设长方形的长是a，宽是b，那么长方形的面积S=a×b，求以下边长的长方形的面积：<br>（答案用汉字写）<br><br>",
     u" 分之一平方厘米", rectangle},
    {5725704, u"设梯形的上底是a，下底是b，高是h，那么梯形的面积S=(a+b)×h÷2，求以下梯形的面积：<br><br>",
     u" 平方厘米", trapezoid},
    {5725705,
     u"设平行四边形的底是a，高是h，那么平行四边形的面积S=a×h，求以下平行四边形的面积：<br>（答案用汉字写）<br><br>",
     u" 分之一平方厘米", parallelogram},
    {5725706, u"设三角形的底是a，高是h，那么三角形的面积S=a×h÷2，求以下三角形的面积：<br><br>", u" 平方厘米",
     triangle},
    {5725717, u"设三角形的底是a，高是h，那么三角形的面积S=a×h÷2，求以下三角形的高：<br><br>", u" 厘米",
     triangleHeight},
    {5725707, u"设圆形的半径是r，那么圆形的面积S=π×r<sup>2</sup>，求以下圆形的面积：<br>（π=3.14）<br><br>",
     u" 平方厘米", circle},
    {5725708,
     u"设扇形的半径是r，扇形的角度是α度，那么扇形的面积S=(α/360)×π×r<sup>2</sup>，求以下扇形的面积：<br>"
     u"（π=3.14）（四舍五入保留2位小数）<br><br>",
     u" 平方厘米", sector},
    {5725709, u"设正方体的棱长是a，那么正方体的体积V=a<sup>3</sup>，求以下棱长的正方体的体积：<br><br>", u" 立方厘米",
     cube},
    {5725710, u"设长方体的长是a，宽是b，高是h，那么长方体的体积S=a×b×h，求以下长方体的体积：<br><br>", u" 立方厘米",
     cuboid},
    {5725711,
     u"设圆柱体的底面半径是r，高是h，那么圆柱体的体积V=π×r<sup>2</sup>×h，求以下圆柱体的体积：<br>（π=3.14）<br><br>",
     u" 立方厘米", cylinder},
    {5725712,
     u"设圆锥体的底面半径是r，高是h，那么圆锥体的体积V=π×r<sup>2</sup>×h÷3，求以下圆锥体的体积：<br>"
     u"（π=3.14）（四舍五入保留2位小数）<br><br>",
     u" 立方厘米", cone},
    {5725713,
     u"设圆柱体的底面半径是r，高是h，那么圆柱体的表面积S=2×π×r<sup>2</sup> + 2×π×r×h，<br>"
     u"求以下圆柱体的表面积：（π=3.14）<br><br>",
     u" 平方厘米", cylinderSurface},
}};

// One unit conversion: the unit written behind the number asked, the factor, and the unit behind
// the answer box.
struct Conversion {
    const char16_t* from;
    std::int64_t factor;
    const char16_t* to;
};

// Area conversions, one per question; volume conversions, the five twice over.
const std::array<Conversion, 10> kAreaConversions{{
    {u"平方米 = ", 100, u" 平方分米"},
    {u"平方米 = ", 10000, u" 平方厘米"},
    {u"平方分米 = ", 100, u" 平方厘米"},
    {u"平方公里 = ", 1000000, u" 平方米"},
    {u"平方米 = ", 1000000, u" 平方毫米"},
    {u"平方厘米 = ", 100, u" 平方毫米"},
    {u"公顷 = ", 10000, u" 平方米"},
    {u"平方公里 = ", 100, u" 公顷"},
    {u"公顷 = ", 15, u" 亩"},
    {u"平方米 = ", 9, u" 平方尺"},
}};
// There are only five, so question i uses entry (i − 1) mod 5: questions 1 and 6 ask the same
// conversion.
const std::array<Conversion, 5> kVolumeConversions{{
    {u"立方米 = ", 1000, u" 立方分米"},
    {u"立方米 = ", 1000000, u" 立方厘米"},
    {u"立方分米 = ", 1000, u" 立方厘米"},
    {u"立方分米 = ", 1000000, u" 立方毫米"},
    {u"立方厘米 = ", 1000, u" 立方毫米"},
}};

QString conversionPage(const page::PageSettings& s, RandomSource& random, bool area) {
    return page::questionPage(QString(), kConversionQuestions, [&](int i) {
        // Area question i uses area entry i − 1, and the fixed count of ten keeps that index in
        // range.
        const Conversion& c = area ? kAreaConversions[static_cast<std::size_t>(i - 1)]
                                   : kVolumeConversions[static_cast<std::size_t>((i - 1) % 5)];
        // The amount is 2..9, so the largest answer is 9 · 1000000 = 9000000.
        const int count = drawInt(random, 2, 9);
        return block(s, i, n(count) + QString::fromUtf16(c.from), n(count * c.factor), QString::fromUtf16(c.to));
    });
}

// Digits of a number below 10000 with their units; `leadingTen` writes 10 .. 19 as 十 .. 十九
// (at the head of the whole number) rather than 一十 .. 一十九 (after 百 or 千).
QString belowTenThousand(int v, bool leadingTen) {
    static const std::array<const char16_t*, 4> units{u"千", u"百", u"十", u""};
    const std::array<int, 4> digits{v / 1000, v / 100 % 10, v / 10 % 10, v % 10};
    QString out;
    // A zero digit after a written one leaves one 零 pending, written only before the next non-zero
    // digit: 1020 gives 一千零二十, 1100 gives 一千一百, and 1001 writes one 零 for its two zeros.
    bool pendingZero = false;
    for (std::size_t p = 0; p < 4; ++p) {
        const int d = digits[p];
        if (d == 0) {
            pendingZero = !out.isEmpty();
            continue;
        }
        if (pendingZero) out += u'零';
        pendingZero = false;
        // The 一 of the tens digit is dropped only when nothing is written yet and `leadingTen` is
        // set: 15 gives 十五, 115 gives 一百一十五, and 15 with `leadingTen` false gives 一十五.
        const bool bareTen = p == 2 && d == 1 && out.isEmpty() && leadingTen;
        if (!bareTen) out += numHan(QString::number(d));
        out += QString::fromUtf16(units[p]);
    }
    // A value of 0 gives an empty text; `biannumtoHan` answers zero itself.
    return out;
}

}  // namespace

QString numHan(const QString& digit) {
    static const QString digits = QStringLiteral("零一二三四五六七八九");
    // Only a single ASCII digit is accepted; its distance from '0' indexes the numeral string.
    if (digit.size() != 1 || digit[0] < u'0' || digit[0] > u'9') return {};
    return digits.at(digit[0].unicode() - u'0');
}

QString biannumtoHan(std::int64_t v) {
    if (v < 0) return {};
    if (v == 0) return QStringLiteral("零");
    if (v < 10000) return belowTenThousand(static_cast<int>(v), true);
    if (v >= 100000000) return {};
    // From 10000 up, the number splits at 万 and each half is read on its own.
    const int high = static_cast<int>(v / 10000), low = static_cast<int>(v % 10000);
    QString out = belowTenThousand(high, true) + u'万';
    if (low == 0) return out;
    // A non-zero low half under 1000 gets a 零 before it, and its 十 keeps its 一: 10500 gives 一万零五百,
    // 10015 gives 一万零一十五, and 20000 stops at 二万.
    return out + (low < 1000 ? QStringLiteral("零") : QString()) + belowTenThousand(low, false);
}

QString hundredthsText(std::int64_t h) {
    QString text = numText(h / 100);
    const int cents = static_cast<int>(h % 100);
    if (cents == 0) return text;
    // The hundredths are padded to two digits and a trailing zero is dropped: 1350 gives 13 and
    // "50", then "5", so 13.5; 5 gives 0.05.
    QString frac = QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0'));
    if (frac.endsWith(u'0')) frac.chop(1);
    return text + u'.' + frac;
}

QString QiuMT(const page::PageSettings& s, RandomSource& random, int code) {
    // The lesson node shows the two built-in lesson texts one after the other and draws nothing.
    if (code == kGroup * 100 + 1) return builtinTextFile(QStringLiteral("area_lesson.txt")) +
                                         builtinTextFile(QStringLiteral("volume_lesson.txt"));
    if (code == 5725714) return conversionPage(s, random, true);
    if (code == 5725715) return conversionPage(s, random, false);
    // Any other code is looked up in the shape table; the number of questions then comes from the
    // settings.
    for (const ShapePage& p : kShapePages) {
        if (p.code != code) continue;
        return page::questionPage(QString::fromUtf16(p.intro), s.questionCount, [&](int i) {
            const ShapeQuestion q = p.make(i, random);
            return block(s, i, q.question, q.answer, QString::fromUtf16(p.tail));
        });
    }
    return {};
}

}  // namespace tf::topics
