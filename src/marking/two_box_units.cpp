// SPDX-License-Identifier: GPL-3.0-or-later
#include "marking/two_box_units.h"

#include <array>

namespace tf {
namespace {

struct UnitRow {
    const char16_t* keyPrefix;
    const char16_t* left;
    const char16_t* right;
};

constexpr std::array<UnitRow, 2> kUnitRows{{
    {u"q78997", u"元", u"角"},    // money: 人民币的计算
    {u"q72347", u"小时", u"分"},  // durations: 时间的计算
}};

}  // namespace

TwoBoxUnits twoBoxUnitsFor(const QString& key) {
    for (const UnitRow& row : kUnitRows)
        if (key.startsWith(QStringView(row.keyPrefix)))
            return {QString::fromUtf16(row.left), QString::fromUtf16(row.right)};
    return {};
}

QString twoBoxAnswerText(const TwoBoxUnits& units, const QString& left, const QString& right) {
    if (units.left.isEmpty() && units.right.isEmpty()) return left + u' ' + right;
    return left + units.left + right + units.right;
}

}  // namespace tf
