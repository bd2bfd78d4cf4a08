// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispatch/registry.h"

#include "topics/all_topics.h"

#include <algorithm>

namespace tf::dispatch {

// Rows of all registrations are appended in registration order; for tabs, the first tree
// registered for a tab is kept.
Tables assemble(const std::vector<topics::Registration>& registrations, QStringList* problems) {
    Tables t;
    for (const topics::Registration& r : registrations) {
        t.dispatch.insert(t.dispatch.end(), r.dispatch.begin(), r.dispatch.end());
        t.marking.insert(t.marking.end(), r.marking.begin(), r.marking.end());
        t.bindings.insert(t.bindings.end(), r.bindings.begin(), r.bindings.end());
        t.units.insert(t.units.end(), r.units.begin(), r.units.end());
        for (const topics::TabTree& tree : r.tabs) {
            // A second tree for a taken tab is dropped either way; it is named only when the
            // caller passed a problems list.
            const bool taken =
                std::any_of(t.tabs.begin(), t.tabs.end(), [&](const auto& e) { return e.tab == tree.tab; });
            if (taken) {
                if (problems)
                    *problems << QStringLiteral("%1: a second tree for the tab \"%2\"")
                                     .arg(QString::fromLatin1(r.topic), catalogue::tabCaption(tree.tab));
                continue;
            }
            t.tabs.push_back(tree);
        }
    }
    // stable_sort keeps registration order among rows of equal order; this matters because every
    // matching dispatch row runs and a later one can replace the page, and because the first
    // matching marking row wins.
    std::stable_sort(t.dispatch.begin(), t.dispatch.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    std::stable_sort(t.marking.begin(), t.marking.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    return t;
}

const Tables& tables() {
    // Assembled once on first use; any assembly problems are not collected here.
    static const Tables t = assemble(topics::allRegistrations());
    return t;
}

std::vector<const topics::DispatchRow*> rowsFor(const Tables& t, const QString& tagHead, int tagNumber) {
    std::vector<const topics::DispatchRow*> rows;
    // Only the head's first character is compared; an empty head becomes '\0' and matches only
    // rows registered with that head.
    const char16_t head = tagHead.isEmpty() ? u'\0' : tagHead.at(0).unicode();
    for (const topics::DispatchRow& row : t.dispatch)
        if (row.head == head && row.accepts(tagNumber)) rows.push_back(&row);
    return rows;
}

// The first matching row wins, so among matching rules the lowest order, then the earliest
// registration, decides.
const MarkingRow* markingRowFor(const Tables& t, const Selection& selection) {
    for (const MarkingRow& row : t.marking)
        if (row.applies(selection)) return &row;
    return nullptr;
}

// Every matching binding applies, in registration order, since bindings are not sorted.
std::vector<const BindingRow*> bindingsFor(const Tables& t, const Selection& selection) {
    std::vector<const BindingRow*> rows;
    for (const BindingRow& row : t.bindings)
        if (row.applies(selection)) rows.push_back(&row);
    return rows;
}

// The first registered row whose prefix starts the key wins; a key matching no prefix gets empty
// units.
TwoBoxUnits twoBoxUnitsFor(const Tables& t, const QString& key) {
    for (const TwoBoxUnitRow& row : t.units)
        if (key.startsWith(QStringView(row.keyPrefix)))
            return {QString::fromUtf16(row.left), QString::fromUtf16(row.right)};
    return {};
}

// A tree that reads files is built with `folder`, null included; otherwise the fixed builder runs.
bool buildTabTree(const Tables& t, catalogue::Tab tab, catalogue::TopicTree& tree, const ProgramFolder* folder) {
    for (const topics::TabTree& e : t.tabs) {
        if (e.tab != tab) continue;
        if (e.buildWithFiles)
            e.buildWithFiles(tree, folder);
        else
            e.build(tree);
        return true;
    }
    return false;
}

}  // namespace tf::dispatch
