// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the questions of a drill page before it is marked: which were answered wrong, and the
// page HTML around their boxes, so the mistake book can ask them again exactly as they were.
#pragma once

#include "marking/two_box_units.h"
#include "mistakes/mistake.h"

#include <QString>
#include <vector>

namespace tf {
class PageDocument;
struct MarkingRow;
struct Selection;
}  // namespace tf

namespace tf::mistakes {

// Question n as the child answered it.
struct AnsweredQuestion {
    bool present = false;  // the page has boxes for question n
    BoxKind kind = BoxKind::Single;
    bool right = false;  // the same comparison the marking makes: exact text
    QString given;       // "left|right" for two boxes
};
AnsweredQuestion answeredQuestion(const PageDocument& page, int n);

// The numbered questions on the page: 1, 2, … while "answer" + n or "answerleft" + n exists.
int questionCount(const PageDocument& page);

// Pages whose wrong answers the book keeps: the drills marked question by question. Pages of
// other rules (fractions in three boxes, word problems, games) are not kept.
bool keepsMistakes(const MarkingRow& row);

// The wrong questions of the page, ready to keep. A question the book could not ask again from
// text alone (a picture in it, boxes spread over several elements, no "第n题：" before it) is
// left out. `units` are the page family's two-box units; without them the words beside the
// boxes are used.
std::vector<Mistake> wrongQuestions(const PageDocument& page, const Selection& selection, const TwoBoxUnits& units);

}  // namespace tf::mistakes
