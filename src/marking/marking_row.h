// SPDX-License-Identifier: GPL-3.0-or-later
// A marking rule as a topic registers it: which selected nodes it marks, what it does, and how
// the press ends. The checker takes the first row, in order, whose test holds.
#pragma once

#include "marking/selection.h"

namespace tf {
struct MarkingRun;

enum class MarkingFlow {
    Finish,      // the usual end: score line when the rule counted points, clock stopped, record kept
    RevealOnly,  // shows answers only: the page stays open and its clock runs on, no record
    ScoreOnly,   // writes the score line and leaves the page open for another try, no record
};

struct MarkingRow {
    // Rows are tried by this number, smallest first; rows of equal number keep their
    // registration order. Topics of different tabs use the numbers to agree on precedence.
    int order;
    const char* name;  // shown by the census of every node
    bool (*applies)(const Selection&);
    void (*mark)(MarkingRun&);
    MarkingFlow flow = MarkingFlow::Finish;
};

}  // namespace tf
