// SPDX-License-Identifier: GPL-3.0-or-later
// What a click on a topic node produces, chosen by the node's tag.
#pragma once

#include "catalogue/topic_tree.h"

#include <QString>
#include <vector>

namespace tf {
class Form1;
class RandomSource;
}  // namespace tf

namespace tf::exercises {

// Everything a page family needs while it builds one page.
struct PageContext {
    Form1& form;
    // A copy: families that add child nodes grow the tree, which would leave a reference into
    // it dangling.
    catalogue::TopicNode node;
    QString tagHead;
    int tagNumber = 0;
    QString pageHtml;   // the page being built; written into the body at the end
    QString usedPairs;  // "[a|b]" of every question placed, so none repeats on a page
    RandomSource& random;

    bool onDecimalTab() const;

    // The pair history is text because other families keep it in the same "[a|b]" form.
    static QString pairText(int first, int second);
    bool pairUsed(int first, int second) const;
    void rememberPair(int first, int second);
};

using Family = void (*)(PageContext&);

// One row: for this head, the numbers it accepts and the family that builds the page. Every row
// of the clicked head whose numbers match runs, in table order, so a later row can replace or
// extend the page of an earlier one.
struct DispatchRow {
    char16_t head;
    bool (*accepts)(int number);
    Family build;
};

const std::vector<DispatchRow>& dispatchTable();

// Number tests of the rows: a family is often chosen by the leading digits of the number
// ("$7234701" belongs to the durations, whose group is 72347).
bool numberStartsWith(int number, QStringView digits);

// The node click: resets the page state, builds the page of the selected node, writes it.
void TreeView1_NodeClick(Form1& form);

}  // namespace tf::exercises
