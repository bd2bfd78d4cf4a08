// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/arithmetic/arithmetic_drills.h"

#include "page/page_context.h"
#include "page/page_format.h"
#include "platform/number_text.h"
#include "platform/random_source.h"
#include "topics/decimal/decimal_operands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace tf::topics {
namespace {

// ---- addition and subtraction ----

struct IntRange {
    int lo;
    int hi;
};

// The upper band most bounds draw their first sum or minuend from, so a page leans towards the
// harder questions of its bound. Within ten every sum is easy enough.
std::optional<IntRange> upperBand(int bound) {
    switch (bound) {
    case 20: return IntRange{10, 19};
    case 50: return IntRange{20, 49};
    case 100: return IntRange{50, 99};
    case 500: return IntRange{100, 499};
    case 1000: return IntRange{500, 999};
    case 5000: return IntRange{1000, 4999};
    default: return std::nullopt;
    }
}

// (sum, first addend) of an addition or (minuend, subtrahend) of a subtraction.
struct SumPair {
    int whole;
    int part;
};

SumPair drawFrom(RandomSource& rng, IntRange wholeRange) {
    const int whole = drawInt(rng, wholeRange.lo, wholeRange.hi);
    return {whole, drawInt(rng, 1, whole - 1)};
}

// A first draw over the whole bound is replaced by one from the upper band where the bound has
// one. A repeat of an earlier question is redrawn over the whole bound, where free pairs are
// plentiful even late on a page.
SumPair drawSumPair(PageContext& ctx) {
    const IntRange whole{2, ctx.tagNumber - 1};
    SumPair p = drawFrom(ctx.random, whole);
    if (const auto band = upperBand(ctx.tagNumber)) p = drawFrom(ctx.random, *band);
    while (ctx.pairUsed(p.whole, p.part)) p = drawFrom(ctx.random, whole);
    ctx.rememberPair(p.whole, p.part);
    return p;
}

// Within ten there are only 36 different questions. The dispatch lowers a count of 50 to 20
// there; this keeps any other count from waiting forever for a question that cannot come.
int sumQuestionCount(const PageContext& ctx) {
    const long long bound = ctx.tagNumber;
    const long long distinct = bound >= 3 ? (bound - 1) * (bound - 2) / 2 : 0;
    return static_cast<int>(std::min<long long>(ctx.questionCount(), distinct));
}

// The decimal forms add one random tenth (0.1 .. 0.9) to each number, so both always carry
// exactly one decimal digit. Each tenth is the value its written form reads back as, worked out
// once for all pages.
double tenth(int e) {
    static const std::array<double, 10> tenths = [] {
        std::array<double, 10> t{};
        for (int i = 0; i < 10; ++i) t[static_cast<std::size_t>(i)] = roundTo(i / 10.0, 1);
        return t;
    }();
    return tenths[static_cast<std::size_t>(e)];
}

DecimalOperands tenthOperands(PageContext& ctx, int first, int second) {
    const int e1 = drawInt(ctx.random, 1, 9);
    const int e2 = drawInt(ctx.random, 1, 9);
    DecimalOperands d;
    d.a = first + tenth(e1);
    d.b = second + tenth(e2);
    return d;
}

// The difference of the two decimals, rounded back to the one place both operands have.
void setTenthDifference(DecimalOperands& d) { d.result = roundTo(d.a - d.b, 1); }

// Vertical layout: the two numbers end in the same column, the lower one behind its sign (one
// "&nbsp;" stands for the sign's width), a rule of nine hyphens, then an unstyled box.
QString verticalBlock(int n, int top, QChar sign, int bottom, int answer) {
    const QString topText = numText(top);
    const QString bottomText = numText(bottom);
    const qsizetype k = (bottomText.size() + 1) - topText.size();
    const QString nbsp = QStringLiteral("&nbsp;");
    const QString padTop = k > 0 ? nbsp.repeated(k) : QString();
    const QString padBottom = k < 0 ? nbsp.repeated(-k) : QString();
    const QString text = QStringLiteral("<br>&nbsp;") + padTop + topText + QStringLiteral("<br>&nbsp;") + padBottom +
                         sign + bottomText + QStringLiteral("<br>---------<br>");
    return page::questionBlock(n, text, page::plainBox(n, numText(answer)));
}

// ---- multiplication and division ----

// A factor from 2 to about half the bound. The large nodes reject most pairs, so this runs
// thousands of times a page: for the bounds offered the product is never negative, and
// truncation gives its floor without a library call.
int drawFactor(RandomSource& rng, int bound) {
    const double scaled = (bound / 2.0 - 2) * rng.next();
    return (scaled >= 0 ? static_cast<int>(scaled) : static_cast<int>(std::floor(scaled))) + 2;
}

int digitCount(int v) {
    int digits = 1;
    for (v = v < 0 ? -v : v; v >= 10; v /= 10) ++digits;
    return digits;
}

bool oneDigitByTwo(int x, int y) {
    const int a = digitCount(x), b = digitCount(y);
    return (a == 1 && b == 2) || (a == 2 && b == 1);
}

bool bothTwoDigits(int x, int y) { return digitCount(x) == 2 && digitCount(y) == 2; }
bool bothOneDigit(int x, int y) { return digitCount(x) == 1 && digitCount(y) == 1; }
bool bothAtLeastTwoDigits(int x, int y) { return digitCount(x) >= 2 && digitCount(y) >= 2; }

// What each multiplication node asks for: its product range and the factors' digit counts.
bool multiplicationFits(int bound, int x, int y) {
    const int p = x * y;
    if (p > bound) return false;
    switch (bound) {
    case 81: return bothOneDigit(x, y);
    case 100: return oneDigitByTwo(x, y);
    case 250: return p >= 100 && oneDigitByTwo(x, y);
    case 251: return p >= 100 && bothTwoDigits(x, y);
    case 500: return p >= 250 && oneDigitByTwo(x, y);
    case 501: return p >= 250 && bothTwoDigits(x, y);
    case 1000: return p >= 500 && digitCount(x) * digitCount(y) >= 4;
    case 5000: return p >= 1000 && bothAtLeastTwoDigits(x, y);
    case 10000: return p >= 5000 && bothAtLeastTwoDigits(x, y);
    default: return true;
    }
}

// Division nodes name the dividend's range; only the smallest keeps both factors single-digit.
bool divisionFits(int bound, int q, int y) {
    const int p = q * y;
    if (p > bound) return false;
    switch (bound) {
    case 81: return bothOneDigit(q, y);
    case 100: return p >= 50;
    case 500: return p >= 100;
    case 1000: return p >= 500;
    case 5000: return p >= 1000;
    case 10000: return p >= 5000;
    default: return true;
    }
}

// Both factors are drawn again until the pair fits the node and has not been asked on this page.
template <typename Fits>
std::pair<int, int> drawFactorPair(PageContext& ctx, Fits fits) {
    for (;;) {
        const int x = drawFactor(ctx.random, ctx.tagNumber);
        const int y = drawFactor(ctx.random, ctx.tagNumber);
        if (fits(ctx.tagNumber, x, y) && !ctx.pairUsed(x, y)) {
            ctx.rememberPair(x, y);
            return {x, y};
        }
    }
}

QString equation(const QString& left, QChar sign, const QString& right) { return left + sign + right + u'='; }

}  // namespace

