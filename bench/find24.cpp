// SPDX-License-Identifier: GPL-3.0-or-later
// The 24-point solver over every hand of 1 .. 13 in slot order, one hand per iteration: the
// time per iteration is the time per hand, averaged over all 28,561 hands. Run with
// --benchmark_repetitions=9 for a median.
#include "games/points24/find24.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

std::vector<tf::games::Hand> everyHand(int highest) {
    std::vector<tf::games::Hand> hands;
    for (int a = 1; a <= highest; ++a)
        for (int b = 1; b <= highest; ++b)
            for (int c = 1; c <= highest; ++c)
                for (int d = 1; d <= highest; ++d) hands.push_back({a, b, c, d});
    return hands;
}

void solveEveryHand(benchmark::State& state) {
    const std::vector<tf::games::Hand> hands = everyHand(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        QStringList solutions = tf::games::find24(hands[i]);
        benchmark::DoNotOptimize(solutions);
        if (++i == hands.size()) i = 0;
    }
}

}  // namespace

// 13: every hand the command line takes; 10: every hand the game deals.
BENCHMARK(solveEveryHand)->Arg(13)->Arg(10);
