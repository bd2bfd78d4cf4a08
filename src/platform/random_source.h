// SPDX-License-Identifier: GPL-3.0-or-later
// Every random draw of the program is one uniform value in [0, 1); the drills turn it into
// numbers with their own formulas. Tests script the exact values a case needs.
#pragma once

#include <cstdint>
#include <random>

namespace tf {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;  // uniform in [0, 1)
};

// An integer from lo to hi: lo + floor(u * (hi - lo + 1)).
int drawInt(RandomSource& rng, int lo, int hi);

// One generator seeded once (from the system's entropy, or from a given seed for repeatable
// worksheets); reseeding before each draw would repeat values and make rejection loops spin.
class Mt19937Random final : public RandomSource {
public:
    Mt19937Random();
    explicit Mt19937Random(std::uint64_t seed) : engine_(seed) {}
    double next() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace tf
