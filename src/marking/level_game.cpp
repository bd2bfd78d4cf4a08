// SPDX-License-Identifier: GPL-3.0-or-later
#include "marking/level_game.h"

#include "app/form1.h"

namespace tf {

// PLACEHOLDER: the level game is being written in parallel and replaces this body.
void bcheck_onmouseup(Form1&, int) {}

}  // namespace tf
