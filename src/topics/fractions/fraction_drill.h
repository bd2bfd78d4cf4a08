// SPDX-License-Identifier: GPL-3.0-or-later
// The 24 fraction drills "{5002" .. "{5025": two fractions added, subtracted, multiplied or
// divided, stacked in the small table of `Text19`, with one box for the numerator and one for the
// denominator of the result in lowest terms.
#pragma once

#include <QString>

namespace tf::page {
struct PageContext;
}

namespace tf::topics {

using page::PageContext;

enum class FractionOp { Add, Subtract, Multiply, Divide };

// What a drill node asks for, read from its tag number.
struct FractionDrillKind {
    FractionOp op;
    bool unitNumerators;  // "分子为1": both numerators are 1
    int lowest, highest;  // denominator range of the level
};

bool isFractionDrillCode(int number);  // 5002 .. 5025
FractionDrillKind fractionDrillKind(int number);

// One question: p1/q1 op p2/q2 = P/Q, P/Q in lowest terms.
struct FractionQuestion {
    int p1, q1, p2, q2;
    int P, Q;
};

// The result of the two fractions, reduced with `QiuGongYueShu`.
FractionQuestion solveFractions(FractionOp op, int p1, int q1, int p2, int q2);

// The table of `Text19` filled in for question n.
QString fractionTable(int n, FractionOp op, const FractionQuestion& q);

void fractionDrill(PageContext& ctx);

}  // namespace tf::topics
