// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "数学游戏": the group's introduction, the 24-point game with its solver, the memory
// game with its countdown, and eighteen small games shown in the second view. The 24-point and
// memory pages are marked by their own rules; they count no points.
#include "games/memory/memory_page.h"
#include "games/memory/memory_rule.h"
#include "games/points24/points24_page.h"
#include "games/points24/points24_rule.h"
#include "page/builtin_texts.h"
#include "topics/all_topics.h"
#include "topics/games_tab/game_files.h"
#include "topics/games_tab/games_tree.h"

namespace tf::topics {
namespace {

// "!6": the introduction of `Text4`, its line breaks as "<br>".
void gameGroupPage(PageContext& ctx) {
    QString text = builtinText(4);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    ctx.pageHtml += text;
}

// Only the two nodes themselves: the keys of the games q610 .. q612 also begin with "q61", but
// their pages live in the second view and have nothing to mark.
bool isTwentyFourNode(const Selection& s) { return s.key == QStringLiteral("q61"); }
bool isMemoryNode(const Selection& s) { return s.key == QStringLiteral("q62"); }

}  // namespace

Registration gamesRegistration() {
    using namespace marking_order;
    return {
        "games",
        {{catalogue::Tab::Games, buildGamesTab}},
        {
            {u'!', [](int n) { return n == 6; }, gameGroupPage, "games.intro"},
            {u'!', [](int n) { return n == 61; }, games::twentyFourPage, "games.points24"},
            {u'!', [](int n) { return n == 62; }, games::memoryPage, "games.memory"},
            {u'!', isBrowserGame, browserGamePage, "games.browser-game"},
        },
        {
            {kBeforeTable, "games.points24", isTwentyFourNode, games::twentyFourGameRule},
            {kBeforeTable, "games.memory", isMemoryNode, games::memoryGameRule},
        },
        {},
        {},
    };
}

}  // namespace tf::topics
