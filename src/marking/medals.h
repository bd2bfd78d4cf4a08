// SPDX-License-Identifier: GPL-3.0-or-later
// A full score earns a medal: counted and described in the settings store, then the child may
// send the result to the ranking page.
#pragma once

namespace tf {
class Form1;
struct Selection;

// Runs after the full-score line. A page earns at most one medal, however often it is marked.
void awardMedal(Form1& form, const Selection& selection);

}  // namespace tf
