// SPDX-License-Identifier: GPL-3.0-or-later
// An exact fraction of two 64-bit integers. Drills that must know whether a value is whole, or
// which way a half rounds, decide on this instead of a double that sits just beside the half.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace tf {

class Rational {
public:
    Rational() = default;
    Rational(std::int64_t whole) : num_(whole) {}  // NOLINT: a whole number is a fraction
    // num / den in lowest terms with a positive denominator; none for a zero denominator or an
    // overflow.
    static std::optional<Rational> of(std::int64_t num, std::int64_t den);

    std::int64_t numerator() const { return num_; }
    std::int64_t denominator() const { return den_; }
    bool isWhole() const { return den_ == 1; }
    double toDouble() const { return static_cast<double>(num_) / static_cast<double>(den_); }

    // None where the result would not fit (or, for division, the divisor is 0).
    std::optional<Rational> plus(const Rational& o) const;
    std::optional<Rational> minus(const Rational& o) const;
    std::optional<Rational> times(const Rational& o) const;
    std::optional<Rational> dividedBy(const Rational& o) const;

    // The nearest multiple of 10^-places, halves away from zero, written with its decimals and
    // without trailing zeros ("0.3", "2.5", "20"). None where 10^places times it would overflow.
    std::optional<QString> roundedText(int places) const;

    friend bool operator==(const Rational&, const Rational&) = default;

private:
    std::int64_t num_ = 0;
    std::int64_t den_ = 1;
};

}  // namespace tf
