// SPDX-License-Identifier: GPL-3.0-or-later
// `QiuMT`: the area and volume pages ask the sizes their question number gives, expect exact
// answers, and write the answers of the fraction pages as Chinese numerals for every count.
#include "page/page_format.h"
#include "platform/headless/scripted_random.h"
#include "support/qstring_printer.h"
#include "topics/word_problems/areas_volumes.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

namespace tf::topics {
namespace {

// The tag of every answer box on a page, in order.
QStringList answers(const QString& html) {
    QStringList tags;
    // The tag runs to the first '>', so the tags compared here hold no '>'.
    static const QRegularExpression box(QStringLiteral("name=answer\\d+ type=text size=7 tag=([^>]*)>"));
    for (auto it = box.globalMatch(html); it.hasNext();) tags << it.next().captured(1);
    return tags;
}

page::PageSettings withCount(int count) {
    // Only the question count is set; every other setting keeps its default.
    page::PageSettings s;
    s.questionCount = count;
    return s;
}

QString pageOf(int code, int count = 10, std::initializer_list<double> draws = {}) {
    // Each call gets its own scripted source holding exactly the given doubles. Pages that draw
    // nothing are built from an empty list.
    headless::ScriptedRandom random(draws);
    return QiuMT(withCount(count), random, code);
}

TEST(ChineseNumerals, AreWrittenAsAChildWritesThem) {
    const struct {
        std::int64_t n;
        const char16_t* han;
    } cases[] = {
        {1, u"一"},          {10, u"十"},           {19, u"十九"},         {20, u"二十"},
        {42, u"四十二"},     {100, u"一百"},        {109, u"一百零九"},    {110, u"一百一十"},
        {115, u"一百一十五"}, {132, u"一百三十二"}, {199, u"一百九十九"}, {200, u"二百"},
        {205, u"二百零五"},  {462, u"四百六十二"},  {1000, u"一千"},       {1005, u"一千零五"},
        {1015, u"一千零一十五"}, {1050, u"一千零五十"}, {2652, u"二千六百五十二"}, {2703, u"二千七百零三"},
        {10500, u"一万零五百"}, {120000, u"十二万"}, {0, u"零"},            {-3, u""},
    };
    // 10 to 19 open with 十, but inside a larger number the ten takes 一, as in 110 → 一百一十. A run of
    // zeros inside is read as one 零, as in 1005 → 一千零五. 0 gives 零 and a negative number gives an
    // empty string.
    for (const auto& c : cases) EXPECT_EQ(biannumtoHan(c.n), QString::fromUtf16(c.han)) << c.n;
    // numHan reads a single digit only. Longer or non-digit input gives an empty string.
    EXPECT_EQ(numHan(QStringLiteral("0")), QStringLiteral("零"));
    EXPECT_EQ(numHan(QStringLiteral("7")), QStringLiteral("七"));
    EXPECT_EQ(numHan(QStringLiteral("12")), QString());
    EXPECT_EQ(numHan(QStringLiteral("a")), QString());
}

TEST(AreasAndVolumes, SquarePageIsTheSameOnEveryVisitAndReadsExactly) {
    const QString html = pageOf(5725702);
    // Two builds from empty draw lists must match, so this page depends on no draws.
    EXPECT_EQ(html, pageOf(5725702));
    // Question n asks for side n, so answer n is n².
    EXPECT_EQ(answers(html), QString("1 4 9 16 25 36 49 64 81 100").split(u' '));
    // Default settings, used only to render the expected answer box markup.
    page::PageSettings s;
    EXPECT_TRUE(html.startsWith(
        QStringLiteral("设正方形的边长是a，那么正方形的面积S=a<sup>2</sup>，求以下边长的正方形的面积：<br><br>"
                       "第1题：边长是1厘米的正方形的面积 = ") +
        page::answerBox(s, 1, QStringLiteral("1")) + QStringLiteral(" 平方厘米<br><br>第2题：")));
    EXPECT_TRUE(html.endsWith(page::submitBlock()));
}

TEST(AreasAndVolumes, ShapePagesExpectTheirExactAnswers) {
    const struct {
        int code;
        int question;
        const char* expected;
    } cases[] = {
        {5725716, 3, "3"},         {5725703, 1, "六"},     {5725703, 10, "一百三十二"}, {5725704, 2, "13.5"},
        {5725705, 8, "九十九"},    {5725706, 1, "4"},      {5725706, 2, "7.5"},         {5725707, 7, "153.86"},
        {5725709, 3, "27"},        {5725710, 1, "24"},     {5725711, 1, "37.68"},       {5725712, 1, "12.56"},
        {5725713, 1, "62.8"},      {5725707, 1, "3.14"},
    };
    // value() gives an empty string for a missing question, so a short page fails here instead of
    // crashing. 153.86 is 3.14·7², and 3.14 is 3.14·1².
    for (const auto& c : cases)
        EXPECT_EQ(answers(pageOf(c.code)).value(c.question - 1), QString::fromUtf8(c.expected)) << c.code;
    const QString rectangle = pageOf(5725703);
    EXPECT_TRUE(rectangle.contains(QStringLiteral("第1题：长方形的长是三分之一厘米，宽是二分之一厘米，<br>")));
    // The fraction pages ask for answers in Chinese characters.
    EXPECT_TRUE(rectangle.contains(QStringLiteral("（答案用汉字写）")));
}

TEST(AreasAndVolumes, LongPagesStayRightWhereSinglePrecisionWouldNot) {
    // 50 questions: the fraction pages need numerals in the thousands, the solids six digits.
    EXPECT_EQ(answers(pageOf(5725703, 50)).value(49), QStringLiteral("二千六百五十二"));
    EXPECT_EQ(answers(pageOf(5725705, 50)).value(49), QStringLiteral("二千七百零三"));
    EXPECT_EQ(answers(pageOf(5725711, 50)).value(49), QStringLiteral("424691.28"));   // 3.14·51²·52
    EXPECT_EQ(answers(pageOf(5725712, 50)).value(49), QStringLiteral("141563.76"));   // the same ÷ 3
    // 32988.84 equals 2·3.14·51·(51 + 52), with the same 51 and 52 as the line above.
    EXPECT_EQ(answers(pageOf(5725713, 50)).value(49), QStringLiteral("32988.84"));
    // A count of 20 gives 20 answer boxes on this solid page.
    EXPECT_EQ(answers(pageOf(5725710, 20)).size(), 20);
}

TEST(AreasAndVolumes, RandomPagesUseTheirDraws) {
    // Triangle height: k = 2 for question 1 gives height 3, base 2, area 3.
    const QString triangle = pageOf(5725717, 10, {0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    EXPECT_TRUE(triangle.contains(QStringLiteral("第1题：三角形的底是2厘米，面积是3平方厘米，")));
    EXPECT_EQ(answers(triangle).value(0), QStringLiteral("3"));
    EXPECT_EQ(answers(triangle).value(1), QStringLiteral("3"));  // k = 1: height 2 + 1
    // Sector: radius 1 and 60 degrees give 0.5233… → 0.52; radius 2 and 90 degrees 3.14;
    // radius 3 and 45 degrees 3.5325 → 3.53 (halves away from zero: 90° on radius 1 is 0.785 → 0.79).
    headless::ScriptedRandom random;
    random.pushInt(1, 179, 60);
    random.pushInt(1, 179, 90);
    random.pushInt(1, 179, 45);
    // Three questions, so the three scripted integer draws are exactly what this page consumes.
    const QString sector = QiuMT(withCount(3), random, 5725708);
    // 3.14·1²·60/360 = 0.5233 → 0.52, 3.14·2²·90/360 = 3.14, and 3.14·3²·45/360 = 3.5325 → 3.53.
    EXPECT_EQ(answers(sector), QString("0.52 3.14 3.53").split(u' '));
    EXPECT_TRUE(sector.contains(QStringLiteral("（四舍五入保留2位小数）")));
    headless::ScriptedRandom half;
    half.pushInt(1, 179, 90);
    EXPECT_EQ(answers(QiuMT(withCount(1), half, 5725708)), QStringList{QStringLiteral("0.79")});
}

TEST(AreasAndVolumes, ConversionPagesAlwaysAskTenInTheirOrder) {
    headless::ScriptedRandom random;
    // Fifty questions are asked for, but the page holds only ten, one draw each, in a fixed order
    // of units. With 4 the answers run 400, 40000 and so on, as listed.
    for (int i = 0; i < 10; ++i) random.pushInt(2, 9, 4);
    const QString area = QiuMT(withCount(50), random, 5725714);
    EXPECT_EQ(answers(area),
              QString("400 40000 400 4000000 4000000 400 40000 400 60 36").split(u' '));
    EXPECT_TRUE(area.startsWith(QStringLiteral("第1题：4平方米 = ")));
    EXPECT_TRUE(area.contains(QStringLiteral("第9题：4公顷 = ")));
    EXPECT_TRUE(area.contains(QStringLiteral("tag=60> 亩")));
    // The same source is reused: the first page consumed its ten draws, so ten more are queued for
    // the volume page.
    for (int i = 0; i < 10; ++i) random.pushInt(2, 9, 3);
    EXPECT_EQ(answers(QiuMT(withCount(20), random, 5725715)),
              QString("3000 3000000 3000 3000000 3000 3000 3000000 3000 3000000 3000").split(u' '));
}

TEST(AreasAndVolumes, LessonHasNoButtonAndTheGroupNoPage) {
    const QString lesson = pageOf(5725701);
    EXPECT_TRUE(lesson.startsWith(QStringLiteral("　　<b>面积：物体的表面的大小，叫做它们的面积。</b>")));
    EXPECT_TRUE(lesson.contains(QStringLiteral("　　<b>体积：指物质或物体所占空间的大小。</b>")));
    // The lesson page has no finish button.
    EXPECT_FALSE(lesson.contains(QStringLiteral("finish")));
    // The group code and an unknown code in the same family both give an empty string.
    EXPECT_EQ(pageOf(57257), QString());
    EXPECT_EQ(pageOf(5725799), QString());
}

}  // namespace
}  // namespace tf::topics
