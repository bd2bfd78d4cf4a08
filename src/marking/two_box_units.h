// SPDX-License-Identifier: GPL-3.0-or-later
// Some answers take two boxes, "answerleft" + n and "answerright" + n: a sum of money in 元 and
// 角, a duration in 小时 and 分. The mark of a wrong answer names both parts with their units, and
// the units depend on the page family, which registers them with its node keys.
#pragma once

#include <QString>

namespace tf {

struct TwoBoxUnits {
    QString left;
    QString right;
};

// A family's units, for the node keys that begin with `keyPrefix`.
struct TwoBoxUnitRow {
    const char16_t* keyPrefix;
    const char16_t* left;
    const char16_t* right;
};

// "2元7角", "1小时48分"; without units the two numbers are set apart by a blank.
QString twoBoxAnswerText(const TwoBoxUnits& units, const QString& left, const QString& right);

}  // namespace tf
