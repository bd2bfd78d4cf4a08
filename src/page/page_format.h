// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces every exercise page is made of. The checker and the page handlers find elements by
// the names written here, and the expected answer travels unquoted in each box's `tag`.
#pragma once

#include "page/page_settings.h"

#include <QString>

namespace tf::page {

// Width of an answer box: the usual 7, or the wider boxes of long answers.
enum class BoxSize { Normal = 7, Wide = 11, ExtraWide = 27 };

// "第" + n + "题："
QString questionPrefix(int n);
// One question: prefix + question text + answer box(es) + "<br><br>".
QString questionBlock(int n, const QString& questionText, const QString& boxes);

// " <input class=text  style='height:H;font-size:Fpt'  name=NAME type=text size=S tag=TAG>"
QString styledBox(const PageSettings& settings, const QString& name, const QString& tag,
                  BoxSize size = BoxSize::Normal);
// The usual box of question n, named "answer" + n.
inline QString answerBox(const PageSettings& settings, int n, const QString& tag, BoxSize size = BoxSize::Normal) {
    return styledBox(settings, QStringLiteral("answer") + QString::number(n), tag, size);
}
// The unstyled box of the vertical layout.
QString plainBox(int n, const QString& tag);
// The inequality pair: visible "Qanswer" + n, the right-hand text, hidden twin "answer" + n.
QString inequalityPair(const PageSettings& settings, int n, const QString& rightText, const QString& tag);

// The submit button "finish" after the last question, and the other button forms.
QString submitBlock();
QString viewAnswerBlock();      // information pages
QString viewAnswerBlockWide();  // the time-puzzle page
QString memoryGameSubmitBlock();
QString comparisonSubmitBlock();

// "<font size=" + Font1Size + ">" + page + "</font>": how every page is written into the body.
QString fontWrapped(const PageSettings& settings, const QString& pageHtml);

// The usual question page: the intro, then `count` question blocks (each built by `block` from
// its number, 1 .. count), then the submit block.
template <typename BlockFn>
QString questionPage(const QString& intro, int count, BlockFn&& block) {
    QString html = intro;
    for (int n = 1; n <= count; ++n) html += block(n);
    return html + submitBlock();
}

}  // namespace tf::page
