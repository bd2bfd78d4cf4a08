// SPDX-License-Identifier: GPL-3.0-or-later
// One press of the submit button: what the rules read (the shown page, the selected node, the
// thinking time) and what they leave for the closing steps (the score, and whether a score line
// is due).
#pragma once

#include "marking/selection.h"
#include "marking/two_box_units.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace tf {
class PageDocument;
class ProgramFolder;
struct PageState;

struct MarkingRun {
    PageDocument& page;
    Selection selection;
    int elapsedSeconds = 0;
    int defaultTiCount = 10;  // questions a page is built with, for a page that shows none
    QStringList solutions{};  // `List1`: the 24-point solutions of the shown hand
    TwoBoxUnits units{};      // the unit words of the page's two-box answers
    // Units of question n at [n - 1], for a page that mixes families (the mistake book); where
    // there is none, `units` holds.
    std::vector<TwoBoxUnits> questionUnits{};
    int pageScore = 0;
    int questionPoints = 0;
    // Set by the rules that count points: the score line follows them (and a medal at 100).
    bool scoreLine = false;
    // The program folder, for rules whose answers are kept in a data file there (the prime-factor
    // word problems); none where no rule needs it.
    const ProgramFolder* folder = nullptr;
    std::array<int, 4> hand{};  // `Text1`: the card values of the shown 24-point hand
    // The shown page's choice state (`choiceMade`, `choiceCorrect`), which the
    // worked-problem rules read and clear; none where no rule needs it.
    PageState* pageState = nullptr;
    // Where the shown page was read from when it is a stored or served page (a path of the program
    // folder or a full address); empty for a page the program built.
    QString pageAddress{};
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
