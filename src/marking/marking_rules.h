// SPDX-License-Identifier: GPL-3.0-or-later
// The marking rules of the drills and games. Each reads the boxes of the shown page, writes its
// marks behind them (as text) or its lines behind the submit button (as HTML), and adds the
// points of right answers to the run. A question whose boxes are missing from the page is passed
// over: no mark and no points.
#pragma once

namespace tf {

struct MarkingRun;

// Drills with one box per question ("answer" + n, or the visible "Qanswer" + n of an inequality
// question); a question with the two boxes "answerleft" + n and "answerright" + n (money,
// durations) is right when both hold their answers. 100 / (questions on the page) points each.
void perQuestionRule(MarkingRun& run);
// The minutes-to-hours drills: hours and minutes in two boxes per question.
void minutesToHoursRule(MarkingRun& run);
// Grade word problems: ten questions of 10 points; a box's tag is "answer|worked solution".
void wordProblemRule(MarkingRun& run);
// Picture comparison: the single box "bj"; no points.
void comparisonRule(MarkingRun& run);
// Memory game: the single box "answer" holds the eight cards; no points.
void memoryRule(MarkingRun& run);
// 24-point game: lists the solutions of the shown hand; no marks, no points.
void twentyFourRule(MarkingRun& run);

}  // namespace tf
