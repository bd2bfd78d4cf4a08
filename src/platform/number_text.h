// SPDX-License-Identifier: GPL-3.0-or-later
// How numbers become page text and how text is read back as a number. Every page, mark, file
// name and answer tag goes through here, so a question never shows "3.0000000000000004" or " 7".
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

namespace tf {

// Whole numbers: plain digits, "-" only when negative, never a leading blank.
QString numText(std::int64_t n);
inline QString numText(int n) { return numText(static_cast<std::int64_t>(n)); }
// Doubles: shortest form with at most 15 significant digits, no trailing zeros, "." as the
// decimal point, one "0" before the point below 1 (0.4), no exponent.
QString numText(double v);

// The numeric value of the leading part of a text, as a classic BASIC Val reads it: leading
// blanks skipped, optional sign, digits with one optional ".", optional exponent; reading stops
// at the first character that cannot belong to the number. No number at all gives 0.
double leadingNumber(QStringView text);

// Rounds to the nearest integer, halves to the even neighbour, clamped to 32 bits.
std::int32_t roundHalfEven(double v);

// Formats with exactly `places` decimals and reads it back, so later arithmetic starts from the
// value a person would write down (0.1 + 0.2 kept as 0.3 at one place).
double roundTo(double v, int places);

}  // namespace tf
