// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/page_format.h"

namespace tf::page {
namespace {

// Repeats the entity count times, so nbsp(11) gives eleven non-breaking spaces; a count of zero or
// less gives an empty string.
QString nbsp(int count) { return QStringLiteral("&nbsp;").repeated(count); }

// Every button form is named finish, so the buttons differ only by caption and spacing; the
// caption is written unquoted and must hold no blank.
QString button(const QString& caption) {
    return QStringLiteral(" <input class=button name=finish type=button size=7 value=") + caption +
           QStringLiteral(" tag=十>");
}

}  // namespace

QString questionPrefix(int n) { return QStringLiteral("第") + QString::number(n) + QStringLiteral("题："); }

// For n = 3, text "5+4=" and a box, this gives "第3题：5+4=" followed by the box and two line breaks.
QString questionBlock(int n, const QString& questionText, const QString& boxes) {
    return questionPrefix(n) + questionText + boxes + QStringLiteral("<br><br>");
}

// The height goes in without a unit while the font size gets "pt"; the size attribute is the
// enum's value, so Wide writes size=11. Name and tag are unquoted, so neither may hold a blank or
// ">".
QString styledBox(const PageSettings& s, const QString& name, const QString& tag, BoxSize size) {
    return QStringLiteral(" <input class=text  style='height:") + s.inputHeight + QStringLiteral(";font-size:") +
           s.inputFontSize + QStringLiteral("pt'  name=") + name + QStringLiteral(" type=text size=") +
           QString::number(static_cast<int>(size)) + QStringLiteral(" tag=") + tag + QStringLiteral(">");
}

// Unlike answerBox it has no style and a fixed size of 7, but keeps the name "answer" + n.
QString plainBox(int n, const QString& tag) {
    return QStringLiteral(" <input class=text  name=answer") + QString::number(n) +
           QStringLiteral(" type=text size=7 tag=") + tag + QStringLiteral(">");
}

// Both inputs carry the same tag. For n = 2 the styled box is Qanswer2 and the hidden twin
// answer2. Unlike styledBox there is no leading blank before the first input.
QString inequalityPair(const PageSettings& s, int n, const QString& rightText, const QString& tag) {
    const QString num = QString::number(n);
    return QStringLiteral("<input class=text  style='height:") + s.inputHeight + QStringLiteral(";font-size:") +
           s.inputFontSize + QStringLiteral("pt'  name=Qanswer") + num + QStringLiteral(" type=text size=7 tag=") +
           tag + QStringLiteral(">") + rightText + QStringLiteral("<input name=answer") + num +
           QStringLiteral(" type=hidden size=7 tag=") + tag + QStringLiteral(">");
}

// The button forms differ only in their breaks and indent: this one is indented by eleven spaces
// and ends with two breaks.
QString submitBlock() { return nbsp(11) + button(QStringLiteral("提交答案")) + QStringLiteral("<br><br>"); }

QString viewAnswerBlock() {
    return QStringLiteral("<br><br>") + nbsp(6) + button(QStringLiteral("查看答案")) + QStringLiteral("<br><br>");
}

QString viewAnswerBlockWide() { return nbsp(11) + button(QStringLiteral("查看答案")) + QStringLiteral("<br><br>"); }

// Begins with a single break and has nothing after the button.
QString memoryGameSubmitBlock() { return QStringLiteral("<br>") + nbsp(11) + button(QStringLiteral("提交答案")); }

QString comparisonSubmitBlock() { return QStringLiteral("<br><br>") + nbsp(1) + button(QStringLiteral("提交答案")); }

// With the default fontSize "3" the page starts with "<font size=3>".
QString fontWrapped(const PageSettings& s, const QString& pageHtml) {
    return QStringLiteral("<font size=") + s.fontSize + QStringLiteral(">") + pageHtml + QStringLiteral("</font>");
}

}  // namespace tf::page
