// SPDX-License-Identifier: GPL-3.0-or-later
// What the window does with a full score: the medal, then the offer to send the result.
#pragma once

namespace tf {
class Form1;
struct Selection;

// Runs after the full-score line. A page earns at most one medal, however often it is marked.
void awardMedal(Form1& form, const Selection& selection);

}  // namespace tf
