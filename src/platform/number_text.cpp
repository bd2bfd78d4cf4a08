// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/number_text.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace tf {

QString numText(std::int64_t n) { return QString::number(n); }

QString numText(double v) {
    if (!std::isfinite(v)) return QStringLiteral("0");
    if (v == 0) return QStringLiteral("0");  // also turns -0 into 0
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    QString s = QString::fromLatin1(buf);
    // %.15g already rounds to 15 significant digits and drops trailing zeros, so only its exponent
    // form needs rewriting.
    if (!s.contains(u'e')) return s;
    // Very large or small values: rewrite the 15 significant digits without an exponent.
    const int exp = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    // Chooses enough decimals to keep 15 significant digits. For 1.5e-20, exp is -20 and decimals
    // is 34, giving 0.000000000000000000015 after trimming; 1e20 gets 0 decimals.
    const int decimals = std::max(0, 14 - exp);
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    s = QString::fromLatin1(buf);
    // Zeros are trimmed only behind a point, so the 0-decimal text "100000000000000000000" keeps
    // all its digits.
    if (s.contains(u'.')) {
        while (s.endsWith(u'0')) s.chop(1);
        if (s.endsWith(u'.')) s.chop(1);
    }
    return s;
}

double leadingNumber(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
    QString num;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) num += text[i++];
    bool digits = false, dot = false;
    while (i < n) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            num += c;
            digits = true;
        } else if (c == u'.' && !dot) {
            num += c;
            dot = true;
        } else
            break;
        ++i;
    }
    // A lone ".", "+" or "-" has no digit and reads as 0.
    if (!digits) return 0;
    // An exponent counts only with at least one digit: "3e" and "3e+x" read as 3, "2e3x" as 2000.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        QString expPart = QStringLiteral("e");
        if (j < n && (text[j] == u'+' || text[j] == u'-')) expPart += text[j++];
        bool expDigits = false;
        while (j < n && text[j] >= u'0' && text[j] <= u'9') {
            expPart += text[j++];
            expDigits = true;
        }
        if (expDigits) num += expPart;
    }
    bool ok = false;
    const double v = num.toDouble(&ok);
    return ok ? v : 0;
}

std::int32_t roundHalfEven(double v) {
    if (!std::isfinite(v)) return 0;
    const double r = std::nearbyint(v);  // default rounding mode: to nearest, ties to even
    // Clamping comes after rounding: 2.5 gives 2, 3.5 gives 4, 3e9 gives 2147483647.
    if (r > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (r < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}

double roundTo(double v, int places) {
    char buf[64];
    // printf rounds the binary value to `places` decimals, and strtod then gives the double
    // nearest that text.
    std::snprintf(buf, sizeof buf, "%.*f", places, v);
    return std::strtod(buf, nullptr);
}

}  // namespace tf
