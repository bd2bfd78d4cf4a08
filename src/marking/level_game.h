// SPDX-License-Identifier: GPL-3.0-or-later
// The timed arithmetic level game: ten questions a level, one every `levelGameInterval`
// milliseconds (`Timer5`), a countdown once a second (`Timer6`), four offered numbers per
// question. Ten right choices in a row pass the level and widen the operands.
#pragma once

#include <QString>
#include <array>

namespace tf {
class Form1;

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

// Starts the game of one operation node: `kind` is "511102" (addition), "511103"
// (subtraction), "511104" (multiplication) or "511105" (division).
void startLevelGame(Form1& form, const QString& kind);
// Restarts the current level: the first question comes one question time from now.
void resetLevel(Form1& form);
// The operand bound after a passed level, from the counters of all four operations.
void initnextGG(Form1& form);

void Timer5_Timer(Form1& form);  // the next question
void Timer6_Timer(Form1& form);  // the countdown, once a second

// A level-game answer radio "R" + j (j = 1..4) was released.
void bcheck_onmouseup(Form1& form, int j);

}  // namespace tf
