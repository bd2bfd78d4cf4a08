// SPDX-License-Identifier: GPL-3.0-or-later
// The timed arithmetic level game.
#pragma once

namespace tf {
class Form1;

// A level-game answer radio "R" + j was released.
void bcheck_onmouseup(Form1& form, int j);

}  // namespace tf
