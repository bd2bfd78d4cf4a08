// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic level game of the tab "加减乘除": its difficulty page and its radios. It needs
// no marking rule: the game marks each choice as it is made.
#include "games/level/level_game_page.h"
#include "topics/all_topics.h"

namespace tf::topics {
namespace {

bool isOperationGame(const Selection& s) { return s.keyIsOneOf({u"q511102", u"q511103", u"q511104", u"q511105"}); }
bool isLevelGameNode(const Selection& s) { return s.keyStarts(QStringLiteral("q5111")); }

}  // namespace

Registration levelGameRegistration() {
    return {
        "level-game",
        {},
        {{u'{', [](int n) { return n == 5111 || inRange(n, 511102, 511105); }, games::levelGamePage,
          "level-game.page"}},
        {},
        {
            {"level-game.answers", isOperationGame, BindingKind::LevelGameAnswers},
            {"level-game.pace", isLevelGameNode, BindingKind::LevelGamePace},
        },
        {},
    };
}

}  // namespace tf::topics
