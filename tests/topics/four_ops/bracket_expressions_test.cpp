// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/four_ops/bracket_expressions.h"

#include "page/page_format.h"
#include "platform/expression_evaluator.h"
#include "support/question_probe.h"
#include "support/session_fixture.h"

#include <QRegularExpression>
#include <array>
#include <cmath>
#include <vector>

namespace tf {
namespace {

using topics::bracketExpressionPage;
using Four = std::array<int, 4>;

// One scripted question: every try's four draws in order, the text the page should show (without
// "= "), and the answer tag it should carry.
struct Question {
    std::vector<Four> draws;  // a, b, c, d of each try; the last is accepted
    const char* shown;
    const char* answer;
};

class BracketExpressionTest : public testing::SessionTest {
protected:
    // Builds a page of `code` from the draws of its ten questions and checks every question.
    void expectPage(int code, int lo, int hi, const std::vector<Question>& qs, const char* intro = "") {
        // Every bracket page has exactly ten questions, so a script must cover all of them.
        ASSERT_EQ(qs.size(), 10u);
        // Draws are pushed try by try with the level's range, so each refused try uses up four
        // scripted values before the next one is drawn.
        for (const Question& q : qs)
            for (const Four& d : q.draws)
                for (int v : d) draws->pushInt(lo, hi, v);
        const auto page = bracketExpressionPage(form().pageSettings(), *draws, code, standardEvaluator());
        ASSERT_TRUE(page.has_value());
        // Nothing left over means the builder refused exactly the tries the script marks as
        // refused, no more and no fewer.
        EXPECT_EQ(draws->remaining(), 0u);
        EXPECT_TRUE(page->startsWith(QString::fromUtf8(intro) + QStringLiteral("第1题：")));
        EXPECT_TRUE(page->endsWith(QStringLiteral("<br><br>") + page::submitBlock()));
        EXPECT_EQ(testing::questionCount(*page), 10);
        for (int n = 1; n <= 10; ++n) {
            const auto q = testing::question(*page, n);
            // Question text is the expression followed by "= ", with no space before the equals
            // sign.
            EXPECT_EQ(q.text, QString::fromUtf8(qs[n - 1].shown) + QStringLiteral("= ")) << n;
            EXPECT_EQ(q.box("answer").tag, QString::fromLatin1(qs[n - 1].answer)) << n;
        }
    }
};

// Questions go two to a shape: a×b-c×d, a×b+c×d, (a-b)×(c-d), (a+b)×(c-d), (a+b)×(c+d). A try
// whose value or bracket would go below zero is drawn again.
TEST_F(BracketExpressionTest, MultiplicationShapesAndTheirConditions) {
    form().defaultTiCount = 50;  // the page has ten questions all the same
    expectPage(9002, 2, 21,
               {
                   {{{2, 3, 4, 5}, {5, 4, 3, 2}}, "5×4-3×2", "14"},  // 6 < 20 would go below zero
                   {{{3, 3, 3, 3}}, "3×3-3×3", "0"},
                   {{{2, 2, 2, 2}}, "2×2+2×2", "8"},
                   {{{2, 2, 2, 2}}, "2×2+2×2", "8"},  // a question may come twice here
                   {{{3, 3, 5, 2}, {4, 3, 5, 2}}, "(4-3)×(5-2)", "3"},
                   {{{21, 2, 21, 2}}, "(21-2)×(21-2)", "361"},
                   {{{2, 2, 3, 4}, {2, 2, 3, 3}}, "(2+2)×(3-3)", "0"},
                   {{{21, 21, 21, 2}}, "(21+21)×(21-2)", "798"},
                   {{{2, 3, 4, 5}}, "(2+3)×(4+5)", "45"},
                   {{{21, 21, 21, 21}}, "(21+21)×(21+21)", "1764"},
               });
}

// Division tries are drawn again when the first bracket's difference is not positive, when the
// divisor is zero, when the quotient is not whole, or when the text is already on the page.
TEST_F(BracketExpressionTest, WholeQuotientsAreDrawnAgainUntilWholeAndNew) {
    expectPage(9005, 2, 21,
               {
                   {{{5, 6, 9, 4}, {12, 5, 9, 4}, {13, 5, 9, 5}}, "(13-5)÷(9-5)", "2"},  // b ≥ a; then 7/5
                   {{{21, 2, 21, 2}}, "(21-2)÷(21-2)", "1"},
                   {{{6, 6, 5, 2}}, "(6+6)÷(5-2)", "4"},
                   {{{2, 2, 3, 3}, {2, 2, 3, 2}}, "(2+2)÷(3-2)", "4"},  // d = c divides by zero
                   {{{6, 5, 8, 4}, {6, 5, 8, 3}}, "(46-5×8)÷3", "2"},    // 6/4 is not whole
                   {{{21, 21, 21, 21}}, "(462-21×21)÷21", "1"},
                   {{{3, 4, 2, 6}}, "(3×4)÷(2×6)", "1"},
                   {{{3, 4, 2, 6}, {4, 3, 2, 6}}, "(4×3)÷(2×6)", "1"},  // the same text again
                   {{{2, 3, 4, 2}}, "(2+3×4)÷2", "7"},
                   {{{3, 3, 3, 3}}, "(3+3×3)÷3", "4"},
               });
}

// The answer is the exact quotient rounded half up to two places, with trailing zeros dropped: 3/5
// is written "0.6" and 20/1 is written "20", not "20.00" or "2".
TEST_F(BracketExpressionTest, RoundedQuotientsKeepTwoPlacesFromTheExactValue) {
    expectPage(9008, 2, 21,
               {
                   {{{5, 2, 9, 4}}, "(5-2)÷(9-4)", "0.6"},
                   {{{21, 2, 3, 2}}, "(21-2)÷(3-2)", "19"},
                   {{{10, 10, 3, 2}}, "(10+10)÷(3-2)", "20"},  // not "2"
                   {{{2, 3, 9, 2}}, "(2+3)÷(9-2)", "0.71"},
                   {{{7, 5, 8, 2}}, "(47-5×8)÷2", "3.5"},
                   {{{2, 5, 8, 3}}, "(42-5×8)÷3", "0.67"},
                   {{{2, 2, 2, 16}}, "(2×2)÷(2×16)", "0.13"},  // 0.125: the half goes up
                   {{{3, 4, 5, 8}}, "(3×4)÷(5×8)", "0.3"},
                   {{{2, 3, 4, 3}}, "(2+3×4)÷3", "4.67"},
                   {{{21, 21, 21, 2}}, "(21+21×21)÷2", "231"},
               },
               "请保留2位小数，第3位四舍五入到2位。<br><br>");
}

// Seeded pages of every level, each question worked out again from its shown text by muparser
// alone: the answer is its value (whole, or within half a hundredth), no bracket goes below zero,
// the numbers come from the level's range, and no division question comes twice on a page.
TEST(BracketExpressionPages, EveryAnswerIsTheValueOfItsQuestion) {
    // There are three kinds of level, each in three ranges: whole multiplication answers
    // (9002–9004), whole division answers (9005–9007), and rounded division answers (9008, 9009,
    // 9001).
    const struct {
        int code;
        int lo, hi;
        bool rounded;
    } levels[] = {
        {9002, 2, 21, false},   {9003, 20, 69, false}, {9004, 20, 99, false},
        {9005, 2, 21, false},   {9006, 20, 69, false}, {9007, 20, 99, false},
        {9008, 2, 21, true},    {9009, 20, 69, true},  {9001, 20, 99, true},
    };
    // Picks out every number in the shown text, in order, for the range check.
    static const QRegularExpression number(QStringLiteral("\\d+"));
    // Picks out each bracketed difference, so that its minuend can be compared with its
    // subtrahend.
    static const QRegularExpression difference(QStringLiteral("\\((\\d+)-(\\d+)\\)"));
    // A whole number, or one with one or two decimals whose last digit is not zero, so "0.60" or
    // "3.0" would fail.
    static const QRegularExpression twoPlaces(QStringLiteral("^\\d+(\\.\\d?[1-9])?$"));
    // Default settings are enough here, since only the questions' text and answer tags are read
    // back.
    page::PageSettings settings;
    for (const auto& level : levels) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            Mt19937Random random(seed);
            const auto page = bracketExpressionPage(settings, random, level.code, standardEvaluator());
            ASSERT_TRUE(page.has_value());
            const auto qs = testing::questions(*page);
            ASSERT_EQ(qs.size(), 10u);
            QStringList seen;
            for (const auto& q : qs) {
                const QString shown = q.text.chopped(2);  // without "= "
                const std::string where = std::to_string(level.code) + " " + shown.toStdString();
                QString text = shown;
                // The page's × and ÷ signs are swapped for the operators the evaluator parses; the
                // rest of the text goes to it unchanged.
                text.replace(u'×', u'*').replace(u'÷', u'/');
                const auto value = standardEvaluator().evaluate(text);
                ASSERT_TRUE(value.has_value()) << where;
                // A non-negative value covers a×b-c×d, where no bracket is checked.
                EXPECT_GE(value->value, 0) << where;
                const QString answer = q.box("answer").tag;
                if (level.rounded) {
                    EXPECT_TRUE(twoPlaces.match(answer).hasMatch()) << where << " = " << answer.toStdString();
                    // Half a hundredth is the widest gap that rounding to two places allows; the
                    // 1e-9 absorbs floating-point error in the evaluator's value.
                    EXPECT_LE(std::abs(answer.toDouble() - value->value), 0.005 + 1e-9) << where;
                } else {
                    // Whole answers are written with no decimals, and the value must be exactly
                    // whole, so a truncated quotient would fail.
                    EXPECT_EQ(answer, QString::number(value->value, 'f', 0)) << where;
                    EXPECT_EQ(value->value, std::round(value->value)) << where;
                }
                // Each (x-y) in the text must have x ≥ y, so no bracket goes below zero.
                for (auto it = difference.globalMatch(shown); it.hasNext();) {
                    const auto m = it.next();
                    EXPECT_GE(m.captured(1).toInt(), m.captured(2).toInt()) << where;
                }
                // The bracket of questions 5 and 6 opens with a + c·b, beyond the range.
                const bool joined = level.code != 9002 && level.code != 9003 && level.code != 9004 &&
                                    (q.number == 5 || q.number == 6);
                // The index counts the numbers in the text, so the joined a + c·b sum, always the
                // first number, can be skipped.
                int index = 0;
                for (auto it = number.globalMatch(shown); it.hasNext(); ++index) {
                    const int v = it.next().captured().toInt();
                    if (joined && index == 0) continue;
                    EXPECT_GE(v, level.lo) << where;
                    EXPECT_LE(v, level.hi) << where;
                }
                seen << shown;
            }
            // Only division and rounded levels must keep their ten texts distinct; multiplication
            // levels may repeat a question.
            if (level.code >= 9005 || level.code == 9001) {
                seen.removeDuplicates();
                EXPECT_EQ(seen.size(), 10) << level.code;
            }
        }
    }
}

