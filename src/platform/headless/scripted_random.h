// SPDX-License-Identifier: GPL-3.0-or-later
// Draws given one by one. Running out is a fault of the test that scripted them.
#pragma once

#include "platform/random_source.h"

#include <deque>
#include <stdexcept>

namespace tf::headless {

class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> draws) : draws_(draws) {}

    void push(double u) { draws_.push_back(u); }
    // Scripts the draw that makes drawInt(lo, hi) give v.
    void pushInt(int lo, int hi, int v) { push((v - lo + 0.5) / (static_cast<double>(hi) - lo + 1)); }
    std::size_t remaining() const { return draws_.size(); }

    double next() override {
        if (draws_.empty()) throw std::logic_error("ScriptedRandom: no draw left");
        const double u = draws_.front();
        draws_.pop_front();
        return u;
    }

private:
    std::deque<double> draws_;
};

}  // namespace tf::headless
