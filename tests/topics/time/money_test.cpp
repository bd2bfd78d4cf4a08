// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/time/money.h"

#include "support/question_probe.h"
#include "support/session_fixture.h"

#include <QRegularExpression>
#include <vector>

namespace tf {
namespace {

using testing::box;
using testing::questionText;
using topics::RenMinBi;

// The page codes of the six money drills. The last test shows that codes beside them, and codes of
// other drills, give an empty page.
constexpr int kYuanToJiao = 7899701, kJiaoToYuan = 7899702, kAdd = 7899703, kChange = 7899704, kMultiply = 7899705,
              kDivide = 7899706;

// One scripted draw: the range passed to pushInt together with the value to return for it.
struct Draw {
    int lo, hi, value;
};

class RenMinBiTest : public testing::SessionTest {
protected:
    void script(const std::vector<Draw>& ds) {
        for (const Draw& d : ds) draws->pushInt(d.lo, d.hi, d.value);
    }
};

// 3元7角 + 2元5角 = 37 + 25 = 62角, so the tags are 6 元 and 2 角.
TEST_F(RenMinBiTest, AdditionPageMarkupIsExact) {
    form().defaultTiCount = 1;
    script({{1, 15, 3}, {1, 9, 7}, {1, 15, 2}, {1, 9, 5}});
    EXPECT_EQ(
        RenMinBi(form().pageSettings(), *draws, kAdd),
        QStringLiteral(
            "钱数和钱数之间只有加减法运算，没有乘法运算。加法运算的应用题如：本子花了1元2角，铅笔花了1元3角，一共花了多"
            "钱？<br><br>"
            "第1题：3元7角 + 2元5角 = "
            " <input class=text  style='height:21;font-size:12pt'  name=answerleft1 type=text size=7 tag=6>元"
            " <input class=text  style='height:21;font-size:12pt'  name=answerright1 type=text size=7 tag=2>角<br><br>"
            "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=button name=finish "
            "type=button size=7 value=提交答案 tag=十><br><br>"));
}

TEST_F(RenMinBiTest, ScriptedDrawsGiveQuestionAndBoxes) {
    const struct Case {
        const char* name;
        int code;
        std::vector<Draw> draws;
        const char* question;
        const char* left;   // tag of answerleft1, or of answer1 for 元转角
        const char* right;  // tag of answerright1; empty for 元转角
    } cases[] = {
        {"yuan to jiao", kYuanToJiao, {{1, 15, 3}, {1, 9, 7}}, "3元7角 = ", "37", ""},
        {"jiao to yuan", kJiaoToYuan, {{1, 15, 15}, {1, 9, 9}}, "159角 = ", "15", "9"},
        {"addition without carry",
         kAdd,
         {{1, 15, 1}, {1, 9, 2}, {1, 15, 1}, {1, 9, 3}},
         "1元2角 + 1元3角 = ",
         "2",
         "5"},
        {"addition carrying to 0 jiao",
         kAdd,
         {{1, 15, 1}, {1, 9, 5}, {1, 15, 2}, {1, 9, 5}},
         "1元5角 + 2元5角 = ",
         "4",
         "0"},
        {"multiplication to whole yuan", kMultiply, {{1, 15, 1}, {1, 9, 5}, {2, 13, 4}}, "1元5角 × 4 = ", "6", "0"},
        {"largest multiplication", kMultiply, {{1, 15, 15}, {1, 9, 9}, {2, 13, 13}}, "15元9角 × 13 = ", "206", "7"},
        {"division", kDivide, {{1, 15, 1}, {1, 9, 7}, {2, 13, 4}}, "6元8角 ÷ 4 = ", "1", "7"},
        {"division redraws a whole-yuan total",
         kDivide,
         {{1, 15, 1}, {1, 9, 5}, {2, 13, 4}, {1, 15, 2}, {1, 9, 3}, {2, 13, 3}},
         "6元9角 ÷ 3 = ",
         "2",
         "3"},
    };
    form().defaultTiCount = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script(c.draws);
        const QString page = RenMinBi(form().pageSettings(), *draws, c.code);
        EXPECT_EQ(draws->remaining(), 0u);
        EXPECT_EQ(questionText(page, 1), QString::fromUtf8(c.question));
        if (c.code == kYuanToJiao) {
            EXPECT_EQ(box(page, "answer", 1).tag, QString::fromUtf8(c.left));
            EXPECT_EQ(box(page, "answer", 1).unit, QStringLiteral("角"));
            EXPECT_FALSE(box(page, "answerleft", 1).found);
        } else {
            EXPECT_EQ(box(page, "answerleft", 1).tag, QString::fromUtf8(c.left));
            EXPECT_EQ(box(page, "answerleft", 1).unit, QStringLiteral("元"));
            EXPECT_EQ(box(page, "answerright", 1).tag, QString::fromUtf8(c.right));
            EXPECT_EQ(box(page, "answerright", 1).unit, QStringLiteral("角"));
        }
    }
}

// The change page always has ten questions, paying with 5元 three times, 10元 three times, 50元 twice
// and 100元 twice. Each question draws the price's 元 from 0 to one less than the note and its 角
// from 1 to 9. For example, 5元 - 2元3角 = 50 - 23 = 27角 = 2元7角, and a price of 0元 is written with
// its 角 alone.
TEST_F(RenMinBiTest, ChangePageHasTenQuestionsWithTheirNotes) {
    const struct {
        int maxPriceYuan;  // the price's 元 part is drawn from 0 to this
        int priceYuan;
        int priceJiao;
        const char* question;
        const char* yuan;
        const char* jiao;
    } rows[] = {
        {4, 0, 3, "5元 - 3角 = ", "4", "7"},         {4, 2, 3, "5元 - 2元3角 = ", "2", "7"},
        {4, 4, 9, "5元 - 4元9角 = ", "0", "1"},      {9, 0, 1, "10元 - 1角 = ", "9", "9"},
        {9, 9, 5, "10元 - 9元5角 = ", "0", "5"},     {9, 5, 5, "10元 - 5元5角 = ", "4", "5"},
        {49, 49, 9, "50元 - 49元9角 = ", "0", "1"},  {49, 0, 2, "50元 - 2角 = ", "49", "8"},
        {99, 99, 1, "100元 - 99元1角 = ", "0", "9"}, {99, 37, 4, "100元 - 37元4角 = ", "62", "6"},
    };
    // Two draws per question, in question order.
    for (const auto& r : rows) script({{0, r.maxPriceYuan, r.priceYuan}, {1, 9, r.priceJiao}});
    form().defaultTiCount = 20;  // the change page ignores the setting
    const QString page = RenMinBi(form().pageSettings(), *draws, kChange);
    EXPECT_EQ(draws->remaining(), 0u);
    EXPECT_EQ(testing::questionCount(page), 10);
    for (int n = 1; n <= 10; ++n) {
        const auto& r = rows[n - 1];
        SCOPED_TRACE(n);
        EXPECT_EQ(questionText(page, n), QString::fromUtf8(r.question));
        EXPECT_EQ(box(page, "answerleft", n).tag, QString::fromUtf8(r.yuan));
        EXPECT_EQ(box(page, "answerright", n).tag, QString::fromUtf8(r.jiao));
    }
    EXPECT_TRUE(page.startsWith(QStringLiteral("钱数和钱数之间只有加减法运算，没有乘法运算。减法运算的应用题如：")));
}

// "a元b角" in 角.
int jiaoOf(const QString& yuan, const QString& jiao) { return yuan.toInt() * 10 + jiao.toInt(); }

// Over 40 seeds, each of the four drills builds its page. Every question is parsed and checked for
// its ranges and for its answer tags in 角. The change page has 10 questions; the others have 50.
TEST_F(RenMinBiTest, SeededPagesStayInRangeAndAnswerTheirQuestions) {
    const QRegularExpression moneyQuestion(QStringLiteral("^(\\d+)元(\\d+)角 ([+×÷]) (?:(\\d+)元(\\d+)角|(\\d+)) = $"));
    const QRegularExpression changeQuestion(QStringLiteral("^(\\d+)元 - (?:(\\d+)元)?(\\d+)角 = $"));
    form().defaultTiCount = 50;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Mt19937Random rng(seed);
        for (int code : {kAdd, kChange, kMultiply, kDivide}) {
            const QString page = RenMinBi(form().pageSettings(), rng, code);
            const int count = code == kChange ? 10 : 50;
            const auto qs = testing::questions(page);
            ASSERT_EQ(static_cast<int>(qs.size()), count);
            for (int n = 1; n <= count; ++n) {
                const QString q = qs[n - 1].text;
                ASSERT_EQ(qs[n - 1].number, n);
                SCOPED_TRACE(q.toStdString());
                const int answer = jiaoOf(qs[n - 1].box("answerleft").tag, qs[n - 1].box("answerright").tag);
                const int answerJiao = qs[n - 1].box("answerright").tag.toInt();
                // The 角 tag is a single digit in every drill.
                ASSERT_TRUE(answerJiao >= 0 && answerJiao <= 9);
                if (code == kChange) {
                    const auto m = changeQuestion.match(q);
                    ASSERT_TRUE(m.hasMatch());
                    const int note = m.captured(1).toInt();
                    // The note depends only on the position: questions 1 to 3 use 5元, 4 to 6 use
                    // 10元, 7 and 8 use 50元, and 9 and 10 use 100元.
                    EXPECT_EQ(note, n <= 3 ? 5 : n <= 6 ? 10 : n <= 8 ? 50 : 100);
                    EXPECT_NE(m.captured(2), QStringLiteral("0"));  // never "0元"
                    const int price = jiaoOf(m.captured(2), m.captured(3));
                    EXPECT_TRUE(m.captured(3).toInt() >= 1 && price < note * 10);
                    EXPECT_EQ(answer, note * 10 - price);
                    continue;
                }
                const auto m = moneyQuestion.match(q);
                ASSERT_TRUE(m.hasMatch());
                const int first = jiaoOf(m.captured(1), m.captured(2));
                const int firstJiao = m.captured(2).toInt();
                if (code == kAdd) {
                    const int second = jiaoOf(m.captured(4), m.captured(5));
                    // The first sum has nonzero 角 and at most 159角. The second sum has nonzero 角
                    // and lies between 11 and 159角.
                    EXPECT_TRUE(firstJiao >= 1 && first <= 159 && second % 10 != 0 && second >= 11 && second <= 159);
                    EXPECT_EQ(answer, first + second);
                } else if (code == kMultiply) {
                    const int times = m.captured(6).toInt();
                    // The multiplier is 2 to 13.
                    EXPECT_TRUE(firstJiao >= 1 && first >= 11 && first <= 159 && times >= 2 && times <= 13);
                    EXPECT_EQ(answer, first * times);
                } else {
                    const int divisor = m.captured(6).toInt();
                    EXPECT_NE(firstJiao, 0);  // no total such as 6元0角
                    // The divided-out answer lies between 11 and 159角 and never ends on whole 元.
                    EXPECT_TRUE(divisor >= 2 && divisor <= 13 && answer % 10 != 0 && answer >= 11 && answer <= 159);
                    EXPECT_EQ(answer * divisor, first);
                }
            }
        }
    }
}

// Codes beside the range, shortened ones and codes of other drills all give an empty page.
TEST_F(RenMinBiTest, OtherCodesGiveAnEmptyTextWithoutDrawing) {
    for (int code : {78997, 7899700, 7899707, 7234701, 71})
        EXPECT_TRUE(RenMinBi(form().pageSettings(), *draws, code).isEmpty()) << code;
}

}  // namespace
}  // namespace tf
