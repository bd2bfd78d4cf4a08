// SPDX-License-Identifier: GPL-3.0-or-later
// What a page builder reads of the window's settings at the moment it builds a page. Builders get
// this small value instead of the window, so they can be built and tested on their own.
#pragma once

#include <QString>

namespace tf::page {

// The toolbar group "普通", "竖式", "最大": exactly one is down.
enum class DisplayMode { Normal, Vertical, Max };

struct PageSettings {
    QString fontSize = QStringLiteral("3");        // `Font1Size`: the page's <font size=…>
    QString inputHeight = QStringLiteral("21");    // `Input1Height`: answer box height
    QString inputFontSize = QStringLiteral("12");  // `Input1Fontsize`: answer box font size (pt)
    int questionCount = 10;                        // `defaultTiCount`
    int decimalPlaces = 1;                         // `XiaoShuWeiShu`
    DisplayMode mode = DisplayMode::Normal;
    int levelGameInterval = 9000;  // the level game's question time (ms)
    int memoriseSeconds = 5;       // `YouXiMiao`: the memory game's time to look at the cards
    // `Password` equals `PassWordOld`: stored answer pages open only for the advanced user.
    bool advancedUser = true;
    // The program's server (the worked word problems are served from it), without a trailing
    // "/"; `ownServerMarker()` when it is the program's own, not started yet; empty when none.
    QString serverAddress;
};

// The number of questions a page of the node with this tag number gets. Ten-within drills have
// only 36 different questions: a page of 50 would have to repeat, so it gets 20.
inline int questionCountFor(int tagNumber, int count) { return tagNumber == 10 && count == 50 ? 20 : count; }

// Stands for the address of the program's own server in a page's target: the window puts the
// real address in (starting the server) only when the page is opened.
inline QString ownServerMarker() { return QStringLiteral("tallyfern-own-server:"); }

}  // namespace tf::page
