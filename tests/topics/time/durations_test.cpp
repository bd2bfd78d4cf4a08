// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/time/durations.h"

#include "support/question_probe.h"
#include "support/session_fixture.h"

#include <QRegularExpression>
#include <vector>

namespace tf {
namespace {

using testing::box;
using testing::questionText;
using topics::ShiJianJiSuan;

// The page codes of the five duration drills. The last test shows that neighbouring codes, and
// codes of other drills, give an empty page.
constexpr int kAdd = 7234701, kSubtract = 7234702, kMultiply = 7234703, kDivide = 7234704, kRatio = 7234705;

// One scripted draw: the range passed to pushInt together with the value to return for it.
struct Draw {
    int lo, hi, value;
};

class ShiJianJiSuanTest : public testing::SessionTest {
protected:
    // Queues the draws in order. Each case must list every draw the generator makes, including
    // those it makes again after rejecting a total.
    void script(const std::vector<Draw>& ds) {
        for (const Draw& d : ds) draws->pushInt(d.lo, d.hi, d.value);
    }
};

// Draws 1, 27 and 5 give 1小时27分 × 5 = 435 minutes = 7小时15分, hence tags 7 and 15. The finish button
// carries tag 十.
TEST_F(ShiJianJiSuanTest, DurationPageMarkupIsExact) {
    form().defaultTiCount = 1;
    script({{1, 15, 1}, {1, 59, 27}, {1, 15, 5}});
    EXPECT_EQ(
        ShiJianJiSuan(form().pageSettings(), *draws, kMultiply),
        QStringLiteral(
            "乘法运算的应用题如：机床加工一个零件需要1小时27分钟，问加工5个这样的零件需要多长时间？<br><br>"
            "第1题：1小时27分 × 5 = "
            " <input class=text  style='height:21;font-size:12pt'  name=answerleft1 type=text size=7 tag=7>小时"
            " <input class=text  style='height:21;font-size:12pt'  name=answerright1 type=text size=7 tag=15>分<br><br>"
            "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=button name=finish "
            "type=button size=7 value=提交答案 tag=十><br><br>"));
}

TEST_F(ShiJianJiSuanTest, ScriptedDrawsGiveQuestionAndBoxes) {
    // 1小时48分 + 2小时27分 = 4小时15分. The subtraction case uses the same draws but shows that sum first:
    // 4小时15分 - 2小时27分 = 1小时48分.
    const std::vector<Draw> sumDraws{{1, 15, 1}, {1, 59, 48}, {1, 15, 2}, {1, 59, 27}};
    // In the multiplication case, 15小时59分 is 959 minutes and × 15 gives 14385 = 239小时45分. In the
    // first division case, 1小时30分 × 2 = 3小时 falls on a whole hour and is drawn again, and 2小时15分 ×
    // 3 = 6小时45分 is shown. In the ratio case, 1小时30分 × 4 = 6小时 is redrawn, and 3小时30分 × 3 =
    // 10小时30分 gives the answer 3.
    const struct Case {
        const char* name;
        int code;
        std::vector<Draw> draws;
        const char* question;
        const char* hours;    // tag of answerleft1, or of answer1 on the ratio page
        const char* minutes;  // tag of answerright1
    } cases[] = {
        {"addition carries an hour", kAdd, sumDraws, "1小时48分 + 2小时27分 = ", "4", "15"},
        {"addition without carry",
         kAdd,
         {{1, 15, 15}, {1, 59, 1}, {1, 15, 15}, {1, 59, 58}},
         "15小时1分 + 15小时58分 = ",
         "30",
         "59"},
        {"subtraction shows the carried sum", kSubtract, sumDraws, "4小时15分 - 2小时27分 = ", "1", "48"},
        {"multiplication", kMultiply, {{1, 15, 15}, {1, 59, 59}, {1, 15, 15}}, "15小时59分 × 15 = ", "239", "45"},
        {"multiplication by one", kMultiply, {{1, 15, 3}, {1, 59, 5}, {1, 15, 1}}, "3小时5分 × 1 = ", "3", "5"},
        {"division redraws a total on whole hours",
         kDivide,
         {{1, 15, 1}, {1, 59, 30}, {2, 16, 2}, {1, 15, 2}, {1, 59, 15}, {2, 16, 3}},
         "6小时45分 ÷ 3 = ",
         "2",
         "15"},
        {"ratio redraws a total on whole hours",
         kRatio,
         {{1, 9, 1}, {1, 59, 30}, {2, 16, 4}, {1, 9, 3}, {1, 59, 30}, {2, 16, 3}},
         "10小时30分 ÷ 3小时30分 = ",
         "3",
         ""},
    };
    form().defaultTiCount = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script(c.draws);
        const QString page = ShiJianJiSuan(form().pageSettings(), *draws, c.code);
        // Nothing left queued proves the generator made exactly the scripted draws, including the
        // redraw.
        EXPECT_EQ(draws->remaining(), 0u);
        EXPECT_EQ(questionText(page, 1), QString::fromUtf8(c.question));
        // The ratio page has a single answer box whose unit is 倍, not an hours and minutes pair.
        if (c.code == kRatio) {
            EXPECT_EQ(box(page, "answer", 1).tag, QString::fromUtf8(c.hours));
            EXPECT_EQ(box(page, "answer", 1).unit, QStringLiteral("倍"));
        } else {
            EXPECT_EQ(box(page, "answerleft", 1).tag, QString::fromUtf8(c.hours));
            EXPECT_EQ(box(page, "answerleft", 1).unit, QStringLiteral("小时"));
            EXPECT_EQ(box(page, "answerright", 1).tag, QString::fromUtf8(c.minutes));
            EXPECT_EQ(box(page, "answerright", 1).unit, QStringLiteral("分"));
        }
    }
}

// Unscripted pages use a seeded Mt19937Random. Every drill opens with its own intro ending in ？,
// and the page holds defaultTiCount questions.
TEST_F(ShiJianJiSuanTest, EveryPageOpensWithItsIntroLine) {
    const struct {
        int code;
        const char* start;
    } cases[] = {
        {kAdd, "时间和时间之间只有加减法运算，没有乘法运算。加法运算的应用题如："},
        {kSubtract, "时间和时间之间只有加减法运算，没有乘法运算。减法运算的应用题如："},
        {kMultiply, "乘法运算的应用题如："},
        {kDivide, "除法运算的应用题如：机床今天运转了9小时12分"},
        {kRatio, "除法运算的应用题还有如："},
    };
    Mt19937Random rng(7);
    for (const auto& c : cases) {
        const QString page = ShiJianJiSuan(form().pageSettings(), rng, c.code);
        EXPECT_TRUE(page.startsWith(QString::fromUtf8(c.start))) << c.code;
        EXPECT_TRUE(page.contains(QStringLiteral("？<br><br>第1题："))) << c.code;
        EXPECT_EQ(testing::questionCount(page), form().defaultTiCount);
    }
}

// Over 40 seeds, each of the five drills builds 50 questions. Each question is parsed and checked
// for its ranges and for its answer tags, with all arithmetic done in minutes.
TEST_F(ShiJianJiSuanTest, SeededPagesStayInRangeAndAnswerTheirQuestions) {
    const QRegularExpression durationQuestion(
        QStringLiteral("^(\\d+)小时(\\d+)分 ([-+×÷]) (?:(\\d+)小时(\\d+)分|(\\d+)) = $"));
    // Converts hours and minutes to minutes; for example "1", "27" gives 87.
    auto minutesOf = [](const QString& h, const QString& m) { return h.toInt() * 60 + m.toInt(); };
    form().defaultTiCount = 50;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Mt19937Random rng(seed);
        for (int code : {kAdd, kSubtract, kMultiply, kDivide, kRatio}) {
            const QString page = ShiJianJiSuan(form().pageSettings(), rng, code);
            const auto qs = testing::questions(page);
            ASSERT_EQ(static_cast<int>(qs.size()), 50);
            for (int n = 1; n <= 50; ++n) {
                const QString q = qs[n - 1].text;
                ASSERT_EQ(qs[n - 1].number, n);
                SCOPED_TRACE(q.toStdString());
                const auto m = durationQuestion.match(q);
                ASSERT_TRUE(m.hasMatch());
                const int firstMinutes = m.captured(2).toInt();
                const int first = minutesOf(m.captured(1), m.captured(2));
                EXPECT_LE(firstMinutes, 59);
                // On ratio questions the divisor's hours are 1 to 9 and its minutes at least 1.
                // The multiple is 2 to 16, and the total never falls on a whole hour.
                if (code == kRatio) {
                    const int divisor = minutesOf(m.captured(4), m.captured(5));
                    const int times = qs[n - 1].box("answer").tag.toInt();
                    EXPECT_NE(firstMinutes, 0);
                    EXPECT_TRUE(m.captured(4).toInt() >= 1 && m.captured(4).toInt() <= 9 && m.captured(5).toInt() >= 1);
                    EXPECT_TRUE(times >= 2 && times <= 16);
                    EXPECT_EQ(divisor * times, first);
                    continue;
                }
                const QString hoursTag = qs[n - 1].box("answerleft").tag;
                const QString minutesTag = qs[n - 1].box("answerright").tag;
                const int answer = minutesOf(hoursTag, minutesTag);
                EXPECT_TRUE(minutesTag.toInt() >= 0 && minutesTag.toInt() <= 59);
                // Both operands of an addition or a subtraction have hours 1 to 15 and minutes of
                // at least 1.
                if (code == kAdd || code == kSubtract) {
                    const int second = minutesOf(m.captured(4), m.captured(5));
                    EXPECT_TRUE(m.captured(4).toInt() >= 1 && m.captured(4).toInt() <= 15 &&
                                m.captured(5).toInt() >= 1);
                    if (code == kAdd) {
                        EXPECT_TRUE(m.captured(1).toInt() >= 1 && firstMinutes >= 1);
                        EXPECT_EQ(answer, first + second);
                    } else {
                        // The difference always keeps at least one hour and one minute.
                        EXPECT_TRUE(hoursTag.toInt() >= 1 && minutesTag.toInt() >= 1);
                        EXPECT_EQ(answer, first - second);
                    }
                } else if (code == kMultiply) {
                    // The multiplier is 1 to 15, and the first operand never has zero minutes.
                    const int times = m.captured(6).toInt();
                    EXPECT_TRUE(times >= 1 && times <= 15 && firstMinutes >= 1);
                    EXPECT_EQ(answer, first * times);
                } else {
                    const int divisor = m.captured(6).toInt();
                    EXPECT_NE(firstMinutes, 0);  // never a total on whole hours
                    EXPECT_TRUE(divisor >= 2 && divisor <= 16 && minutesTag.toInt() >= 1);
                    EXPECT_EQ(answer * divisor, first);
                }
            }
        }
    }
}

// Codes next to the range, a shortened one and codes from other drills all give an empty page.
TEST_F(ShiJianJiSuanTest, OtherCodesGiveAnEmptyText) {
    for (int code : {72347, 7234700, 7234706, 7797701, 7899701})
        EXPECT_TRUE(ShiJianJiSuan(form().pageSettings(), *draws, code).isEmpty()) << code;
}

}  // namespace
}  // namespace tf
