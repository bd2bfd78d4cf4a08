// SPDX-License-Identifier: GPL-3.0-or-later
// A page of 50 fraction questions: one click (the page text built and written into the document
// model, as the window does), the page text alone, and marking a page whose every box is filled.
#include "dispatch/dispatch.h"
#include "app/headless/headless_session.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

namespace {

constexpr int kFractionsTab = 4;

struct Run {
    Run() : session(dir.path(), std::make_unique<tf::Mt19937Random>(1)) {
        session.form.TabStrip1_Click(kFractionsTab);
        session.form.defaultTiCount = 50;
    }
    QTemporaryDir dir;
    tf::headless::HeadlessSession session;
};

void clickFractionDrill(benchmark::State& state, const QString key) {
    Run run;
    for (auto _ : state) {
        run.session.form.TreeView1_NodeClick(key);
        benchmark::DoNotOptimize(run.session.form.page.generation());
    }
}

void buildFractionDrill(benchmark::State& state, const QString key) {
    Run run;
    tf::Form1& form = run.session.form;
    const tf::catalogue::TopicNode node = *form.tree.find(key);
    const tf::page::PageSettings settings = form.pageSettings();
    for (auto _ : state) {
        const auto built = tf::dispatch::buildPage(*form.tables, node, form.tab(), settings, form.platform.random);
        benchmark::DoNotOptimize(built.html.size());
    }
}

// A click on the page, every box answered, and the press of the button that marks it.
void markFractionDrill(benchmark::State& state) {
    Run run;
    tf::Form1& form = run.session.form;
    for (auto _ : state) {
        state.PauseTiming();
        form.TreeView1_NodeClick(QStringLiteral("q5010"));
        QHash<QString, QString> typed;
        for (int n = 1; n <= 50; ++n) {
            const QString up = QStringLiteral("answerup") + QString::number(n);
            const QString down = QStringLiteral("answerdown") + QString::number(n);
            typed.insert(up, form.page.tag(up));
            typed.insert(down, form.page.tag(down));
        }
        form.page.applyUserInput(typed, {});
        state.ResumeTiming();
        form.pageMouseDown(QStringLiteral("finish"));
        form.pageClick(QStringLiteral("finish"));
        benchmark::DoNotOptimize(form.page.generation());
    }
}

BENCHMARK_CAPTURE(clickFractionDrill, add_any_hard, QStringLiteral("q5010"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(buildFractionDrill, add_any_hard, QStringLiteral("q5010"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(clickFractionDrill, div_unit_easy, QStringLiteral("q5017"))->Unit(benchmark::kMicrosecond);
BENCHMARK(markFractionDrill)->Unit(benchmark::kMicrosecond);

}  // namespace
