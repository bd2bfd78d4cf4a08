// SPDX-License-Identifier: GPL-3.0-or-later
#include "marking/records.h"

#include "marking/settings_keys.h"
#include "platform/settings_store.h"

namespace tf {

// Builds the medal table HTML from the settings store. The heading sentence comes first in either
// form; the count line and the table are added only when medalCount is positive, so zero or a
// negative count gives the heading alone.
QString medalSummary(const SettingsStore& settings, int medalCount, Heading heading) {
    QString s = heading == Heading::Plain ? QStringLiteral("每当你得到一个100分的时候，就会得到一块奖牌。<br>")
                                          : QStringLiteral("<b>每当你得到一个100分的时候，就会得到一块奖牌。</b><br>");
    if (medalCount > 0) {
        s += QStringLiteral("你现在已经得到了") + QString::number(medalCount) + QStringLiteral("块奖牌<br>");
        s += QStringLiteral("<table>");
        // Rows are numbered from 1 up to medalCount, and row i takes its text from the settings
        // key medalKey(i). For example, medalCount 2 reads the keys for medals 1 and 2.
        for (int i = 1; i <= medalCount; ++i) {
            const QString description = settings.read(kSettingsApp, kSettingsSection, medalKey(i));
            s += QStringLiteral("<tr><td valign=center>第") + QString::number(i) +
                 QStringLiteral("块： </td><td valign=center><img src=zimu\\jb.gif></td><td valign=center> ") +
                 description + QStringLiteral("</td></tr>");
        }
        s += QStringLiteral("</table>");
    }
    return s;
}

}  // namespace tf
