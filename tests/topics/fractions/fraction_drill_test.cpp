// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/fractions/fraction_drill.h"
#include "page/page_format.h"
#include "support/family_page.h"
#include "support/session_fixture.h"

#include <QRegularExpression>
#include <numeric>

namespace tf {
namespace {

using testing::familyPage;

// Index of the fractions tab for TabStrip1_Click, which SetUp calls before each test.
constexpr int kFractionsTab = 4;

// One question of a fraction page as the child sees it, read back from the page text.
struct Shown {
    int n = 0;
    int p1 = 0, q1 = 0, p2 = 0, q2 = 0;
    QString sign;
    // Expected numerator and denominator of the answer, read from the boxes' tag attributes.
    int up = 0, down = 0;                      // the tags of the two boxes
    int upName = 0, cellId = 0, downName = 0;  // the numbers in the boxes' names and the cell's id
};

std::vector<Shown> shownQuestions(const QString& page) {
    // The numerators sit in the table's first row and the denominators in the second, so the
    // groups come out of order: 1 question number, 2 first numerator, 3 sign, 4 second numerator,
    // 5 up-box number, 6 up tag, 7 cell id, 8 first denominator, 9 second denominator, 10 down-box
    // number, 11 down tag. DotMatchesEverythingOption lets ".*?" run across the "\r\n" line
    // breaks. The lazy match stops at each question's own "</table><br><br>".
    static const QRegularExpression table(
        QStringLiteral("第(\\d+)题： </td>.*?<p align='center'>(\\d+)</td>.*?<p align='center'>(.)</td>"
                       ".*?<p align='center'>(\\d+)</td>.*?name='answerup(\\d+)' tag='(\\d+)'"
                       ".*?id='fenshupl(\\d+)'.*?<p align='center'>(\\d+)</td>.*?<p align='center'>(\\d+)</td>"
                       ".*?name='answerdown(\\d+)' tag='(\\d+)'.*?</table><br><br>"),
        QRegularExpression::DotMatchesEverythingOption);
    std::vector<Shown> out;
    for (auto it = table.globalMatch(page); it.hasNext();) {
        const auto m = it.next();
        auto i = [&](int k) { return m.captured(k).toInt(); };
        // The aggregate follows Shown's field order, so the capture groups are picked out of
        // sequence: q1 is group 8 and q2 is group 9.
        out.push_back({i(1), i(2), i(8), i(4), i(9), m.captured(3), i(6), i(11), i(5), i(7), i(10)});
    }
    return out;
}

class FractionDrill : public testing::SessionTest {
protected:
    void SetUp() override { form().TabStrip1_Click(kFractionsTab); }
    QString pageFor(int code, RandomSource& random) {
        // The node key is "q" followed by the code, for example "q5002".
        return familyPage(form(), QStringLiteral("q") + QString::number(code), topics::fractionDrill, random);
    }
};

// The stacked table exactly as the page shows it, filled by hand for 1/2 + 1/3 = 5/6.
TEST_F(FractionDrill, QuestionIsTheStackedTableFilledIn) {
    form().defaultTiCount = 1;
    // Each pushInt(lo, hi, v) scripts one draw from lo..hi that returns v. Code 5002 draws only
    // denominators and uses numerator 1, so these give 1/2 + 1/3 = 3/6 + 2/6 = 5/6. The boxes
    // therefore carry tags 5 and 6.
    draws->pushInt(2, 9, 2);
    draws->pushInt(2, 9, 3);
    // The lines are joined with "\r\n", and each empty QString is a blank line in the markup.
    const QStringList lines{
        QString(),
        QString(),
        QStringLiteral("<table border='0' width='646' id='table1' cellspacing='0' cellpadding='0'>"),
        QStringLiteral("<tr>"),
        QStringLiteral("<td width='81' rowspan='2'>"),
        QStringLiteral("<p align='center'>第1题： </td>"),
        QStringLiteral("<td width='24'     height='23' style='border-bottom-style: solid; border-bottom-width: 3px' "
                       "bordercolor='#000000'>"),
        QStringLiteral("<p align='center'>1</td>"),
        QStringLiteral("<td rowspan='2' width='16'>"),
        QStringLiteral("<p align='center'>+</td>"),
        QStringLiteral("<td width='26'   height='23' style='border-bottom-style: solid; border-bottom-width: 3px' "
                       "bordercolor='#000000'>"),
        QStringLiteral("<p align='center'>1</td>"),
        QStringLiteral("<td width='17' rowspan='2'>"),
        QStringLiteral("<p align='center'>= </td>"),
        QStringLiteral("<td width='33' align =center   height='23'  valign =top style='border-bottom-style: solid; "
                       "border-bottom-width: 3px; padding-left: 4px; padding-right: 4px; padding-top: 1px; "
                       "padding-bottom: 1px' bordercolor='#000000' >"),
        QString(),
        QStringLiteral("<input name='answerup1' tag='5' size='3' style='padding-left: 4px; padding-right: 4px; "
                       "padding-top: 1px; padding-bottom: 0px; text-align:center; '></td>"),
        QStringLiteral("</td>"),
        QStringLiteral("<td width='506' rowspan='2'>"),
        // Seven blanks before the verdict. (Written "nbsp;" six times and "&nbsp;" once, the cell
        // showed the letters "nbsp;nbsp;…" beside every question.)
        QStringLiteral("<p align='left'  id='fenshupl1'>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("<tr>"),
        QStringLiteral("<td width='24' valign='top'>"),
        QStringLiteral("<p align='center'>2</td>"),
        QStringLiteral("<td width='26' valign='top'>"),
        QStringLiteral("<p align='center'>3</td>"),
        QStringLiteral("<td width='41'  align =center   >"),
        QString(),
        QStringLiteral("<input name='answerdown1' tag='6' size='3' style='padding-left: 4px; padding-right: 4px; "
                       "padding-top: 1px; padding-bottom: 0px; text-align:center; '></td>"),
        QStringLiteral("</tr>"),
        QString(),
        QStringLiteral("</table>"),
    };
    EXPECT_EQ(pageFor(5002, *draws),
              lines.join(QStringLiteral("\r\n")) + QStringLiteral("<br><br>") + page::submitBlock());
}

// Scripted draws, including the ones a rule must refuse: every draw is used, none is left over.
TEST_F(FractionDrill, DrawsAreRefusedByTheRulesAndResultsAreReduced) {
    // One scripted draw: the range lo..hi it is asked for and the value v it returns.
    struct Draw {
        int lo, hi, v;
    };
    const struct {
        int code;
        std::vector<Draw> draws;
        int p1, q1, p2, q2, up, down;
        const char* sign;
    } cases[] = {
        // Equal denominators may be added: 1/2 + 1/2 is 1/1.
        {5002, {{2, 9, 2}, {2, 9, 2}}, 1, 2, 1, 2, 1, 1, "+"},
        // 1/4 - 1/3 would be negative: drawn again.
        {5005, {{2, 9, 4}, {2, 9, 3}, {2, 9, 3}, {2, 9, 4}}, 1, 3, 1, 4, 1, 12, "-"},
        // 1/5 ÷ 1/5 is refused at numerator 1.
        {5017, {{2, 9, 5}, {2, 9, 5}, {2, 9, 3}, {2, 9, 4}}, 1, 3, 1, 4, 4, 3, "÷"},
        {5019, {{25, 104, 25}, {25, 104, 104}}, 1, 25, 1, 104, 104, 25, "÷"},
        // Any numerator: a denominator of 2 forces the numerator 2, a fraction equal to 1.
        {5020,
         {{2, 9, 2}, {2, 2, 2}, {2, 9, 5}, {2, 4, 3}, {2, 9, 6}, {2, 5, 2}, {2, 9, 4}, {2, 3, 3}},
         2,
         6,
         3,
         4,
         1,
         4,
         "×"},
        // Two equal values make 0: refused like a negative difference.
        {5011,
         {{2, 9, 4}, {2, 3, 2}, {2, 9, 6}, {2, 5, 3}, {2, 9, 4}, {2, 3, 3}, {2, 9, 3}, {2, 2, 2}},
         3,
         4,
         2,
         3,
         1,
         12,
         "-"},
        {5023, {{2, 9, 3}, {2, 2, 2}, {2, 9, 5}, {2, 4, 4}}, 2, 3, 4, 5, 5, 6, "÷"},
        {5009, {{9, 26, 12}, {2, 11, 5}, {9, 26, 18}, {2, 17, 7}}, 5, 12, 7, 18, 29, 36, "+"},
        {5016, {{25, 104, 26}, {25, 104, 39}}, 1, 26, 1, 39, 1, 1014, "×"},
    };
    // One question per page, so each case's draws belong to a single question.
    form().defaultTiCount = 1;
    for (const auto& c : cases) {
        for (const Draw& d : c.draws) {
            draws->pushInt(d.lo, d.hi, d.v);
        }
        const auto shown = shownQuestions(pageFor(c.code, *draws));
        ASSERT_EQ(shown.size(), 1u) << c.code;
        const Shown& s = shown[0];
        EXPECT_EQ(std::vector<int>({s.p1, s.q1, s.p2, s.q2}), std::vector<int>({c.p1, c.q1, c.p2, c.q2})) << c.code;
        EXPECT_EQ(s.sign, QString::fromUtf8(c.sign)) << c.code;
        EXPECT_EQ(std::make_pair(s.up, s.down), std::make_pair(c.up, c.down)) << c.code;
        // Nothing is left over, so every refused draw was taken and no extra draw was made.
        EXPECT_EQ(draws->remaining(), 0u) << c.code;
    }
}

// Every drill, many full pages: the shown fractions follow the level's rules and the boxes hold
// the exact result in lowest terms, worked out here from the shown numbers alone.
TEST_F(FractionDrill, EveryDrillAsksFairQuestionsAndExpectsTheReducedResult) {
    Mt19937Random random(5);
    form().defaultTiCount = 50;
    for (int code = 5002; code <= 5025; ++code) {
        // Codes come in runs of three: i / 3 picks the operation (+, −, +, −, ×, ÷, ×, ÷) and i %
        // 3 picks the denominator range. For example, 5016 gives i = 14: operation 4 (×) on
        // 25..104.
        const int i = code - 5002;
        const char* signs[] = {"+", "-", "+", "-", "×", "÷", "×", "÷"};
        // Operations 0, 1, 4 and 5 use numerator 1 only. The other four use proper fractions with
        // numerators from 2 to q − 1.
        const bool unit = (i / 3) == 0 || (i / 3) == 1 || (i / 3) == 4 || (i / 3) == 5;
        const int lo[] = {2, 9, 25};
        const int hi[] = {9, 26, 104};
        for (int pageNo = 0; pageNo < 5; ++pageNo) {
            const auto shown = shownQuestions(pageFor(code, random));
            ASSERT_EQ(shown.size(), 50u) << code;
            for (std::size_t k = 0; k < shown.size(); ++k) {
                const Shown& s = shown[k];
                const int n = static_cast<int>(k) + 1;
                // The question number, both box names and the verdict cell's id all carry the same
                // n, counting from 1.
                ASSERT_EQ(std::vector<int>({s.n, s.upName, s.cellId, s.downName}), std::vector<int>(4, n)) << code;
                ASSERT_EQ(s.sign, QString::fromUtf8(signs[i / 3])) << code;
                for (auto [p, q] : {std::pair{s.p1, s.q1}, std::pair{s.p2, s.q2}}) {
                    ASSERT_TRUE(q >= lo[i % 3] && q <= hi[i % 3]) << code << " " << p << "/" << q;
                    ASSERT_TRUE(unit ? p == 1 : (p >= 2 && p < q)) << code << " " << p << "/" << q;
                }
                // The exact result is worked out as an unreduced num/den straight from the four
                // shown numbers.
                long long num = 0, den = 0;
                const long long p1 = s.p1, q1 = s.q1, p2 = s.p2, q2 = s.q2;
                switch (i / 3) {
                case 0:
                case 2:
                    num = p1 * q2 + p2 * q1;
                    den = q1 * q2;
                    break;
                case 1:
                case 3:
                    num = p1 * q2 - p2 * q1;
                    den = q1 * q2;
                    break;
                case 4:
                case 6:
                    num = p1 * p2;
                    den = q1 * q2;
                    break;
                // Operations 5 and 7 divide: p1/q1 ÷ p2/q2 = (p1·q2)/(q1·p2).
                default:
                    num = p1 * q2;
                    den = q1 * p2;
                    break;
                }
                // Only a subtraction could give zero or less, so a positive num means differences
                // are never 0 or negative.
                ASSERT_GT(num, 0) << code << " " << p1 << "/" << q1 << " - " << p2 << "/" << q2;
                // Codes 5017..5019 are unit-fraction division, where equal denominators are
                // refused, as 1/5 ÷ 1/5 is in the scripted cases.
                if (code >= 5017 && code <= 5019) {
                    ASSERT_NE(q1, q2);
                }
                // Cross-multiplying checks that up/down equals num/den without reducing either.
                // For example, 6/24 against 1/4 gives 6·4 = 24·1.
                ASSERT_EQ(num * s.down, den * s.up) << code << " " << p1 << "/" << q1 << " " << p2 << "/" << q2;
                // A gcd of 1 means the boxes hold lowest terms, so 2/8 would fail here even though
                // it passes the check above.
                ASSERT_EQ(std::gcd(s.up, s.down), 1) << code << " " << s.up << "/" << s.down;
            }
        }
    }
}

}  // namespace
}  // namespace tf
