// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/decimal/decimal_operands.h"

#include "platform/number_text.h"
#include "platform/random_source.h"

#include <array>

namespace tf::topics {

std::optional<DecimalOperands> xiaoshujisuanCheng(RandomSource& rng, int places, int first, int second) {
    // All eight digits are drawn whatever the place count, so one call always takes the same
    // number of draws. d[0], d[1] lead the two fractions; the others follow alternately.
    std::array<int, 8> d{};
    d[0] = drawInt(rng, 0, 8);
    d[1] = drawInt(rng, 0, 8);
    for (std::size_t i = 2; i < d.size(); ++i) d[i] = drawInt(rng, 1, 9);

    if (places < 1 || places > 4) return std::nullopt;

    int digitsA = 0, digitsB = 0, scale = 1;
    for (int p = 0; p < places; ++p) {
        digitsA = digitsA * 10 + d[static_cast<std::size_t>(2 * p)];
        digitsB = digitsB * 10 + d[static_cast<std::size_t>(2 * p + 1)];
        scale *= 10;
    }
    // Each fraction is read back from its written form before it is added, so 0.1 stays the
    // 0.1 a person writes and not the nearest binary neighbour of a computed quotient.
    const double fractionA = roundTo(static_cast<double>(digitsA) / scale, places);
    const double fractionB = roundTo(static_cast<double>(digitsB) / scale, places);
    DecimalOperands operands;
    operands.a = first + fractionA;
    operands.b = second + fractionB;
    operands.result = operands.a * operands.b;
    return operands;
}

}  // namespace tf::topics
