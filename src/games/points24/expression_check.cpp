// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/points24/expression_check.h"

#include "games/typed_text.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

namespace tf::games {
namespace {

// An exact value: numerator over a positive denominator, in lowest terms. With at most four
// two-digit numbers and three operations the parts stay far inside 64 bits.
struct Fraction {
    std::int64_t num = 0;
    std::int64_t den = 1;
};

// A zero denominator is the only failure, and it is how division by zero surfaces; the sign moves
// to the numerator, e.g. 6/−4 becomes −6/4 and then −3/2, and since gcd(0, d) is d a zero value
// becomes 0/1.
std::optional<Fraction> reduced(std::int64_t num, std::int64_t den) {
    if (den == 0) return std::nullopt;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t g = std::gcd(num, den);
    return Fraction{num / g, den / g};
}

// Cross multiplication, e.g. 1/3 + 1/2 gives 5/6; for '/', a zero numerator in b makes the new
// denominator 0, so reduced fails.
std::optional<Fraction> apply(const Fraction& a, char op, const Fraction& b) {
    switch (op) {
    case '+': return reduced(a.num * b.den + b.num * a.den, a.den * b.den);
    case '-': return reduced(a.num * b.den - b.num * a.den, a.den * b.den);
    case '*': return reduced(a.num * b.num, a.den * b.den);
    default: return reduced(a.num * b.den, a.den * b.num);  // '/': a zero divisor fails
    }
}

// A small reader of expr := term {(+|-) term}, term := factor {(*|/) factor},
// factor := number | "(" expr ")". It notes every number it reads; anything else fails.
class Reader {
public:
    explicit Reader(const QString& text) : text_(text) {}

    // The whole text must be consumed: "3+3)" stops at the ")" and fails.
    std::optional<Fraction> whole() {
        auto v = expr();
        if (!v || pos_ != text_.size()) return std::nullopt;
        return v;
    }
    const std::vector<int>& numbers() const { return numbers_; }

private:
    static constexpr int kMostNumbers = 4;
    static constexpr int kMostDepth = 32;

    // At the end it returns a null character, which matches no operator, bracket or digit, so
    // every loop stops there.
    QChar peek() const { return pos_ < text_.size() ? text_[pos_] : QChar(); }

    std::optional<Fraction> expr() {
        auto left = term();
        while (left && (peek() == u'+' || peek() == u'-')) {
            const char op = static_cast<char>(text_[pos_++].unicode());
            const auto right = term();
            if (!right) return std::nullopt;
            // A failed division makes left empty, which ends the loop and returns the failure.
            left = apply(*left, op, *right);
        }
        return left;
    }

    std::optional<Fraction> term() {
        auto left = factor();
        while (left && (peek() == u'*' || peek() == u'/')) {
            const char op = static_cast<char>(text_[pos_++].unicode());
            const auto right = factor();
            if (!right) return std::nullopt;
            left = apply(*left, op, *right);
        }
        return left;
    }

    std::optional<Fraction> factor() {
        if (peek() == u'(') {
            // Nesting is limited to 32 brackets, which bounds the recursion of expr and factor.
            if (++depth_ > kMostDepth) return std::nullopt;
            ++pos_;
            auto inner = expr();
            if (!inner || peek() != u')') return std::nullopt;
            ++pos_;
            --depth_;
            return inner;
        }
        // Card values have at most two digits; a longer number cannot be a card.
        int value = 0;
        int digits = 0;
        // Only ASCII digits are read; any other digit ends the number.
        while (peek().isDigit() && peek().unicode() < 128) {
            // "100" fails at its third digit, while "08" reads as 8.
            if (++digits > 2) return std::nullopt;
            value = value * 10 + (text_[pos_++].unicode() - u'0');
        }
        // A fifth number fails here; too few numbers are rejected by the card comparison in
        // makes24.
        if (digits == 0 || static_cast<int>(numbers_.size()) == kMostNumbers) return std::nullopt;
        numbers_.push_back(value);
        return Fraction{value, 1};
    }

    const QString& text_;
    qsizetype pos_ = 0;
    int depth_ = 0;
    std::vector<int> numbers_;
};

}  // namespace

QString normalisedExpression(const QString& typed) {
    QString out;
    // Every character not mapped below is copied unchanged for the reader to accept or reject.
    for (QChar c : withoutInputMethodForms(typed)) {
        switch (c.unicode()) {
        case u'×':
        case u'·':
        case u'x':
        case u'X': out += u'*'; break;
        case u'÷': out += u'/'; break;
        case u'—':  // an input method's dash
        case u'–':
        case u'−': out += u'-'; break;
        case u'[':
        case u'{':
        case u'【': out += u'('; break;
        case u']':
        case u'}':
        case u'】': out += u')'; break;
        default: out += c;
        }
    }
    return out;
}

bool makes24(const QString& typed, const Hand& hand) {
    QString text = normalisedExpression(typed);
    // "(3+3)*4=24" says the same as "(3+3)*4".
    if (text.endsWith(QStringLiteral("=24"))) text.chop(3);
    Reader reader(text);
    const auto value = reader.whole();
    // Values are kept in lowest terms, so exactly 24 means 24/1.
    if (!value || value->num != 24 || value->den != 1) return false;
    std::vector<int> used = reader.numbers();
    std::vector<int> cards(hand.begin(), hand.end());
    std::sort(used.begin(), used.end());
    std::sort(cards.begin(), cards.end());
    // Sorting compares the numbers as multisets: for hand 3,3,8,8 the expression 8/(3−8/3) reads
    // 8,3,8,3, which sorts to 3,3,8,8 and matches, while leaving out a card or using one twice
    // does not.
    return used == cards;
}

}  // namespace tf::games
