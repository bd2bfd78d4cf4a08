// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/games_tab/game_files.h"

#include <array>
#include <utility>

namespace tf::topics {
namespace {

// Tag number → page number under "flash".
constexpr std::array<std::pair<int, int>, 18> kGames{{
    {65, 1},    // 测试心算能力
    {66, 2},    // 测试点击速度
    {67, 3},    // 填方格
    {68, 4},    // 测试打字速度
    {69, 5},    // 猜数的大小
    {601, 6},   // 四面撞击游戏
    {602, 7},   // 测试反应能力
    {603, 8},   // 撞击游戏
    {604, 9},   // 魔法实验室
    {606, 10},  // 冰球大赛
    {607, 11},  // 洞中探险
    {608, 12},  // 搞笑蹦蹦床
    {609, 13},  // 狗狗VS肉骨头
    {610, 14},  // 过山小车
    {611, 15},  // 海底探宝
    {612, 16},  // 数形状
    {63, 17},   // 找数字求和
    {64, 18},   // 智力跳棋
}};

}  // namespace

QString gameFile(int tagNumber) {
    for (const auto& [number, page] : kGames)
        if (number == tagNumber) return QStringLiteral("flash/") + QString::number(page) + QStringLiteral(".htm");
    return {};
}

bool isBrowserGame(int tagNumber) { return !gameFile(tagNumber).isEmpty(); }

void browserGamePage(page::PageContext& ctx) {
    ctx.requests.navigate = page::Navigation{PageArea::Browser2, gameFile(ctx.tagNumber)};
}

}  // namespace tf::topics
