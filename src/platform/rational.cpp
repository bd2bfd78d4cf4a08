// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rational.h"

#include <numeric>

namespace tf {
namespace {

bool mul(std::int64_t a, std::int64_t b, std::int64_t& out) { return !__builtin_mul_overflow(a, b, &out); }
bool add(std::int64_t a, std::int64_t b, std::int64_t& out) { return !__builtin_add_overflow(a, b, &out); }

}  // namespace

std::optional<Rational> Rational::of(std::int64_t num, std::int64_t den) {
    if (den == 0) return std::nullopt;
    // -INT64_MIN does not exist: keep both away from it so the sign can always be moved.
    if (num == INT64_MIN || den == INT64_MIN) return std::nullopt;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t g = std::gcd(num, den);
    Rational r;
    r.num_ = num / g;
    r.den_ = den / g;
    return r;
}

std::optional<Rational> Rational::plus(const Rational& o) const {
    std::int64_t a = 0, b = 0, n = 0, d = 0;
    if (!mul(num_, o.den_, a) || !mul(o.num_, den_, b) || !add(a, b, n) || !mul(den_, o.den_, d)) return std::nullopt;
    return of(n, d);
}

std::optional<Rational> Rational::minus(const Rational& o) const {
    if (o.num_ == INT64_MIN) return std::nullopt;
    Rational neg = o;
    neg.num_ = -o.num_;
    return plus(neg);
}

std::optional<Rational> Rational::times(const Rational& o) const {
    // Cross-cancel first, so products of fractions in lowest terms stay small.
    const std::int64_t g1 = std::gcd(num_, o.den_), g2 = std::gcd(o.num_, den_);
    std::int64_t n = 0, d = 0;
    if (!mul(num_ / g1, o.num_ / g2, n) || !mul(den_ / g2, o.den_ / g1, d)) return std::nullopt;
    return of(n, d);
}

std::optional<Rational> Rational::dividedBy(const Rational& o) const {
    if (o.num_ == 0) return std::nullopt;
    const auto inverse = of(o.den_, o.num_);
    if (!inverse) return std::nullopt;
    return times(*inverse);
}

std::optional<QString> Rational::roundedText(int places) const {
    std::int64_t scale = 1;
    for (int i = 0; i < places; ++i)
        if (!mul(scale, 10, scale)) return std::nullopt;
    std::int64_t scaled = 0;
    if (!mul(num_ < 0 ? -num_ : num_, scale, scaled)) return std::nullopt;
    // Twice the scaled value plus one denominator, halved by integer division: ties go up, and
    // since only the magnitude is rounded, up means away from zero.
    std::int64_t twice = 0, biased = 0, twoDen = 0;
    if (!mul(scaled, 2, twice) || !mul(den_, 2, twoDen) || !add(twice, den_, biased)) return std::nullopt;
    const std::int64_t units = biased / twoDen;
    QString digits = QString::number(units);
    if (places > 0) {
        if (digits.size() <= places) digits = QString(places + 1 - digits.size(), u'0') + digits;
        digits.insert(digits.size() - places, u'.');
        // Trailing zeros go only behind the point: 20.00 is "20", never "2".
        while (digits.endsWith(u'0')) digits.chop(1);
        if (digits.endsWith(u'.')) digits.chop(1);
    }
    if (num_ < 0 && units != 0) digits.prepend(u'-');
    return digits;
}

}  // namespace tf
