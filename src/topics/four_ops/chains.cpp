// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/four_ops/chains.h"

#include "page/page_format.h"
#include "platform/number_text.h"
#include "platform/random_source.h"

#include <array>

namespace tf::topics {
namespace {

enum class Kind { Sum, Difference, Mixed };

constexpr int kFirstCode = 9010, kLastCode = 9018;
// Always ten questions: the mixed chains take their signs from the question number.
constexpr int kQuestions = 10;

struct Range {
    int lo, hi;
};
// 2..21, 20..69, 50..149 by level.
constexpr std::array<Range, 3> kLevels{{{2, 21}, {20, 69}, {50, 149}}};

// The signs of the second, third and fourth number of a mixed chain, by question number.
std::array<int, 3> mixedSigns(int n) {
    switch ((n - 1) / 2) {
    case 0: return {+1, +1, -1};
    case 1: return {+1, -1, -1};
    case 2: return {+1, -1, +1};
    case 3: return {-1, +1, +1};
    default: return {-1, +1, -1};
    }
}

struct Chain {
    QString text;
    int value;
};

Chain chain(int first, const std::array<int, 3>& signs, const std::array<int, 3>& rest) {
    Chain c{numText(first), first};
    for (int i = 0; i < 3; ++i) {
        c.text += (signs[i] > 0 ? u'+' : u'-') + numText(rest[i]);
        c.value += signs[i] * rest[i];
    }
    return c;
}

Chain question(RandomSource& random, Kind kind, Range range, int n) {
    for (;;) {
        const int a = drawInt(random, range.lo, range.hi);
        const int b = drawInt(random, range.lo, range.hi);
        const int c = drawInt(random, range.lo, range.hi);
        const int d = drawInt(random, range.lo, range.hi);
        switch (kind) {
        case Kind::Sum: return chain(a, {+1, +1, +1}, {b, c, d});
        // Start from the sum, so taking the three away leaves a: never below zero.
        case Kind::Difference: return chain(a + b + c + d, {-1, -1, -1}, {b, c, d});
        case Kind::Mixed: {
            const Chain ch = chain(a, mixedSigns(n), {b, c, d});
            if (ch.value >= 0) return ch;  // 0 stays; a negative value is drawn again
        }
        }
    }
}

}  // namespace

bool isChainCode(int code) { return code >= kFirstCode && code <= kLastCode; }

QString SiZeYunSuan(const page::PageSettings& settings, RandomSource& random, int code) {
    if (!isChainCode(code)) return {};
    const int index = code - kFirstCode;
    const auto kind = static_cast<Kind>(index / 3);
    const Range range = kLevels[static_cast<std::size_t>(index % 3)];
    return page::questionPage(QString(), kQuestions, [&](int n) {
        const Chain c = question(random, kind, range, n);
        return page::questionBlock(n, c.text + QStringLiteral("= "), page::answerBox(settings, n, numText(c.value)));
    });
}

}  // namespace tf::topics
