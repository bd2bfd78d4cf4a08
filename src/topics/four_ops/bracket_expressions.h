// SPDX-License-Identifier: GPL-3.0-or-later
// The bracket expression drills of the tab "四则运算": ten expressions of four whole numbers a
// page, with multiplication ("加减乘", codes 9002 .. 9004), with a whole quotient ("加减乘除",
// 9005 .. 9007) or with a quotient rounded to two places ("结果小数的加减乘除", 9008, 9009, 9001).
#pragma once

#include <QString>
#include <optional>

namespace tf {
class ExpressionEvaluator;
class RandomSource;
namespace page {
struct PageSettings;
}
}  // namespace tf

namespace tf::topics {

bool isBracketExpressionCode(int code);

// The page of one of those codes (empty for any other code); none when the evaluator refused an
// expression, so no page with a wrong answer is shown.
std::optional<QString> bracketExpressionPage(const page::PageSettings& settings, RandomSource& random, int code,
                                             const ExpressionEvaluator& evaluator);

}  // namespace tf::topics
