// SPDX-License-Identifier: GPL-3.0-or-later
// The four basic drills: addition and subtraction within a bound, multiplication and exact
// division within a bound. The bound is the node's number. On the decimal tab the same nodes ask
// with decimals; otherwise addition and subtraction follow the toolbar's display mode.
#pragma once

namespace tf::page {
struct PageContext;
}

namespace tf::topics {

using page::PageContext;

void additionDrill(PageContext& ctx);
void subtractionDrill(PageContext& ctx);
void multiplicationDrill(PageContext& ctx);
void divisionDrill(PageContext& ctx);

// The bounds each drill is offered with.
bool isAddSubtractBound(int bound);
bool isMultiplicationBound(int bound);
bool isDivisionBound(int bound);

}  // namespace tf::topics
