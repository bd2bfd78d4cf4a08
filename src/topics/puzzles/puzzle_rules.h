// SPDX-License-Identifier: GPL-3.0-or-later
// What the "查看答案" button of the puzzle pages shows: the stored answer and the thinking time,
// written behind the button. Nothing is marked and nothing is scored.
#pragma once

namespace tf {
struct MarkingRun;
struct Selection;
}  // namespace tf

namespace tf::topics {

// Brain teasers "q511" .. "q578" and geometry puzzles "q5801" .. "q5808".
bool isTeaserNode(const Selection& s);
void teaserAnswerRule(MarkingRun& run);

// Entries of the bank "智力体操": "q59" + three digits.
bool isPuzzleBankEntry(const Selection& s);
void puzzleBankRule(MarkingRun& run);

// The group "智力题" itself shows only the button: it tells the child where the puzzles are.
bool isPuzzleGroupNode(const Selection& s);
void puzzleGroupRule(MarkingRun& run);

}  // namespace tf::topics
