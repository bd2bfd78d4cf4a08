// SPDX-License-Identifier: GPL-3.0-or-later
// Exact page text of the four drills in every layout, from scripted draws.
#include "topics/arithmetic/arithmetic_drills.h"
#include "topics/arithmetic/drill_fixture.h"

#include <functional>

namespace tf::topics {
namespace {

using testing::styledBox;
using testing::submitBlock;

// Each case sets up the window, queues the draws it expects the drill to take, builds one page and
// compares its exact text. A script must list every draw in the order the drill takes it,
// including the ones the drill throws away.
class ArithmeticDrills : public testing::DrillTest {
protected:
    // The fields of one page to build. `decimalTab` picks tab 2 instead of tab 0, `count` is the
    // number of questions, and `places` goes into XiaoShuWeiShu; only the two-place division case
    // changes it from 1.
    struct Case {
        const char* what;
        page::Family drill;
        int bound;
        DisplayMode mode;
        bool decimalTab;
        std::function<void()> script;
        QString blocks;  // the question blocks; the submit block follows
        int count = 1;
        int places = 1;
    };

    // The mode, tab and places are set before the script runs and before the page is built, so the
    // drill reads them while it builds. Each expected page is the case's question blocks followed
    // by the submit block.
    void run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // A failing comparison is labelled with the case's `what`.
            SCOPED_TRACE(c.what);
            form().displayMode = c.mode;
            form().selectedTab = c.decimalTab ? 2 : 0;
            form().XiaoShuWeiShu = c.places;
            c.script();
            EXPECT_EQ(build(c.drill, c.bound, c.count), c.blocks + submitBlock());
        }
    }
};

// The inequality layout has a visible styled box Qanswer1 and a hidden answer1, both carrying the
// answer in their tag (%1), with the sign and right-hand number (%2) between them.
// arg(4).arg("<9") gives the boxes for 4+☐<9, where 4 is the largest whole x with 4+x<9.
const QString kInequality = QStringLiteral(
    "<input class=text  style='height:21;font-size:12pt'  name=Qanswer1 type=text size=7 tag=%1>%2"
    "<input name=answer1 type=hidden size=7 tag=%1>");
// The vertical layout's box: a leading blank, no style, and the result in its tag.
const QString kPlainBox = QStringLiteral(" <input class=text  name=answer1 type=text size=7 tag=%1>");

TEST_F(ArithmeticDrills, AdditionInTheThreeLayouts) {
    run({
        {"normal", additionDrill, 10, DisplayMode::Normal, false,
         [&] {
             // A sum of 9 with first addend 4 gives 4+5=, and the sum 9 goes in the box's tag.
             sumPair(2, 9, 9, 4);
             tenths(1, 1);
         },
         QStringLiteral("第1题：4+5=") + styledBox(1, "9") + "<br><br>"},
        // The first sum of a bound of 50 comes from 20..49: the draw over 2..49 is replaced.
        {"vertical, longer second addend", additionDrill, 50, DisplayMode::Vertical, false,
         [&] {
             // The draw of 30 is discarded. The sum 22 with first addend 7 leaves 15, which is
             // longer, so "7" gets three &nbsp; against one before "+15", and both lines end in
             // the fourth column.
             sumPair(2, 49, 30, 10);
             sumPair(20, 49, 22, 7);
             tenths(1, 1);
         },
         QStringLiteral("第1题：<br>&nbsp;&nbsp;&nbsp;7<br>&nbsp;+15<br>---------<br>") + kPlainBox.arg(22) +
             "<br><br>"},
        {"vertical, longer first addend", additionDrill, 500, DisplayMode::Vertical, false,
         [&] {
             // The sum 112 with first addend 105: the first addend is the longer one here, so the
             // padding moves to the "+7" line.
             sumPair(2, 499, 300, 1);
             sumPair(100, 499, 112, 105);
             tenths(5, 5);
         },
         QStringLiteral("第1题：<br>&nbsp;105<br>&nbsp;&nbsp;+7<br>---------<br>") + kPlainBox.arg(112) + "<br><br>"},
        {"inequality 4+☐<9", additionDrill, 10, DisplayMode::Max, false,
         [&] {
             // From sum 9 and first addend 4 the page asks 4+☐<9. The tag 4 is one less than the
             // second addend 5.
             sumPair(2, 9, 9, 4);
             tenths(2, 3);
         },
         QStringLiteral("第1题：4+") + kInequality.arg(4).arg("<9") + "<br><br>"},
        {"inequality with second addend 1", additionDrill, 10, DisplayMode::Max, false,
         [&] {
             // A sum of 5 with addend 4 leaves a second addend of 1, so no positive x fits 4+x<5
             // and the tag is 0.
             sumPair(2, 9, 5, 4);
             tenths(2, 3);
         },
         QStringLiteral("第1题：4+") + kInequality.arg(0).arg("<5") + "<br><br>"},
    });
}

