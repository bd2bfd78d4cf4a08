// SPDX-License-Identifier: GPL-3.0-or-later
// Time of the pages of the tab "约数和倍数" with 50 questions: the greatest-common-divisor drill
// (whose draws are refused until a pair has a common divisor) and the factorising pages (whose
// levels hold fewer products than the page has questions). Each is measured as a whole click,
// page written into the document model included, and as the page text alone.
#include "catalogue/tabs.h"
#include "dispatch/dispatch.h"
#include "app/headless/headless_session.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

namespace {

struct Run {
    Run() : session(dir.path(), std::make_unique<tf::Mt19937Random>(1)) {
        session.form.TabStrip1_Click(tf::catalogue::tabIndex(tf::catalogue::Tab::Divisors));
        session.form.defaultTiCount = 50;
    }
    QTemporaryDir dir;
    tf::headless::HeadlessSession session;
};

void click(benchmark::State& state, const char* key) {
    Run run;
    const QString k = QString::fromLatin1(key);
    if (!run.session.form.tree.find(k)) {
        state.SkipWithError("no such node");
        return;
    }
    for (auto _ : state) {
        run.session.form.TreeView1_NodeClick(k);
        benchmark::DoNotOptimize(run.session.form.page.generation());
    }
}

void buildOnly(benchmark::State& state, const char* key) {
    Run run;
    tf::Form1& form = run.session.form;
    const tf::catalogue::TopicNode* node = form.tree.find(QString::fromLatin1(key));
    if (!node) {
        state.SkipWithError("no such node");
        return;
    }
    const tf::page::PageSettings settings = form.pageSettings();
    for (auto _ : state) {
        const auto built = tf::dispatch::buildPage(*form.tables, *node, form.tab(), settings, form.platform.random);
        benchmark::DoNotOptimize(built.html.size());
    }
}

#define PAGE(name, key)                                                       \
    BENCHMARK_CAPTURE(click, name, key)->Unit(benchmark::kMicrosecond);      \
    BENCHMARK_CAPTURE(buildOnly, name, key)->Unit(benchmark::kMicrosecond)

PAGE(gcd_hard_50q, "q7004");
PAGE(gcd_easy_50q, "q7002");
PAGE(lcm_hard_50q, "q8004");
PAGE(factors_level1_50q, "q8888702");
PAGE(factors_level3_50q, "q8888704");
PAGE(interest_5years_50q, "q7537507");

}  // namespace
