// SPDX-License-Identifier: GPL-3.0-or-later
// How a topic family tells the program about itself, in one place next to its code: the tab
// trees it builds, the node tags it serves, the rule that marks its pages, the page elements it
// binds and the units of its two-box answers. The dispatch assembles its tables from these.
#pragma once

#include "catalogue/tabs.h"
#include "catalogue/topic_tree.h"
#include "marking/marking_row.h"
#include "marking/page_bindings.h"
#include "marking/two_box_units.h"
#include "page/page_context.h"

#include <vector>

namespace tf {
class ProgramFolder;
}

namespace tf::topics {

using page::PageContext;

// Builds the page of the nodes whose tag has this head and a number `accepts` takes. Several rows
// may serve one node: they all run, by `order` (smaller first) and then in registration order,
// so a later row can replace or extend the page of an earlier one.
struct DispatchRow {
    char16_t head;
    bool (*accepts)(int number);
    page::Family build;
    const char* name;  // shown by the census of every node
    int order = 1;
};

// A row that runs before every other row of its head.
inline constexpr int kRunsFirst = 0;

struct TabTree {
    catalogue::Tab tab;
    void (*build)(catalogue::TopicTree& tree);
    // For a tab whose tree also lists files of the program folder (the grade lists of "同步教学",
    // the page folders of "讲座和故事"): used instead of `build`. Without a folder it adds the
    // fixed nodes only.
    void (*buildWithFiles)(catalogue::TopicTree& tree, const ProgramFolder* folder) = nullptr;
};

struct Registration {
    const char* topic;
    std::vector<TabTree> tabs;
    std::vector<DispatchRow> dispatch;
    std::vector<MarkingRow> marking;
    std::vector<BindingRow> bindings;
    std::vector<TwoBoxUnitRow> units;
};

// The number tests rows use: a family is often chosen by the leading digits of the number
// ("$7234701" belongs to the durations, whose group is 72347).
bool numberStartsWith(int number, QStringView digits);
inline bool anyNumber(int) { return true; }
inline bool inRange(int n, int lo, int hi) { return n >= lo && n <= hi; }

// Marking rows of different tabs agree on precedence through these numbers: the first row whose
// test holds marks the page. They follow the checker's table of rules.
namespace marking_order {
inline constexpr int kBeforeTable = 0;  // reveal-only and score-only pages, the games
inline constexpr int kFractionDrill = 1;
inline constexpr int kGradeWordProblem = 2;
inline constexpr int kOperationDrill = 3;
inline constexpr int kPictureComparison = 4;
inline constexpr int kWorkedWordProblem = 5;
inline constexpr int kFactorStory = 6;
inline constexpr int kWorkedOlympiad = 7;
inline constexpr int kLcmStory = 8;
inline constexpr int kBankPuzzle = 9;
inline constexpr int kPuzzleWithAnswer = 10;
inline constexpr int kGeneratedTopic = 11;
}  // namespace marking_order

}  // namespace tf::topics
