// SPDX-License-Identifier: GPL-3.0-or-later
// The state of the shown page. A click on a topic node starts a new page and resets all of it
// at once.
#pragma once

#include <QString>

namespace tf {

struct PageState {
    bool answersPending = false;                    // the page may still be marked
    int elapsedSeconds = 0;                         // thinking time, counted by `Timer1`
    bool bodyBindPending = false;                   // the records page is shown: its links are served
    bool choiceCorrect = false;                     // worked problem: the chosen radio is the right one
    bool choiceMade = false;                        // worked problem: a radio has been chosen
    QString levelGameKind = QStringLiteral("000");  // the level game's node number, "000" for none
    QString tagHead;                                // head character of the clicked node's tag
    int tagNumber = 0;                              // number of the clicked node's tag
    int countdownTicks = 0;                         // seconds of the memory game's memorise countdown so far
};

}  // namespace tf
