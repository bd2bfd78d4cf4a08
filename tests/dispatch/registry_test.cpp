// SPDX-License-Identifier: GPL-3.0-or-later
// How the tables are assembled from registrations: order is data, not position in a file.
#include "dispatch/registry.h"

#include "marking/marking_run.h"
#include "support/qstring_printer.h"
#include "topics/all_topics.h"

#include <gtest/gtest.h>

namespace tf::dispatch {
namespace {

void noPage(page::PageContext&) {}
void noMark(MarkingRun&) {}
void tree(catalogue::TopicTree&) {}
bool any(const Selection&) { return true; }

TEST(Registry, RowsRunByTheirOrderThenByRegistration) {
    const Tables t = assemble({
        {"first",
         {},
         {{u'$', topics::anyNumber, noPage, "first.late", 5}, {u'$', topics::anyNumber, noPage, "first.normal"}},
         {{3, "first.rule", any, noMark}},
         {},
         {}},
        {"second",
         {},
         {{u'$', topics::anyNumber, noPage, "second.early", topics::kRunsFirst},
          {u'$', topics::anyNumber, noPage, "second.normal"}},
         {{1, "second.rule", any, noMark}},
         {},
         {}},
    });
    QStringList names;
    for (const auto* row : rowsFor(t, QStringLiteral("$"), 7)) names << QString::fromLatin1(row->name);
    EXPECT_EQ(names, (QStringList{"second.early", "first.normal", "second.normal", "first.late"}));
    // The first rule by order marks, wherever it was registered.
    EXPECT_STREQ(markingRowFor(t, Selection{})->name, "second.rule");
    EXPECT_TRUE(rowsFor(t, QStringLiteral("+"), 7).empty());
}

TEST(Registry, ASecondTreeForATabIsRefusedAndNamed) {
    QStringList problems;
    const Tables t = assemble({{"one", {{catalogue::Tab::Time, tree}}, {}, {}, {}, {}},
                               {"two", {{catalogue::Tab::Time, tree}}, {}, {}, {}, {}}},
                              &problems);
    EXPECT_EQ(t.tabs.size(), 1u);
    EXPECT_EQ(problems, QStringList{QStringLiteral("two: a second tree for the tab \"时间转换\"")});
}

// The program's own registrations agree: no tab has two trees.
TEST(Registry, TheProgramsTablesHaveNoConflicts) {
    QStringList problems;
    assemble(topics::allRegistrations(), &problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

}  // namespace
}  // namespace tf::dispatch
