// SPDX-License-Identifier: GPL-3.0-or-later
// One press of the submit button: what the rules read (the selected node) and what they leave
// for the closing steps (the score, and whether a score line is due).
#pragma once

#include "marking/selection.h"

#include <QString>

namespace tf {
class Form1;

struct MarkingRun {
    Form1& form;
    Selection selection;
    int pageScore = 0;
    int questionPoints = 0;
    // Set by the rules that count points: the score line follows them (and a medal at 100).
    bool scoreLine = false;
};

// The two texts every mark is made of.
inline const QString kMarkRight = QStringLiteral("(√)");
inline QString wrongMark(const QString& expected) {
    return QStringLiteral("(×，正确答案：") + expected + QStringLiteral(")");
}

// An answer is right only when the box holds exactly the expected text: no trimming, no reading
// as a number ("08", "8.0", "８" and "8 " are all wrong against "8").
inline bool answerMatches(const QString& given, const QString& expected) { return given == expected; }

}  // namespace tf
