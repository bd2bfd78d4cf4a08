// SPDX-License-Identifier: GPL-3.0-or-later
// Word problems from templates: what each placeholder draws, the unit and worked line in the
// box's tag, the page built from a file, and files that are missing, short or malformed.
#include "page/page_format.h"
#include "platform/headless/scripted_random.h"
#include "support/qstring_printer.h"
#include "topics/word_problems/word_templates.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

namespace tf::topics {
namespace {

using headless::ScriptedRandom;

TEST(WordTemplate, FillsTheNumbersAndCarriesAnswerUnitAndWorkedLine) {
    ScriptedRandom random;
    random.pushInt(3, 8, 5);
    random.pushInt(2, 5, 4);
    const auto q = fillTemplate(QStringLiteral("小明有(x=3_9)个苹果，妈妈又给他(y=2_6)个，现在有(z=x+y)个?"), random);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->text, QStringLiteral("小明有5个苹果，妈妈又给他4个，现在有多少个?"));
    EXPECT_EQ(q->answer, QStringLiteral("9个"));
    EXPECT_EQ(q->worked, QStringLiteral("5+4=9个"));
}

TEST(WordTemplate, EvenAndMultipleAndThirdNumbers) {
    // (x=10#20) draws again until it is even: 13 and 17 are refused, 14 is taken.
    ScriptedRandom random;
    random.pushInt(10, 19, 13);
    random.pushInt(10, 19, 17);
    random.pushInt(10, 19, 14);
    auto q = fillTemplate(QStringLiteral("(x=10#20)个分成两半，每半(z=x/2)个"), random);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->answer, QStringLiteral("7个"));
    EXPECT_EQ(random.remaining(), 0u);

    // (y=x*2_5) with x = 7 is 14, 21 or 28; l is drawn after y.
    for (int k = 2; k <= 4; ++k) {
        random.pushInt(7, 7, 7);
        random.pushInt(2, 4, k);
        random.pushInt(1, 2, 2);
        q = fillTemplate(QStringLiteral("(x=7_8)和(y=x*2_5)和(l=1_3)：(z=y/x+l)倍"), random);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->text, QStringLiteral("7和") + QString::number(7 * k) + QStringLiteral("和2：多少倍"));
        EXPECT_EQ(q->worked, QString::number(7 * k) + QStringLiteral("/7+2=") + QString::number(k + 2) + u'倍');
    }
}

TEST(WordTemplate, UnitsAndRemainders) {
    const struct {
        const char16_t* line;
        const char16_t* answer;
    } cases[] = {
        {u"重(x=3_4)千克，共(z=x*2)千克。", u"6千克"},
        {u"面积(x=3_4)，共(z=x*2)平方厘米。", u"6平方厘米"},
        {u"面积(x=3_4)，共(z=x*2)平方米。", u"6平方米"},
        {u"(x=3_4)辆车，共(z=x*4)个轮子?", u"12个"},
        {u"(x=3_4)除以2得(z=x/2)米", u"1.5米"},
        {u"(x=17_18)个桃，每盘(y=5_6)个，还剩(z=qiuu)个桃?", u"2个桃"},
    };
    for (const auto& c : cases) {
        ScriptedRandom random{0.0, 0.0};
        const auto q = fillTemplate(QString::fromUtf16(c.line), random);
        ASSERT_TRUE(q) << QString::fromUtf16(c.line).toStdString();
        EXPECT_EQ(q->answer, QString::fromUtf16(c.answer)) << QString::fromUtf16(c.line).toStdString();
    }
    ScriptedRandom random{0.0, 0.0};
    EXPECT_EQ(fillTemplate(QStringLiteral("(x=17_18)个桃，每盘(y=5_6)个，还剩(z=qiuu)个桃?"), random)->worked,
              QStringLiteral("17除以5的余数=2个桃"));
}

