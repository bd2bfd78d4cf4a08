// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/patterns/remainder_drill.h"

#include "page/page_context.h"
#include "page/page_format.h"
#include "platform/number_text.h"
#include "platform/random_source.h"

namespace tf::topics {

// The divisor is drawn below the dividend and above 1, so every question has a real quotient
// and a remainder that may be 0. Repeats are allowed.
void remainderDrill(PageContext& ctx) {
    int lo = 3;
    int hi = 10;
    if (ctx.tagNumber == 7597502) {
        lo = 9;
        hi = 26;
    } else if (ctx.tagNumber == 7597503) {
        lo = 25;
        hi = 104;
    }
    ctx.pageHtml += page::questionPage(QString(), ctx.questionCount(), [&](int n) {
        const int x = drawInt(ctx.random, lo, hi);
        const int y = drawInt(ctx.random, 2, x - 1);
        const QString question = numText(x) + QStringLiteral("除以") + numText(y) + QStringLiteral("的余数= ");
        return page::questionBlock(n, question, page::answerBox(ctx.settings, n, numText(x % y)));
    });
}

}  // namespace tf::topics