TEST_F(ArithmeticDrills, SubtractionInTheThreeLayouts) {
    run({
        {"normal", subtractionDrill, 100, DisplayMode::Normal, false,
         [&] {
             // As for addition, the first draw over 2..99 (minuend 10) is dropped for one from
             // 50..99: 73-25 with 48 in the tag.
             sumPair(2, 99, 10, 3);
             sumPair(50, 99, 73, 25);
             tenths(1, 1);
         },
         QStringLiteral("第1题：73-25=") + styledBox(1, "48") + "<br><br>"},
        {"vertical, longer minuend", subtractionDrill, 500, DisplayMode::Vertical, false,
         [&] {
             // Minuend 123 and subtrahend 5: "-5" gets two &nbsp; so both lines end in one column,
             // and the tag is 118.
             sumPair(2, 499, 7, 3);
             sumPair(100, 499, 123, 5);
             tenths(1, 1);
         },
         QStringLiteral("第1题：<br>&nbsp;123<br>&nbsp;&nbsp;-5<br>---------<br>") + kPlainBox.arg(118) + "<br><br>"},
        {"vertical, no padding", subtractionDrill, 20, DisplayMode::Vertical, false,
         [&] {
             // With "-7", the sign makes the second line as wide as "15", so each line has only
             // its single leading &nbsp;.
             sumPair(2, 19, 7, 3);
             sumPair(10, 19, 15, 7);
             tenths(1, 1);
         },
         QStringLiteral("第1题：<br>&nbsp;15<br>&nbsp;-7<br>---------<br>") + kPlainBox.arg(8) + "<br><br>"},
        // The box is followed by two ">": one closes the input, the other is the sign.
        {"inequality 9-☐>6", subtractionDrill, 10, DisplayMode::Max, false,
         [&] {
             // Minuend 9, subtrahend 3 and difference 6 give 9-☐>6. The tag 2 is one less than the
             // subtrahend, the largest x with 9-x>6.
             sumPair(2, 9, 9, 3);
             tenths(1, 1);
         },
         QStringLiteral("第1题：9-") + kInequality.arg(2).arg(">6") + "<br><br>"},
    });
}

// On the decimal tab the Vertical and Max modes still give the one-line "a+b=" form.
TEST_F(ArithmeticDrills, DecimalAdditionAndSubtractionIgnoreTheDisplayMode) {
    run({
        {"addition", additionDrill, 10, DisplayMode::Vertical, true,
         [&] {
             sumPair(2, 9, 4, 3);
             // Whole parts 4 and 3 with tenths 9 and 4 make the sum 4.9 and the first addend 3.4,
             // so the page asks 3.4+1.5 with 4.9 in the tag.
             tenths(9, 4);
         },
         QStringLiteral("第1题：3.4+1.5=") + styledBox(1, "4.9") + "<br><br>"},
        {"addition, second addend below 1", additionDrill, 10, DisplayMode::Max, true,
         [&] {
             sumPair(2, 9, 4, 3);
             // The first addend 3.9 has a larger tenth than the sum 4.4, so the second addend 0.5
             // has a zero whole part.
             tenths(4, 9);
         },
         QStringLiteral("第1题：3.9+0.5=") + styledBox(1, "4.4") + "<br><br>"},
        {"subtraction, difference 0.3", subtractionDrill, 10, DisplayMode::Max, true,
         [&] {
             sumPair(2, 9, 5, 4);
             // Minuend 5.1 and subtrahend 4.8: the difference 0.3 keeps its leading zero.
             tenths(1, 8);
         },
         QStringLiteral("第1题：5.1-4.8=") + styledBox(1, "0.3") + "<br><br>"},
        {"subtraction, whole difference", subtractionDrill, 100, DisplayMode::Normal, true,
         [&] {
             sumPair(2, 99, 5, 4);
             sumPair(50, 99, 61, 20);
             // Equal tenths cancel, so 61.3-20.3 puts "41" in the tag, with no ".0".
             tenths(3, 3);
         },
         QStringLiteral("第1题：61.3-20.3=") + styledBox(1, "41") + "<br><br>"},
    });
}

TEST_F(ArithmeticDrills, MultiplicationRedrawsBothFactorsUntilTheNodeFits) {
    run({
        {"one digit", multiplicationDrill, 81, DisplayMode::Vertical, false,
         [&] {
             // Within 81 both factors are one digit, and 7 and 8 are kept at the first draw.
             factors(81, 7, 8);
             tenths(1, 1);
         },
         QStringLiteral("第1题：7×8=") + styledBox(1, "56") + "<br><br>"},
        // 9×20 has a one-digit factor, 12×30 is over 251, 11×5 again one digit.
        {"two digits by two digits", multiplicationDrill, 251, DisplayMode::Normal, false,
         [&] {
             factors(251, 9, 20);
             factors(251, 12, 30);
             factors(251, 11, 5);
             factors(251, 11, 20);
             tenths(1, 1);
         },
         QStringLiteral("第1题：11×20=") + styledBox(1, "220") + "<br><br>"},
        {"product below the node's floor", multiplicationDrill, 500, DisplayMode::Normal, false,
         [&] {
             // 20×9=180 is under this node's floor, so both factors are drawn again.
             factors(500, 20, 9);
             factors(500, 9, 30);
             tenths(1, 1);
         },
         QStringLiteral("第1题：9×30=") + styledBox(1, "270") + "<br><br>"},
        {"decimal", multiplicationDrill, 81, DisplayMode::Normal, true,
         [&] {
             factors(81, 3, 2);
             // Tenths 4 and 1 turn the factors 3 and 2 into 3.4 and 2.1, and the tag 7.14 keeps
             // both places of the product.
             tenths(4, 1);
         },
         QStringLiteral("第1题：3.4×2.1=") + styledBox(1, "7.14") + "<br><br>"},
    });
}

