// SPDX-License-Identifier: GPL-3.0-or-later
// `QiuMT`: the pages of the group "求面积和体积" — a lesson on area and volume units, fourteen
// pages of questions on plane and solid figures, and two pages of unit conversions. The shape
// pages grow their sizes with the question number, so most of them are the same on every visit.
#pragma once

#include "page/page_settings.h"

#include <QString>
#include <cstdint>

namespace tf {
class RandomSource;
}

namespace tf::topics {

// The page of the node with this code (the number of its "$" tag, 5725701 .. 5725717); any other
// code (the group 57257 itself) gives an empty text.
QString QiuMT(const page::PageSettings& settings, RandomSource& random, int code);

// One digit "0" .. "9" as a Chinese numeral; any other text gives an empty text.
QString numHan(const QString& digit);

// A whole number as a Chinese numeral, as a child writes it: 十, 十九, 四十二, 一百零九, 一百一十,
// 二百零五, 一千零二十, 二千七百零三, 一万零五百. 0 gives 零; negative numbers and numbers of a
// hundred million or more give an empty text.
QString biannumtoHan(std::int64_t n);

// A value given in hundredths, written as a child writes the decimal: 1350 gives 13.5, 1200
// gives 12, 52 gives 0.52.
QString hundredthsText(std::int64_t hundredths);

}  // namespace tf::topics
