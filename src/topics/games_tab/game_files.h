// SPDX-License-Identifier: GPL-3.0-or-later
// The small games of "数学游戏" are pages of the folder "flash" shown as they are in the second
// view. "测试心算能力" is "flash/1.htm" and "测试点击速度" "flash/2.htm"; the others continue the
// count in the order of the tree after them, and the two nodes above them take the last numbers.
#pragma once

#include "page/page_context.h"

#include <QString>

namespace tf::topics {

// "flash/N.htm" for a game node's tag number; empty for a number that names no game.
QString gameFile(int tagNumber);
bool isBrowserGame(int tagNumber);

void browserGamePage(page::PageContext& ctx);

}  // namespace tf::topics
