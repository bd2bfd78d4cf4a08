// SPDX-License-Identifier: GPL-3.0-or-later
// The exact pass of the expression evaluator: a small recursive-descent reading over fractions.
//   sum     := product (("+" | "-") product)*
//   product := factor (("*" | "/") factor)*
//   factor  := ("+" | "-") factor | number | "(" sum ")"
#include "platform/expression_evaluator.h"

namespace tf {
namespace {

// Reads left to right through pos_, one method per grammar rule; a failure at any step gives none,
// and every caller passes it up unchanged.
class ExactReader {
public:
    explicit ExactReader(QStringView text) : text_(text) {}

    // A sum that stops before the end refuses the whole text. For "3 4", sum reads 3 and finds no
    // operator, so pos_ is left at "4" rather than at the end.
    std::optional<Rational> whole() {
        auto v = sum();
        skipBlanks();
        if (!v || pos_ != text_.size()) return std::nullopt;
        return v;
    }

private:
    void skipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == u' ') ++pos_;
    }
    // Blanks are skipped before every token, so they may stand between tokens but not inside a
    // number, which stops at a blank.
    bool take(char16_t c) {
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // The loop folds from the left, so "8-3-2" is (8-3)-2 = 3. Once a right operand fails, v
    // becomes none and the loop ends.
    std::optional<Rational> sum() {
        auto v = product();
        while (v) {
            if (take(u'+')) {
                const auto r = product();
                v = r ? v->plus(*r) : std::nullopt;
            } else if (take(u'-')) {
                const auto r = product();
                v = r ? v->minus(*r) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }

    std::optional<Rational> product() {
        auto v = factor();
        while (v) {
            if (take(u'*')) {
                const auto r = factor();
                v = r ? v->times(*r) : std::nullopt;
            } else if (take(u'/')) {
                const auto r = factor();
                v = r ? v->dividedBy(*r) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }

    std::optional<Rational> factor() {
        // Each bracket and each unary sign counts one level until its factor returns, so "--5"
        // uses two levels.
        if (++depth_ > kMaxDepth) return std::nullopt;  // a text of a thousand "(" is not a sum
        std::optional<Rational> v;
        if (take(u'-')) {
            const auto f = factor();
            // A leading minus is read as 0 minus the factor that follows, so "2*-3" is accepted as
            // 2 times (0-3).
            v = f ? Rational(0).minus(*f) : std::nullopt;
        } else if (take(u'+')) {
            v = factor();
        } else if (take(u'(')) {
            v = sum();
            // A missing ")" fails the bracket even when its sum was read.
            if (v && !take(u')')) v.reset();
        } else {
            v = number();
        }
        --depth_;
        return v;
    }

    // Digits with at most one decimal point: 12, 0.25, 3.
    std::optional<Rational> number() {
        // "2.5" gives num 25 and den 10, and "3." gives 3 over 1. A lone "." has no digits and
        // fails. In "1.2.3" the second point stops the number at 1.2, and whole then fails because
        // text is left over. A number too long for 64 bits fails on the overflow checks.
        skipBlanks();
        std::int64_t num = 0, den = 1;
        bool digits = false, point = false;
        while (pos_ < text_.size()) {
            const QChar c = text_[pos_];
            if (c >= u'0' && c <= u'9') {
                if (__builtin_mul_overflow(num, 10, &num) || __builtin_add_overflow(num, c.unicode() - u'0', &num))
                    return std::nullopt;
                if (point && __builtin_mul_overflow(den, 10, &den)) return std::nullopt;
                digits = true;
            } else if (c == u'.' && !point) {
                point = true;
            } else {
                break;
            }
            ++pos_;
        }
        if (!digits) return std::nullopt;
        return Rational::of(num, den);
    }

    static constexpr int kMaxDepth = 200;
    QStringView text_;
    qsizetype pos_ = 0;
    int depth_ = 0;
};

}  // namespace

// Each call builds a fresh reader, so the position and the depth start at zero.
std::optional<Rational> exactExpressionValue(QStringView text) { return ExactReader(text).whole(); }

}  // namespace tf
