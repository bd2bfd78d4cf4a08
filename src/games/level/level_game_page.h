// SPDX-License-Identifier: GPL-3.0-or-later
// "算术过关游戏" ("{5111", "{511102" .. "{511105"): the difficulty page of the level game. The
// four operation nodes also start their game (games/level/level_game.h).
#pragma once

namespace tf::page {
struct PageContext;
}

namespace tf::games {

void levelGamePage(page::PageContext& ctx);

}  // namespace tf::games
