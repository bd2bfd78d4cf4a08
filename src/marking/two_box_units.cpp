// SPDX-License-Identifier: GPL-3.0-or-later
#include "marking/two_box_units.h"

namespace tf {

QString twoBoxAnswerText(const TwoBoxUnits& units, const QString& left, const QString& right) {
    // A blank separates the numbers only when both units are empty; one unit alone still joins
    // them directly.
    if (units.left.isEmpty() && units.right.isEmpty()) return left + u' ' + right;
    return left + units.left + right + units.right;
}

}  // namespace tf
