// SPDX-License-Identifier: GPL-3.0-or-later
// The program's tables, assembled once from the registrations of every topic and game: the
// dispatch rows by node tag, the marking rules, the element bindings, the two-box units and the
// tree of each tab.
#pragma once

#include "topics/registration.h"

#include <QStringList>

#include <vector>

namespace tf::dispatch {

struct Tables {
    std::vector<topics::DispatchRow> dispatch;  // by order, then registration order
    std::vector<MarkingRow> marking;            // by order, then registration order
    std::vector<BindingRow> bindings;
    std::vector<TwoBoxUnitRow> units;
    std::vector<topics::TabTree> tabs;
};

// Assembles tables from registrations. Two trees registered for one tab are a programming error:
// the second is refused and named in `problems`.
Tables assemble(const std::vector<topics::Registration>& registrations, QStringList* problems = nullptr);

// The program's own tables.
const Tables& tables();

// The rows that build the page of a node with this tag, in the order they run.
std::vector<const topics::DispatchRow*> rowsFor(const Tables& t, const QString& tagHead, int tagNumber);
// The rule that marks the page of the selected node: the first row whose test holds, or none.
const MarkingRow* markingRowFor(const Tables& t, const Selection& selection);
// The element bindings the page of the selected node asks for.
std::vector<const BindingRow*> bindingsFor(const Tables& t, const Selection& selection);
// The unit words of the node's two-box answers; none for a family that registered none.
TwoBoxUnits twoBoxUnitsFor(const Tables& t, const QString& key);
// Builds the tab's tree into `tree`; false (and the tree left alone) for a tab with no topics yet.
// `folder` holds the files and lists some tabs read on every click of the tab; without it those tabs show
// their fixed nodes only.
bool buildTabTree(const Tables& t, catalogue::Tab tab, catalogue::TopicTree& tree,
                  const ProgramFolder* folder = nullptr);

}  // namespace tf::dispatch
