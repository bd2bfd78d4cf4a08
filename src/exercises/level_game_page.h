// SPDX-License-Identifier: GPL-3.0-or-later
// "算术过关游戏" ("{5111", "{511102" .. "{511105"): the difficulty page of the level game. The
// four operation nodes also start their game (marking/level_game.h).
#pragma once

namespace tf::exercises {

struct PageContext;

void levelGamePage(PageContext& ctx);

}  // namespace tf::exercises
