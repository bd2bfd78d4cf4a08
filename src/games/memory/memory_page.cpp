// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/memory_page.h"

#include "games/points24/points24_page.h"
#include "page/page_format.h"
#include "platform/random_source.h"

namespace tf::games {

void memoryPage(page::PageContext& ctx) {
    const page::PageSettings& s = ctx.settings;
    const QString seconds = QString::number(s.memoriseSeconds);
    // The shared head of both text boxes, with height and font size from the settings, ends at
    // "name=" so each use appends its own name.
    const QString style = QStringLiteral("<input class=text  style='height:") + s.inputHeight +
                          QStringLiteral(";font-size:") + s.inputFontSize + QStringLiteral("pt'  name=");
    QString html = QStringLiteral("你有") + seconds + QStringLiteral("秒记忆下面的牌：") + style +
                   QStringLiteral("miao type=text size=27 value=") + seconds + QStringLiteral("><br><br><a name=img8>");
    QString answer;
    for (int i = 0; i < 8; ++i) {
        // Value and suit are drawn independently for each card, so the same card may appear twice.
        const int value = drawInt(ctx.random, 1, 10);
        const int suit = drawInt(ctx.random, 1, 4);
        html += QStringLiteral("<img src=") + cardPicture(value, suit) + u'>';
        // Values are joined with no separator: the cards 10, 2, 3 give "1023", so the tag holds 8
        // to 16 digits.
        answer += QString::number(value);
    }
    html += QStringLiteral("</a><br><br>把牌数填入文本框：") + style + QStringLiteral("answer type=text size=27 tag=") +
            answer + QStringLiteral("><br>") + page::memoryGameSubmitBlock() + QStringLiteral("<br><br>");
    ctx.pageHtml += html;
    // Asked for only after the cards and answer box are in the page.
    ctx.requests.startCountdown = true;
}

}  // namespace tf::games
