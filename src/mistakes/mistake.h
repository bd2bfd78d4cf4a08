// SPDX-License-Identifier: GPL-3.0-or-later
// One question the child got wrong, as the mistake book keeps it: enough of the page to ask it
// again with the same boxes, what was expected, what the child wrote, and where it stands in
// its reviews.
#pragma once

#include <QDate>
#include <QString>

namespace tf::mistakes {

// The boxes a question is answered in; the book asks it again with the same ones.
enum class BoxKind {
    Single = 1,      // "answer" + n
    Inequality = 2,  // the visible "Qanswer" + n with its hidden twin "answer" + n
    TwoBoxes = 3,    // "answerleft" + n and "answerright" + n (money, durations)
};

struct Mistake {
    qint64 id = 0;  // 0 until the store has it
    QString topic;  // parent caption + "/" + caption of the node the page came from
    QString topicKey;
    BoxKind kind = BoxKind::Single;
    // The question as page HTML around its boxes: before the first box, between the two boxes
    // (the right-hand side of an inequality, the first unit of a two-box answer), after the last.
    QString before;
    QString between;
    QString after;
    int boxSize = 7;
    QString expected;       // the (first) box's answer
    QString expectedRight;  // the second box's answer (two boxes only)
    QString leftUnit;       // unit words of a two-box answer, for the mark of a wrong one
    QString rightUnit;
    QString childAnswer;  // what was typed, the last time it was wrong ("left|right" for two boxes)
    QDate missedOn;       // when it joined the book
    QDate dueOn;          // when it is asked again
    int rightInARow = 0;  // right reviews since the last miss
    QDate learntOn;       // set when it leaves the book; null while it is in it

    bool inBook() const { return learntOn.isNull(); }
    // Two misses of the same question on the same topic are one entry.
    bool sameQuestion(const Mistake& other) const {
        return topicKey == other.topicKey && kind == other.kind && before == other.before &&
               between == other.between && after == other.after && expected == other.expected &&
               expectedRight == other.expectedRight;
    }
};

}  // namespace tf::mistakes
