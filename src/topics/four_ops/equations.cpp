// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/four_ops/equations.h"

#include "page/page_format.h"
#include "platform/number_text.h"
#include "platform/random_source.h"

#include <cmath>

namespace tf::topics {
namespace {

// The node codes: types 1 and 2 have their harder versions two codes on.
enum Code {
    Type1Simple = 79681,
    Type2Simple,
    Type1Hard,
    Type2Hard,
    Type3Simple,
    Type3Hard,
    Type4Simple,
    Type4Hard,
};

// floor(n · u): a whole number 0 .. n − 1 (0 when n is 0; the draw is made all the same).
int U(RandomSource& random, int n) { return static_cast<int>(std::floor(n * random.next())); }

struct Equation {
    QString text;      // from "题： " to the end of the equation
    bool endsWithX;    // the equation's last character is the x printed before the answer line
    int x;
};

Equation simpleType12(RandomSource& r, bool type2) {
    const int x = U(r, 45) + 3;
    const int b = U(r, 45) + 3;
    const int c = x + b;
    const QString text = type2 ? QStringLiteral("题： ") + numText(c) + QStringLiteral(" - x = ") + numText(b)
                               : QStringLiteral("题： x + ") + numText(b) + QStringLiteral(" = ") + numText(c);
    return {text, false, x};
}

Equation hardType12(RandomSource& r, bool type2) {
    const int b = U(r, 45) + 3;
    const int x = U(r, 15) + 3;
    const int a = U(r, 7) + 2;
    const int c = b + a * x;
    const QString text = type2 ? QStringLiteral("题： ") + numText(c) + QStringLiteral(" - ") + numText(a) +
                                     QStringLiteral("x = ") + numText(b)
                               : QStringLiteral("题： ") + numText(a) + QStringLiteral("x + ") + numText(b) +
                                     QStringLiteral(" = ") + numText(c);
    return {text, false, x};
}

// ax − d = bx + e with (a − b)·x = d + e.
Equation type3(RandomSource& r, bool hard) {
    const int a = U(r, hard ? 45 : 15) + 3;
    const int b = U(r, a - 1) + 1;
    const int x = U(r, 8) + 2;
    const int s = (a - b) * x;
    const int d = U(r, s - 2);
    const int e = s - d;
    // A coefficient 1 is left out, and so is "- 0" (which keeps its blank: "3x  = 2x + 2").
    const QString left = numText(a) + (d != 0 ? QStringLiteral("x - ") + numText(d) : QStringLiteral("x "));
    const QString right = (b != 1 ? numText(b) : QString()) + QStringLiteral("x + ") + numText(e);
    return {QStringLiteral("题： ") + left + QStringLiteral(" = ") + right, false, x};
}

// c − ax = e − bx with c = e + (a − b)·x.
Equation type4(RandomSource& r, bool hard) {
    const int a = U(r, hard ? 45 : 15) + 3;
    const int b = U(r, a - 1) + 1;
    const int x = U(r, 8) + 2;
    const int e = U(r, hard ? 20 : 10) + 2;
    const int c = e + (a - b) * x;
    const QString text = QStringLiteral("题： ") + numText(c) + QStringLiteral(" - ") + numText(a) +
                         QStringLiteral("x = ") + numText(e) + QStringLiteral(" - ") +
                         (b != 1 ? numText(b) : QString());
    return {text, true, x};
}

Equation equation(RandomSource& r, int code) {
    switch (code) {
    case Type1Simple: return simpleType12(r, false);
    case Type2Simple: return simpleType12(r, true);
    case Type1Hard: return hardType12(r, false);
    case Type2Hard: return hardType12(r, true);
    case Type3Simple: return type3(r, false);
    case Type3Hard: return type3(r, true);
    case Type4Simple: return type4(r, false);
    default: return type4(r, true);
    }
}

}  // namespace

QString QiuFangCheng(const page::PageSettings& settings, RandomSource& random, int code) {
    if (code < Type1Simple || code > Type4Hard) return {};
    return page::questionPage(QString(), settings.questionCount, [&](int i) {
        const Equation eq = equation(random, code);
        // The equation on one line, "x = " and the box on the next; a closing x is printed first.
        return QStringLiteral("第") + numText(i) + eq.text + (eq.endsWithX ? QStringLiteral("x") : QString()) +
               QStringLiteral("<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; x =") +
               page::answerBox(settings, i, numText(eq.x)) + QStringLiteral("<br><br>");
    });
}

}  // namespace tf::topics
