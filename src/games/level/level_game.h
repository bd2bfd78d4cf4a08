// SPDX-License-Identifier: GPL-3.0-or-later
// The timed arithmetic level game: ten questions a level, one every `levelGameInterval`
// milliseconds (`Timer5`), a countdown once a second (`Timer6`), four offered numbers per
// question. Ten right choices in a row pass the level and widen the operands.
#pragma once

#include <QString>
#include <array>
#include <functional>

namespace tf {
class PageDocument;
class Prompts;
class RandomSource;
class Timer;
}  // namespace tf

namespace tf::games {

// The game's state for the whole run. The passed-level counters are never reset: a new start
// of an operation continues its level numbers.
struct LevelGameState {
    int levelQuestionNo = 0;  // question shown in the current level, 0 before the first
    int levelScore = 0;       // 0, 10, .. 100
    // Per operation (addition, subtraction, multiplication, division): "|" + a + b + "|" of
    // every operand pair drawn in the current level.
    std::array<QString, 4> levelUsedPairs;
    int addLevel = 0;
    int subLevel = 0;
    int mulLevel = 0;
    int divLevel = 0;
    int levelOperandLimit = 10;
    int levelSecondsLeft = 0;
};

// What the game works with: the page, its two timers, the random source, message boxes and the
// window's state that belongs to it. The window hands it over for each call.
struct LevelGameHost {
    PageDocument& page;
    Timer& Timer5;
    Timer& Timer6;
    RandomSource& random;
    Prompts& prompts;
    LevelGameState& state;
    QString& levelGameKind;  // the shown page's game, "000" when none
    int& levelGameInterval;  // question time in ms, chosen on the difficulty page
    std::function<void(const QString&)> writeBody;
    std::function<QString()> selectedKey;  // key of the selected topic node, empty for none
};

// Starts the game of one operation node: `kind` is "511102" (addition), "511103"
// (subtraction), "511104" (multiplication) or "511105" (division).
void startLevelGame(const LevelGameHost& game, const QString& kind);
// Restarts the current level: the first question comes one question time from now.
void resetLevel(const LevelGameHost& game);
// The operand bound after a passed level, from the counters of all four operations.
void initnextGG(const LevelGameHost& game);

void Timer5_Timer(const LevelGameHost& game);  // the next question
void Timer6_Timer(const LevelGameHost& game);  // the countdown, once a second

// A level-game answer radio "R" + j (j = 1..4) was released.
void bcheck_onmouseup(const LevelGameHost& game, int j);
// A pace radio "n" + j (j = 1..3) of the difficulty page was released. The three radios have
// different names, so the page does not make them exclusive: this does.
void bcheckn_onmouseup(const LevelGameHost& game, int j);

}  // namespace tf::games
