// SPDX-License-Identifier: GPL-3.0-or-later
// Some answers take two boxes, "answerleft" + n and "answerright" + n: a sum of money in 元 and
// 角, a duration in 小时 and 分. The mark of a wrong answer names both parts with their units, and
// the units depend on the page family, which the node key tells.
#pragma once

#include <QString>

namespace tf {

struct TwoBoxUnits {
    QString left;
    QString right;
};

// Units for the node key, by the first matching key prefix of the table in the .cpp; a family
// that adds two-box pages adds its row there. An unknown family gets no unit words.
TwoBoxUnits twoBoxUnitsFor(const QString& key);

// "2元7角", "1小时48分"; without units the two numbers are set apart by a blank.
QString twoBoxAnswerText(const TwoBoxUnits& units, const QString& left, const QString& right);

}  // namespace tf