TEST_F(ArithmeticDrills, DivisionAsksForTheQuotient) {
    run({
        {"within 81", divisionDrill, 81, DisplayMode::Normal, false,
         [&] {
             // 6 and 7 give the dividend 42, the divisor 7 and the quotient 6 in the tag. The
             // decimal digits are queued here as well.
             factors(81, 6, 7);
             decimalDigits({1, 2, 3, 4, 5, 6, 7, 8});
         },
         QStringLiteral("第1题：42÷7=") + styledBox(1, "6") + "<br><br>"},
        {"dividend below 50 redrawn", divisionDrill, 100, DisplayMode::Max, false,
         [&] {
             // 5×9=45 is under 50, so the pair is redrawn as 7 and 8: 56÷8=7.
             factors(100, 5, 9);
             factors(100, 7, 8);
             decimalDigits({1, 2, 3, 4, 5, 6, 7, 8});
         },
         QStringLiteral("第1题：56÷8=") + styledBox(1, "7") + "<br><br>"},
        {"decimal, two places", divisionDrill, 81, DisplayMode::Normal, true,
         [&] {
             // With two places, the quotient 7.01 and the divisor 3.89 multiply to the shown
             // dividend 27.2689.
             factors(81, 7, 3);
             decimalDigits({0, 8, 1, 9, 5, 5, 5, 5});
         },
         QStringLiteral("第1题：27.2689÷3.89=") + styledBox(1, "7.01") + "<br><br>", 1, 2},
        {"decimal, one place, whole quotient", divisionDrill, 81, DisplayMode::Normal, true,
         [&] {
             factors(81, 7, 3);
             // With one place, a quotient of 7.0 is written as 7, and the divisor 3.5 gives the
             // dividend 24.5.
             decimalDigits({0, 5, 1, 1, 1, 1, 1, 1});
         },
         QStringLiteral("第1题：24.5÷3.5=") + styledBox(1, "7") + "<br><br>"},
    });
}

TEST_F(ArithmeticDrills, ARepeatedPairIsDrawnAgain) {
    run({
        // The repeat of (60, 10) is redrawn over 2..99, so a sum below the upper band appears.
        {"addition", additionDrill, 100, DisplayMode::Normal, false,
         [&] {
             sumPair(2, 99, 80, 5);
             sumPair(50, 99, 60, 10);
             tenths(1, 1);
             // The second question's draws start with the same two as the first, so the pair (60,
             // 10) is refused.
             sumPair(2, 99, 80, 5);
             sumPair(50, 99, 60, 10);
             sumPair(2, 99, 30, 10);
             tenths(1, 1);
         },
         QStringLiteral("第1题：10+50=") + styledBox(1, "60") + QStringLiteral("<br><br>第2题：10+20=") +
             styledBox(2, "30") + "<br><br>",
         2},
        // (3, 4) again is refused, its reverse is a new question.
        {"multiplication", multiplicationDrill, 81, DisplayMode::Normal, false,
         [&] {
             factors(81, 3, 4);
             tenths(1, 1);
             // The repeat of (3, 4) is refused, and (4, 3) is taken next.
             factors(81, 3, 4);
             factors(81, 4, 3);
             tenths(1, 1);
         },
         QStringLiteral("第1题：3×4=") + styledBox(1, "12") + QStringLiteral("<br><br>第2题：4×3=") +
             styledBox(2, "12") + "<br><br>",
         2},
        {"division", divisionDrill, 81, DisplayMode::Normal, false,
         [&] {
             factors(81, 9, 9);
             decimalDigits({1, 1, 1, 1, 1, 1, 1, 1});
             // The second (9, 9) would ask 81÷9 again, so it is refused, and (8, 9) gives 72÷9=8.
             factors(81, 9, 9);
             factors(81, 8, 9);
             decimalDigits({1, 1, 1, 1, 1, 1, 1, 1});
         },
         QStringLiteral("第1题：81÷9=") + styledBox(1, "9") + QStringLiteral("<br><br>第2题：72÷9=") +
             styledBox(2, "8") + "<br><br>",
         2},
    });
}

}  // namespace
}  // namespace tf::topics