bool isAddSubtractBound(int bound) {
    return bound == 10 || bound == 20 || bound == 50 || bound == 100 || bound == 500 || bound == 1000 || bound == 5000;
}

bool isMultiplicationBound(int bound) {
    return bound == 81 || bound == 100 || bound == 250 || bound == 251 || bound == 500 || bound == 501 ||
           bound == 1000 || bound == 5000 || bound == 10000;
}

bool isDivisionBound(int bound) {
    return bound == 81 || bound == 100 || bound == 500 || bound == 1000 || bound == 5000 || bound == 10000;
}

void additionDrill(PageContext& ctx) {
    const page::PageSettings& f = ctx.settings;
    const bool decimal = ctx.tab == catalogue::Tab::Decimal;
    const int count = sumQuestionCount(ctx);
    for (int n = 1; n <= count; ++n) {
        const auto [s, a] = drawSumPair(ctx);
        DecimalOperands dec = tenthOperands(ctx, s, a);
        setTenthDifference(dec);
        const int b = s - a;
        if (decimal) {
            // Asked the other way round: the smaller decimal plus the difference gives the larger.
            ctx.pageHtml += page::questionBlock(n, equation(numText(dec.b), u'+', numText(dec.result)),
                                                page::answerBox(f, n, numText(dec.a)));
            continue;
        }
        switch (f.mode) {
        case page::DisplayMode::Normal:
            ctx.pageHtml +=
                page::questionBlock(n, equation(numText(a), u'+', numText(b)), page::answerBox(f, n, numText(s)));
            break;
        case page::DisplayMode::Vertical: ctx.pageHtml += verticalBlock(n, a, u'+', b, s); break;
        case page::DisplayMode::Max:
            // a + ☐ < s: the largest whole number that fits is b - 1.
            ctx.pageHtml += page::questionBlock(n, numText(a) + u'+',
                                                page::inequalityPair(f, n, u'<' + numText(s), numText(b - 1)));
            break;
        }
    }
    ctx.pageHtml += page::submitBlock();
}

