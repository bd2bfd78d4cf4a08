// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/level/level_game_page.h"

#include "page/page_context.h"
#include "platform/number_text.h"

namespace tf::games {
namespace {

struct PaceRadio {
    const char16_t* name;
    const char16_t* tag;
    int interval;
    const char16_t* label;
};

constexpr PaceRadio kPaces[3] = {
    {u"n1", u"容易", 9000, u"初级算术魔法师：9秒一道题"},
    {u"n2", u"中等", 7000, u"中级算术魔法师：7秒一道题"},
    {u"n3", u"较难", 5000, u"高级算术魔法师：5秒一道题"},
};

}  // namespace

// The three radios have different names, so the page does not make them exclusive: their
// mouse-up handler does (games/level/level_game.cpp). The one of the current pace is checked.
void levelGamePage(page::PageContext& ctx) {
    const int interval = ctx.settings.levelGameInterval;
    const bool startsGame = ctx.tagNumber != 5111;
    if (startsGame) ctx.requests.startLevelGame = numText(ctx.tagNumber);

    QString html = QStringLiteral("难度选择：<br><br>");
    for (const PaceRadio& r : kPaces) {
        html += QStringLiteral("<input type=radio name=") + QString::fromUtf16(r.name) +
                QStringLiteral(" value=V2 tag=") + QString::fromUtf16(r.tag) +
                (r.interval == interval ? QStringLiteral(" checked>") : QStringLiteral(">")) +
                QString::fromUtf16(r.label) + QStringLiteral("&nbsp;&nbsp;<br>");
    }
    if (startsGame)
        html += QStringLiteral("<br><br>") + numText(qRound(interval / 1000.0)) +
                QStringLiteral("秒后开始算术闯关，做好准备哦。");
    ctx.pageHtml = html;
}

}  // namespace tf::games
