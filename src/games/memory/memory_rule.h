// SPDX-License-Identifier: GPL-3.0-or-later
// Marking the memory game: the right card values and the time behind the button, "(√)" or
// "(×)" behind the box. The child may separate the values with blanks or commas and type them
// through a Chinese input method in full-width digits: only the digits and their order count.
#pragma once

namespace tf {
struct MarkingRun;
}

namespace tf::games {

void memoryGameRule(MarkingRun& run);

}  // namespace tf::games
