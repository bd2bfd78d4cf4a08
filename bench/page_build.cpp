// SPDX-License-Identifier: GPL-3.0-or-later
// Time of one click on a drill node with 50 questions a page: the dispatch builds the page
// text and writes it into the document model (parse included), as the window does. Two
// companions split that time: building the page text alone, and writing a built page alone.
#include "dispatch/dispatch.h"
#include "page/page_format.h"
#include "app/headless/headless_session.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

namespace {

using tf::DisplayMode;

constexpr int kArithmeticTab = 0;
constexpr int kDecimalTab = 2;

// A run with the tab's tree built and the page settings of the case.
struct Run {
    Run(int tab, DisplayMode mode, int places) : session(dir.path(), std::make_unique<tf::Mt19937Random>(1)) {
        session.form.TabStrip1_Click(tab);
        session.form.defaultTiCount = 50;  // within ten the dispatch lowers it to 20
        session.form.displayMode = mode;
        session.form.XiaoShuWeiShu = places;
    }
    const tf::catalogue::TopicNode* node(const char16_t* tag) const {
        for (const auto& n : session.form.tree.nodes())
            if (n.tag == QString::fromUtf16(tag)) return &n;
        return nullptr;
    }

    QTemporaryDir dir;
    tf::headless::HeadlessSession session;
};

void clickDrill(benchmark::State& state, int tab, const char16_t* tag, DisplayMode mode, int places) {
    Run run(tab, mode, places);
    const auto* node = run.node(tag);
    if (!node) {
        state.SkipWithError("no such node");
        return;
    }
    const QString key = node->key;
    for (auto _ : state) {
        run.session.form.TreeView1_NodeClick(key);
        benchmark::DoNotOptimize(run.session.form.page.generation());
    }
}

// The page text only: the rows of the node's head run as the dispatch runs them.
void buildOnly(benchmark::State& state, int tab, const char16_t* tag, DisplayMode mode, int places) {
    Run run(tab, mode, places);
    const auto* node = run.node(tag);
    if (!node) {
        state.SkipWithError("no such node");
        return;
    }
    tf::Form1& form = run.session.form;
    const int number = node->tag.mid(1).toInt();
    if (number == 10) form.defaultTiCount = 20;  // as the window does
    const tf::page::PageSettings settings = form.pageSettings();
    for (auto _ : state) {
        const auto built = tf::dispatch::buildPage(*form.tables, *node, form.tab(), settings, form.platform.random);
        benchmark::DoNotOptimize(built.html.size());
    }
}

// Writing one built page of 50 additions into the document model and its view.
void writeOnly(benchmark::State& state) {
    Run run(kArithmeticTab, DisplayMode::Normal, 1);
    tf::Form1& form = run.session.form;
    const QString page =
        tf::dispatch::buildPage(*form.tables, *run.node(u"+100"), form.tab(), form.pageSettings(), form.platform.random)
            .html;
    for (auto _ : state) {
        form.writeBody(page);
        benchmark::DoNotOptimize(form.page.generation());
    }
}
BENCHMARK(writeOnly)->Unit(benchmark::kMicrosecond);

#define DRILL(name, tab, tag, mode, places)                                                                  \
    BENCHMARK_CAPTURE(clickDrill, name, tab, tag, DisplayMode::mode, places)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(buildOnly, name, tab, tag, DisplayMode::mode, places)->Unit(benchmark::kMicrosecond)

DRILL(add10_normal_20q, kArithmeticTab, u"+10", Normal, 1);
DRILL(add100_normal, kArithmeticTab, u"+100", Normal, 1);
DRILL(add100_vertical, kArithmeticTab, u"+100", Vertical, 1);
DRILL(add100_inequality, kArithmeticTab, u"+100", Max, 1);
DRILL(add5000_normal, kArithmeticTab, u"+5000", Normal, 1);
DRILL(sub10_normal_20q, kArithmeticTab, u"-10", Normal, 1);
DRILL(sub100_normal, kArithmeticTab, u"-100", Normal, 1);
DRILL(sub100_vertical, kArithmeticTab, u"-100", Vertical, 1);
DRILL(sub100_inequality, kArithmeticTab, u"-100", Max, 1);
DRILL(mul81, kArithmeticTab, u"×81", Normal, 1);
DRILL(mul251, kArithmeticTab, u"×251", Normal, 1);
DRILL(mul1000, kArithmeticTab, u"×1000", Normal, 1);
DRILL(mul5000, kArithmeticTab, u"×5000", Normal, 1);
DRILL(mul10000, kArithmeticTab, u"×10000", Normal, 1);
DRILL(div81, kArithmeticTab, u"÷81", Normal, 1);
DRILL(div1000, kArithmeticTab, u"÷1000", Normal, 1);
DRILL(div10000, kArithmeticTab, u"÷10000", Normal, 1);
DRILL(decimal_add100, kDecimalTab, u"+100", Normal, 1);
DRILL(decimal_sub100, kDecimalTab, u"-100", Normal, 1);
DRILL(decimal_mul100, kDecimalTab, u"×100", Normal, 1);
DRILL(decimal_div1000_4places, kDecimalTab, u"÷1000", Normal, 4);
DRILL(decimal_div10000_2places, kDecimalTab, u"÷10000", Normal, 2);

}  // namespace
