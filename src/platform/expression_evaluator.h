// SPDX-License-Identifier: GPL-3.0-or-later
// Arithmetic expression texts ("(12-5)/(9-4)", "3.5*4+2") evaluated to a number: the bracket
// expression drills and the word-problem templates build such texts and read their values here.
// Only numbers, "+", "-", "*", "/", brackets and blanks are accepted, with the usual precedence
// and real division.
#pragma once

#include "platform/rational.h"

#include <QStringView>
#include <memory>
#include <optional>

namespace tf {

struct ExpressionValue {
    double value = 0;
    // The same value as an exact fraction, when the text's numbers and the steps on the way fit
    // in 64 bits. Whether a value is whole, or where a half rounds to, is decided on this.
    std::optional<Rational> exact;
};

class ExpressionEvaluator {
public:
    virtual ~ExpressionEvaluator() = default;
    // None for a text that is not such an expression, or that divides by zero.
    virtual std::optional<ExpressionValue> evaluate(QStringView text) const = 0;
};

// The program's evaluator: muparser computes the value, our own pass over the same text the
// exact fraction.
std::unique_ptr<ExpressionEvaluator> makeMuParserEvaluator();
// One shared instance for the page builders (everything runs on the window's thread).
const ExpressionEvaluator& standardEvaluator();

// The exact value of an expression text of the accepted form; none when it is malformed,
// divides by zero or overflows.
std::optional<Rational> exactExpressionValue(QStringView text);

}  // namespace tf
