// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/patterns/complements.h"

#include "page/page_context.h"
#include "page/page_format.h"
#include "platform/number_text.h"
#include "platform/random_source.h"

namespace tf::topics {

QString QiuBuShu(page::PageContext& ctx) {
    const page::PageSettings& f = ctx.settings;
    const int code = ctx.tagNumber;
    if (code == 7787701) {
        // The lesson opens in the second view, and no questions are built.
        ctx.requests.navigate = page::Navigation{PageArea::Browser2, QStringLiteral("zimu/补数.htm")};
        return {};
    }
    int whole = 0;
    switch (code) {
    case 7787702: whole = 100; break;
    case 7787703: whole = 1000; break;
    case 7787704: whole = 10000; break;
    default: return {};
    }
    // The part taken away runs from 3 to whole - 3: never a trivial 100 - 1 or 100 - 98.
    return page::questionPage(QString(), f.questionCount, [&](int i) {
        const int x = drawInt(ctx.random, 3, whole - 3);
        // With whole 1000 and x 358, the question reads "1000 - 358 = " and the box expects 642.
        const QString question = numText(whole) + QStringLiteral(" - ") + numText(x) + QStringLiteral(" = ");
        return page::questionBlock(i, question, page::answerBox(f, i, numText(whole - x)));
    });
}

}  // namespace tf::topics
