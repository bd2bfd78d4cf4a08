// SPDX-License-Identifier: GPL-3.0-or-later
#include "marking/answer_reveal.h"

#include "platform/number_text.h"

namespace tf {

// The answer starts right after the first mark, without the mark itself: "题目答案=5" gives "5".
std::optional<QString> entryAnswer(const QString& entry) {
    const QString mark = QStringLiteral("答案=");
    const qsizetype at = entry.indexOf(mark);
    if (at < 0) return std::nullopt;
    return entry.mid(at + mark.size());
}

QString answerRevealHtml(const QString& answer, int seconds) {
    QString html = answer;
    // Spaces become `&nbsp;` so that runs of blanks keep their width in HTML. Only CR LF pairs
    // become `<br>`, and a lone LF is left as it is.
    html.replace(u' ', QStringLiteral("&nbsp;"));
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    return QStringLiteral("<h2>") + html + QStringLiteral("</h2><br>思考用时") + numText(seconds) + QStringLiteral("秒！");
}

QString noAnswerText() { return QStringLiteral("这道题没有附答案，请问问爸爸妈妈或老师。"); }

}  // namespace tf
