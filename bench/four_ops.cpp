// SPDX-License-Identifier: GPL-3.0-or-later
// Pages of the tab "四则运算": a bracket expression page (ten questions, each drawn again until its
// shape, its whole or rounded value and its novelty hold, every try evaluated), a linear equation
// page of 50 questions, a chain page, and one evaluation of an expression text on its own.
#include "page/page_settings.h"
#include "platform/expression_evaluator.h"
#include "platform/random_source.h"
#include "topics/four_ops/bracket_expressions.h"
#include "topics/four_ops/chains.h"
#include "topics/four_ops/equations.h"

#include <benchmark/benchmark.h>

namespace {

void expressionPage(benchmark::State& state, int code) {
    tf::Mt19937Random random(1);
    const tf::page::PageSettings settings;
    for (auto _ : state) {
        const auto page = tf::topics::bracketExpressionPage(settings, random, code, tf::standardEvaluator());
        benchmark::DoNotOptimize(page->size());
    }
}
BENCHMARK_CAPTURE(expressionPage, multiply_simple_9002, 9002)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(expressionPage, whole_simple_9005, 9005)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(expressionPage, whole_medium_9006, 9006)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(expressionPage, whole_hard_9007, 9007)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(expressionPage, rounded_medium_9009, 9009)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(expressionPage, rounded_hard_9001, 9001)->Unit(benchmark::kMicrosecond);

void equationPage(benchmark::State& state, int code) {
    tf::Mt19937Random random(1);
    tf::page::PageSettings settings;
    settings.questionCount = 50;
    for (auto _ : state) benchmark::DoNotOptimize(tf::topics::QiuFangCheng(settings, random, code).size());
}
BENCHMARK_CAPTURE(equationPage, type1_simple_50q, 79681)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(equationPage, type3_hard_50q, 79686)->Unit(benchmark::kMicrosecond);

void chainPage(benchmark::State& state) {
    tf::Mt19937Random random(1);
    const tf::page::PageSettings settings;
    for (auto _ : state) benchmark::DoNotOptimize(tf::topics::SiZeYunSuan(settings, random, 9018).size());
}
BENCHMARK(chainPage)->Unit(benchmark::kMicrosecond);

void evaluateOnce(benchmark::State& state) {
    const QString text = QStringLiteral("(462-21*21)/21");
    for (auto _ : state) benchmark::DoNotOptimize(tf::standardEvaluator().evaluate(text));
}
BENCHMARK(evaluateOnce)->Unit(benchmark::kMicrosecond);

// The exact pass alone: what a thrown-away try of a division shape costs.
void exactOnce(benchmark::State& state) {
    const QString text = QStringLiteral("(462-21*21)/21");
    for (auto _ : state) benchmark::DoNotOptimize(tf::exactExpressionValue(text));
}
BENCHMARK(exactOnce)->Unit(benchmark::kMicrosecond);

}  // namespace
