// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/fractions/fraction_to_decimal.h"

#include "page/page_context.h"
#include "page/page_format.h"
#include "platform/number_text.h"
#include "platform/random_source.h"

#include <cstdint>
#include <set>
#include <utility>

namespace tf::topics {
namespace {

const QString kIntro = QStringLiteral("请保留三位小数，第四位四舍五入到三位。<br><br>");

struct Level {
    int lowest, highest;  // the denominator; the numerator is 2 .. q - 1
};

Level levelOf(int number) {
    switch (number) {
    case 7697602: return {9, 26};
    case 7697603: return {25, 104};
    default: return {3, 10};
    }
}

// How many different fractions a level can ask: sum of (q - 2) over its denominators.
int fractionsInLevel(const Level& level) {
    int total = 0;
    for (int q = level.lowest; q <= level.highest; ++q) total += q - 2;
    return total;
}

}  // namespace

bool isFractionToDecimalCode(int number) { return number >= 7697601 && number <= 7697603; }

QString threePlaceDecimal(int p, int q) {
    // Whole numbers only: the double nearest a fraction can sit just below a half (1.005) and
    // round the wrong way. floor(1000 p / q + 1/2) = floor((2000 p + q) / (2 q)).
    const std::int64_t thousandths = (std::int64_t{2000} * p + q) / (std::int64_t{2} * q);
    QString text = numText(thousandths / 1000) + u'.' + QString::number(thousandths % 1000).rightJustified(3, u'0');
    if (text.endsWith(QStringLiteral("00"))) text.chop(2);
    if (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);  // a whole number (never reached with p < q)
    return text;
}

// No fraction is asked twice on a page while the level still has fresh ones. The easy level has
// only 36 different fractions: a page of 50 asks each of them once before any comes again, where
// waiting for a fresh one would never end.
void fractionToDecimalDrill(PageContext& ctx) {
    const Level level = levelOf(ctx.tagNumber);
    const std::size_t available = static_cast<std::size_t>(fractionsInLevel(level));
    std::set<std::pair<int, int>> asked;
    ctx.pageHtml += page::questionPage(kIntro, ctx.questionCount(), [&](int n) {
        if (asked.size() >= available) asked.clear();
        int q = 0, p = 0;
        do {
            q = drawInt(ctx.random, level.lowest, level.highest);
            p = drawInt(ctx.random, 2, q - 1);
        } while (!asked.insert({q, p}).second);
        const QString question = numText(q) + QStringLiteral("分之") + numText(p) + QStringLiteral("= ");
        return page::questionBlock(n, question, page::answerBox(ctx.settings, n, threePlaceDecimal(p, q)));
    });
}

}  // namespace tf::topics
