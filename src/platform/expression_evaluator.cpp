// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/expression_evaluator.h"

#include <muParser.h>

#include <cmath>

namespace tf {
namespace {

// muparser knows functions, constants, powers and comparisons besides; an expression of ours
// never needs them, and a template that slipped one in should be refused, not half-understood.
bool onlyArithmetic(QStringView text) {
    bool any = false;
    for (const QChar c : text) {
        if (c.isDigit() && c.unicode() < 128) {
            any = true;
            continue;
        }
        switch (c.unicode()) {
        case u'+': case u'-': case u'*': case u'/': case u'(': case u')': case u'.': case u' ': continue;
        default: return false;
        }
    }
    return any;
}

class MuParserEvaluator final : public ExpressionEvaluator {
public:
    std::optional<ExpressionValue> evaluate(QStringView text) const override {
        if (!onlyArithmetic(text)) return std::nullopt;
        double value = 0;
        try {
            parser_.SetExpr(text.toString().toStdString());
            value = parser_.Eval();
        } catch (const mu::Parser::exception_type&) {
            return std::nullopt;
        }
        // Division by zero gives an infinity or NaN rather than an error.
        if (!std::isfinite(value)) return std::nullopt;
        return ExpressionValue{value, exactExpressionValue(text)};
    }

private:
    // Kept between calls: setting a new expression reuses the parser's tables.
    mutable mu::Parser parser_;
};

}  // namespace

std::unique_ptr<ExpressionEvaluator> makeMuParserEvaluator() { return std::make_unique<MuParserEvaluator>(); }

const ExpressionEvaluator& standardEvaluator() {
    static const std::unique_ptr<ExpressionEvaluator> evaluator = makeMuParserEvaluator();
    return *evaluator;
}

}  // namespace tf