void subtractionDrill(PageContext& ctx) {
    const page::PageSettings& f = ctx.settings;
    const bool decimal = ctx.tab == catalogue::Tab::Decimal;
    const int count = sumQuestionCount(ctx);
    for (int n = 1; n <= count; ++n) {
        const auto [m, t] = drawSumPair(ctx);
        DecimalOperands dec = tenthOperands(ctx, m, t);
        setTenthDifference(dec);
        const int d = m - t;
        if (decimal) {
            ctx.pageHtml += page::questionBlock(n, equation(numText(dec.a), u'-', numText(dec.b)),
                                                page::answerBox(f, n, numText(dec.result)));
            continue;
        }
        switch (f.mode) {
        case page::DisplayMode::Normal:
            ctx.pageHtml +=
                page::questionBlock(n, equation(numText(m), u'-', numText(t)), page::answerBox(f, n, numText(d)));
            break;
        case page::DisplayMode::Vertical: ctx.pageHtml += verticalBlock(n, m, u'-', t, d); break;
        case page::DisplayMode::Max:
            // m - ☐ > d: the largest whole number that fits is t - 1.
            ctx.pageHtml += page::questionBlock(n, numText(m) + u'-',
                                                page::inequalityPair(f, n, u'>' + numText(d), numText(t - 1)));
            break;
        }
    }
    ctx.pageHtml += page::submitBlock();
}

void multiplicationDrill(PageContext& ctx) {
    const page::PageSettings& f = ctx.settings;
    const bool decimal = ctx.tab == catalogue::Tab::Decimal;
    for (int n = 1; n <= f.questionCount; ++n) {
        const auto [x, y] = drawFactorPair(ctx, multiplicationFits);
        DecimalOperands dec = tenthOperands(ctx, x, y);
        dec.result = dec.a * dec.b;  // two places at most: shown unrounded
        if (decimal)
            ctx.pageHtml += page::questionBlock(n, equation(numText(dec.a), u'×', numText(dec.b)),
                                                page::answerBox(f, n, numText(dec.result)));
        else
            ctx.pageHtml +=
                page::questionBlock(n, equation(numText(x), u'×', numText(y)), page::answerBox(f, n, numText(x * y)));
    }
    ctx.pageHtml += page::submitBlock();
}

void divisionDrill(PageContext& ctx) {
    const page::PageSettings& f = ctx.settings;
    const bool decimal = ctx.tab == catalogue::Tab::Decimal;
    DecimalOperands dec;
    for (int n = 1; n <= f.questionCount; ++n) {
        const auto [q, y] = drawFactorPair(ctx, divisionFits);
        // Both tabs take the decimal draws, so a page uses the same draws on either. A place
        // count the options cannot set keeps the operands of the question before.
        if (const auto drawn = xiaoshujisuanCheng(ctx.random, f.decimalPlaces, q, y)) dec = *drawn;
        if (decimal)
            ctx.pageHtml += page::questionBlock(n, equation(numText(dec.result), u'÷', numText(dec.b)),
                                                page::answerBox(f, n, numText(dec.a)));
        else
            ctx.pageHtml +=
                page::questionBlock(n, equation(numText(q * y), u'÷', numText(y)), page::answerBox(f, n, numText(q)));
    }
    ctx.pageHtml += page::submitBlock();
}

}  // namespace tf::topics
