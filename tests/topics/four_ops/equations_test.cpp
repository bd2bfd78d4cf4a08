// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/four_ops/equations.h"

#include "page/page_format.h"
#include "platform/expression_evaluator.h"
#include "support/session_fixture.h"

#include <QRegularExpression>
#include <vector>

namespace tf {
namespace {

using topics::QiuFangCheng;

const QString kAnswerLine = QStringLiteral("<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; x =");

class EquationTest : public testing::SessionTest {
protected:
    // Scripts the draw that makes floor(n · u) give v.
    void pushU(int n, int v) { draws->push(n == 0 ? 0.5 : (v + 0.5) / n); }
};

TEST_F(EquationTest, PageMarkupIsExact) {
    form().defaultTiCount = 2;
    pushU(45, 5), pushU(45, 9);   // x = 8, b = 12
    pushU(45, 0), pushU(45, 44);  // x = 3, b = 47
    EXPECT_EQ(QiuFangCheng(form().pageSettings(), *draws, 79681),
              QStringLiteral("第1题： x + 12 = 20<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; x = <input class=text  "
                             "style='height:21;font-size:12pt'  name=answer1 type=text size=7 tag=8><br><br>"
                             "第2题： x + 47 = 50<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; x = <input class=text  "
                             "style='height:21;font-size:12pt'  name=answer2 type=text size=7 tag=3><br><br>") +
                  page::submitBlock());
    EXPECT_EQ(draws->remaining(), 0u);
}

TEST_F(EquationTest, EquationsByTypeFromTheirDraws) {
    const struct Case {
        int code;
        std::vector<std::pair<int, int>> draws;  // (n, value) of each floor(n · u), in draw order
        const char* equation;                    // the line before the answer box, from "题："
        const char* x;
    } cases[] = {
        {79681, {{45, 0}, {45, 44}}, "题： x + 47 = 50", "3"},
        {79682, {{45, 44}, {45, 0}}, "题： 50 - x = 3", "47"},
        {79683, {{45, 0}, {15, 14}, {7, 6}}, "题： 8x + 3 = 139", "17"},  // b, x, a
        {79684, {{45, 44}, {15, 0}, {7, 0}}, "题： 53 - 2x = 47", "3"},
        // Type 3: a, b, x, d. With s = (a − b)·x = 2 the only d is 0, and "- 0" is left out.
        {79685, {{15, 0}, {2, 1}, {8, 0}, {0, 0}}, "题： 3x  = 2x + 2", "2"},
        {79685, {{15, 0}, {2, 0}, {8, 0}, {2, 0}}, "题： 3x  = x + 4", "2"},
        {79685, {{15, 2}, {4, 0}, {8, 1}, {10, 4}}, "题： 5x - 4 = x + 8", "3"},
        {79686, {{45, 44}, {46, 1}, {8, 7}, {403, 100}}, "题： 47x - 100 = 2x + 305", "9"},
        {79686, {{45, 44}, {46, 45}, {8, 7}, {7, 0}}, "题： 47x  = 46x + 9", "9"},
        // Type 4: a, b, x, e; a coefficient 1 leaves a bare x at the end.
        {79687, {{15, 0}, {2, 0}, {8, 0}, {10, 0}}, "题： 6 - 3x = 2 - x", "2"},
        {79687, {{15, 14}, {16, 15}, {8, 7}, {10, 9}}, "题： 20 - 17x = 11 - 16x", "9"},
        {79688, {{45, 44}, {46, 12}, {8, 7}, {20, 19}}, "题： 327 - 47x = 21 - 13x", "9"},
    };
    form().defaultTiCount = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equation);
        for (const auto& [n, v] : c.draws) pushU(n, v);
        const QString page = QiuFangCheng(form().pageSettings(), *draws, c.code);
        EXPECT_EQ(draws->remaining(), 0u);
        EXPECT_EQ(page, QStringLiteral("第1") + QString::fromUtf8(c.equation) + kAnswerLine +
                            page::answerBox(form().pageSettings(), 1, QString::fromLatin1(c.x)) +
                            QStringLiteral("<br><br>") + page::submitBlock());
    }
}

TEST_F(EquationTest, GroupNodeAndOtherCodesGiveNoPage) {
    for (int code : {7968, 79680, 79689, 796811}) EXPECT_EQ(QiuFangCheng(form().pageSettings(), *draws, code), QString());
}

// Each equation read back and solved by putting its answer in for x: both sides must agree, and
// every number shown is a positive whole number.
TEST(EquationPages, EveryAnswerSolvesItsEquation) {
    static const QRegularExpression question(
        QStringLiteral("第\\d+题： (.*?)<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; x = <input[^>]* tag=(\\d+)>"));
    static const QRegularExpression coefficient(QStringLiteral("(\\d)x"));
    static const QRegularExpression noCoefficientOne(QStringLiteral("(?<![0-9])1x"));
    Mt19937Random random(7);
    page::PageSettings settings;
    settings.questionCount = 50;
    for (int code = 79681; code <= 79688; ++code) {
        const QString page = QiuFangCheng(settings, random, code);
        int seen = 0;
        for (auto it = question.globalMatch(page); it.hasNext(); ++seen) {
            const auto m = it.next();
            const QString eq = m.captured(1);
            const QString x = m.captured(2);
            EXPECT_FALSE(eq.contains(noCoefficientOne)) << eq.toStdString();
            for (const QString& num : eq.split(QRegularExpression(QStringLiteral("[^0-9]+")), Qt::SkipEmptyParts))
                EXPECT_GT(num.toInt(), 0) << eq.toStdString();
            QString filled = eq;
            filled.replace(coefficient, QStringLiteral("\\1*x")).replace(u'x', u'(' + x + u')');
            const QStringList sides = filled.split(u'=');
            ASSERT_EQ(sides.size(), 2) << eq.toStdString();
            EXPECT_EQ(exactExpressionValue(sides[0]), exactExpressionValue(sides[1])) << eq.toStdString() << " x=" << x.toStdString();
        }
        EXPECT_EQ(seen, 50) << code;
    }
}

}  // namespace
}  // namespace tf
