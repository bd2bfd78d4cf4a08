// SPDX-License-Identifier: GPL-3.0-or-later
// Small whole-number helpers shared by the divisor, fraction and word-problem pages.
#pragma once

#include <QString>
#include <cstdint>

namespace tf::page {

// Greatest common divisor by Euclid's algorithm: the pair is ordered so that a >= b, then
// (a, b) becomes (b, a mod b) until b is 0. QiuGongYueShu(x, 0) is x.
std::int32_t QiuGongYueShu(std::int32_t a, std::int32_t b);

// The remainder a mod b as text; it takes the sign of a ("-7" mod 3 gives "-1").
// A divisor of 0 gives a back unchanged instead of failing.
QString QiuYuShu(std::int32_t a, std::int32_t b);

}  // namespace tf::page
