// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "加减乘除": the four drills. Their rows serve the decimal tab's nodes too, which carry
// the same tags; the drills ask with decimals there.
#include "marking/marking_rules.h"
#include "topics/all_topics.h"
#include "topics/arithmetic/arithmetic_drills.h"
#include "topics/arithmetic/arithmetic_tree.h"

namespace tf::topics {
namespace {

bool isOperationNode(const Selection& s) {
    return s.keyStarts(QStringLiteral("q1")) || s.keyStarts(QStringLiteral("q2")) ||
           s.keyStarts(QStringLiteral("q3")) || s.keyStarts(QStringLiteral("q4"));
}

}  // namespace

Registration arithmeticRegistration() {
    return {
        "arithmetic",
        {{catalogue::Tab::Arithmetic, buildArithmeticTab}},
        {
            {u'+', isAddSubtractBound, additionDrill, "arithmetic.addition"},
            {u'-', isAddSubtractBound, subtractionDrill, "arithmetic.subtraction"},
            {u'×', isMultiplicationBound, multiplicationDrill, "arithmetic.multiplication"},
            {u'÷', isDivisionBound, divisionDrill, "arithmetic.division"},
        },
        {{marking_order::kOperationDrill, "arithmetic.drill", isOperationNode, perQuestionRule}},
        {},
        {},
    };
}

}  // namespace tf::topics