// A refused expression gives no page rather than a page with an answer nobody worked out.
TEST_F(BracketExpressionTest, RefusedExpressionGivesNoPage) {
    // The first evaluator gives no value at all.
    struct Refusing final : ExpressionEvaluator {
        std::optional<ExpressionValue> evaluate(QStringView) const override { return std::nullopt; }
    } refusing;
    // The second gives a value but no exact value; the builder needs the exact value to write the
    // answer, so this must refuse too.
    struct NoExactValue final : ExpressionEvaluator {
        std::optional<ExpressionValue> evaluate(QStringView) const override { return ExpressionValue{2, std::nullopt}; }
    } inexact;
    for (const ExpressionEvaluator* ev : {static_cast<const ExpressionEvaluator*>(&refusing),
                                          static_cast<const ExpressionEvaluator*>(&inexact)}) {
        // One try's draws are scripted for each evaluator; the page is given up at its first
        // question.
        for (int v : {9, 2, 3, 2}) draws->pushInt(2, 21, v);
        EXPECT_FALSE(bracketExpressionPage(form().pageSettings(), *draws, 9002, *ev).has_value());
    }
    // 9010 is not a bracket level: it gives a present but empty page, not an absent one.
    EXPECT_EQ(bracketExpressionPage(form().pageSettings(), *draws, 9010, standardEvaluator()), QString());
}

}  // namespace
}  // namespace tf
