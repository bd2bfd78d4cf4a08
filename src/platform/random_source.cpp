// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random_source.h"

#include <cmath>

namespace tf {

int drawInt(RandomSource& rng, int lo, int hi) {
    const double u = rng.next();
    const long long span = static_cast<long long>(hi) - lo + 1;
    long long v = lo + static_cast<long long>(std::floor(u * static_cast<double>(span)));
    if (v > hi) v = hi;  // guards against u rounding up to 1 in a scripted value
    return static_cast<int>(v);
}

Mt19937Random::Mt19937Random() {
    std::random_device rd;
    std::seed_seq seq{rd(), rd(), rd(), rd()};
    engine_.seed(seq);
}

double Mt19937Random::next() {
    // 53 random bits: every double in [0, 1) on the grid of 2^-53, never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace tf
