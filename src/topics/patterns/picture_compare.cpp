// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/patterns/picture_compare.h"

#include "page/page_context.h"
#include "page/page_format.h"
#include "platform/number_text.h"
#include "platform/random_source.h"

namespace tf::topics {
namespace {

const QString kCamel = QStringLiteral("<img src=flash/t2.gif>");
const QString kRabbit = QStringLiteral("<img src=flash/t3.gif>");

}  // namespace

// One question per page. x is the larger count, y runs 2 .. x - 2, so the smaller row always
// has something to count and the answer x - y is never below 2. "&81"/"&83" put the camels
// first and ask how many more; "&82"/"&84" put the fewer camels first and ask how many fewer.
void pictureCompare(PageContext& ctx) {
    const bool harder = ctx.tagNumber == 83 || ctx.tagNumber == 84;
    const bool askFewer = ctx.tagNumber == 82 || ctx.tagNumber == 84;
    const int x = drawInt(ctx.random, 5, harder ? 49 : 19);
    const int y = drawInt(ctx.random, 2, x - 2);

    const QString camels = kCamel.repeated(askFewer ? y : x);
    const QString rabbits = kRabbit.repeated(askFewer ? x : y);
    const QString question =
        askFewer ? QStringLiteral("<p>骆驼比兔子少多少？") : QStringLiteral("<p>骆驼比兔子多多少？");
    // Here the box follows the question mark directly, without the usual leading blank.
    const QString box = page::styledBox(ctx.settings, QStringLiteral("bj"), numText(x - y)).mid(1);
    ctx.pageHtml = camels + QStringLiteral("<p>") + rabbits + question + box + page::comparisonSubmitBlock() +
                   QStringLiteral("<br><br>");
}

}  // namespace tf::topics