TEST(WordTemplate, LinesThatCannotBeUsedAreRecognisedWithoutDrawing) {
    const char16_t* bad[] = {
        u"",                                      // an empty last line
        u"小明有3个苹果，现在有(z=3+1)个?",       // no (x=
        u"(x=5)个，共(z=x+1)个",                  // no range
        u"(x=9_9)个，共(z=x+1)个",                // an empty range
        u"(x=3#4)个，共(z=x+1)个",                // no even number in it
        u"(x=a_9)个，共(z=x+1)个",                // not a number
        u"(x=3_9个，共(z=x+1)个",                 // the range never closes
        u"(x=3_9)个，共多少个",                   // no answer placeholder
        u"(x=3_9)个，还剩(z=qiuu)个?",            // a remainder without y
        u"(x=3_9)个，每盘(y=2_5)个，还剩(z=qiuu)个", // a remainder without "?"
        u"(x=3_9)个，共(z=x+1) 个",               // a blank as unit would cut the tag
    };
    for (const char16_t* line : bad) EXPECT_FALSE(isUsableTemplate(QString::fromUtf16(line))) << QString::fromUtf16(line).toStdString();
    EXPECT_TRUE(isUsableTemplate(QStringLiteral("(x=3_9)个，共(z=x+1)个")));
    // Numbers that give no value (a division by zero) give no problem.
    ScriptedRandom random{0.0, 0.0};
    EXPECT_FALSE(fillTemplate(QStringLiteral("(x=3_4)个分给(y=0_1)人，每人(z=x/y)个"), random));
}

// A template file of `count` lines "第i行…(x=1_2)…(z=x+i)个".
QString file(int count, const QString& extra = {}) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("第%1行有(x=1_2)个，再加%1个是(z=x+%1)个?").arg(i);
    return lines.join(QStringLiteral("\r\n")) + extra;
}

QStringList questionLines(const QString& html) {
    QStringList found;
    static const QRegularExpression q(QStringLiteral("(\\d+)：第(\\d+)行"));
    for (auto it = q.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        found << m.captured(1) + u'/' + m.captured(2);
    }
    return found;
}

TEST(WordProblemPage, TenDifferentLinesInFileOrderNumberedFromOne) {
    ScriptedRandom random;
    // Lines drawn (from 0): 11, 3, 3 again (refused), 0, 7, 1, 9, 5, 2, 14, 6.
    for (int i : {11, 3, 3, 0, 7, 1, 9, 5, 2, 14, 6}) random.pushInt(0, 14, i);
    for (int i = 0; i < 10; ++i) random.push(0.0);  // x of each problem: 1
    const page::PageSettings s;
    const QString html = wordProblemPageFromText(s, random, file(15), QStringLiteral("一年级应用题.txt"));
    EXPECT_EQ(questionLines(html), QString("1/1 2/2 3/3 4/4 5/6 6/7 7/8 8/10 9/12 10/15").split(u' '));
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_TRUE(html.startsWith(QStringLiteral("1：第1行有1个，再加1个是多少个?<br>答案 = ") +
                                page::styledBox(s, QStringLiteral("answer1"), QStringLiteral("2个|1+1=2个"),
                                                page::BoxSize::Wide) +
                                QStringLiteral("<br><br>2：")));
    EXPECT_TRUE(html.endsWith(page::viewAnswerBlock()));
}

TEST(WordProblemPage, ShortOrBrokenFilesAskWhatTheyCan) {
    const page::PageSettings s;
    // Four good lines, a broken one and an empty last line: four problems, every line once.
    ScriptedRandom random;
    for (int i : {2, 0, 3, 1}) random.pushInt(0, 3, i);
    for (int i = 0; i < 4; ++i) random.push(0.0);
    const QString html =
        wordProblemPageFromText(s, random, file(2) + QStringLiteral("\r\n坏的一行(z=1)\r\n") + file(2) + "\r\n",
                                QStringLiteral("二年级应用题.txt"));
    EXPECT_EQ(questionLines(html), QString("1/1 2/2 3/1 4/2").split(u' '));
    EXPECT_EQ(html.count(QStringLiteral("name=finish")), 1);

    ScriptedRandom none;
    const QString empty = wordProblemPageFromText(s, none, QStringLiteral("没有占位的一行\r\n"), QStringLiteral("三年级应用题.txt"));
    EXPECT_TRUE(empty.contains(QStringLiteral("“三年级应用题.txt”里没有一道能用的题目。")));
    EXPECT_FALSE(empty.contains(QStringLiteral("finish")));
    const QString missing = wordProblemPage(s, none, nullptr, QStringLiteral("三年级应用题.txt"));
    EXPECT_TRUE(missing.contains(QStringLiteral("程序的文件夹里没有“三年级应用题.txt”这个文件。")));
    EXPECT_FALSE(missing.contains(QStringLiteral("finish")));
}

}  // namespace
}  // namespace tf::topics
