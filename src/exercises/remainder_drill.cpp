// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/remainder_drill.h"

#include "app/form1.h"
#include "exercises/dispatch.h"
#include "exercises/page_format.h"
#include "platform/number_text.h"
#include "platform/random_source.h"

namespace tf::exercises {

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
    for (int n = 1; n <= ctx.form.defaultTiCount; ++n) {
        const int x = drawInt(ctx.random, lo, hi);
        const int y = drawInt(ctx.random, 2, x - 1);
        const QString question = numText(x) + QStringLiteral("除以") + numText(y) + QStringLiteral("的余数= ");
        ctx.pageHtml += page::questionBlock(n, question, page::answerBox(ctx.form, n, numText(x % y)));
    }
    ctx.pageHtml += page::submitBlock();
}

}  // namespace tf::exercises
