// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/concepts/concept_pages.h"

#include <array>

namespace tf::topics {
namespace {

using page::Navigation;

struct EnglishTerm {
    int number;
    const char* anchor;
};

// The catalogue numbers the terms out of order ("{6011" is grade 3, "{6014" grade 2).
constexpr std::array<EnglishTerm, 12> kEnglishTerms{{
    {6008, "g1a"},
    {6010, "g1b"},
    {6014, "g2a"},
    {6015, "g2b"},
    {6011, "g3a"},
    {6012, "g3b"},
    {6017, "g4a"},
    {6018, "g4b"},
    {6019, "g5a"},
    {6020, "g5b"},
    {6021, "g6a"},
    {6022, "g6b"},
}};

constexpr int kFirstTrueFalseSet = 668781;

bool allDigits(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

}  // namespace

// The sheets are drawn about 970 pixels wide; in a window of the usual size the page area is
// narrower, and a sheet cut off at the right with a scroll bar is hard to read: a sheet wider than
// the page area is shrunk to fit it, never enlarged.
QString formulaSheetPage(int tagNumber) {
    return QStringLiteral(
               "<div style='position:absolute; width:100%; height:100%; z-index: 1; left: 0px; top: 0px; "
               "background-color: #FFFFFF'><img src=zimu\\gs-") +
           QString::number(tagNumber - 601300) + QStringLiteral(".gif style='max-width:100%'>");
}

QString englishTermAnchor(int tagNumber) {
    for (const EnglishTerm& t : kEnglishTerms)
        if (t.number == tagNumber) return QString::fromLatin1(t.anchor);
    return {};
}

bool isEnglishTermCode(int tagNumber) { return !englishTermAnchor(tagNumber).isEmpty(); }

QString trueFalseTarget(const QString& caption, int tagNumber) {
    // "第12份" → "12": from the second character, at most ten, without the unit "份".
    QString number = caption.mid(1, 10);
    number.remove(u'份');
    if (!allDigits(number)) number = QString::number(tagNumber - kFirstTrueFalseSet + 1);
    return QStringLiteral("zimu/") + number + QStringLiteral(".html");
}

QString conceptsGroupPage(int tagNumber) {
    switch (tagNumber) {
    case 600:
        return QStringLiteral(
            "<h1>基础知识</h1><h2>整数、小数、分数、比例和几何的基本概念，每一条都有讲解和例子，"
            "“整数”的每一条还能听朗读。<br>“几何图形”画出了小学学过的平面图形和立体图形；"
            "“小学数学公式大全”是五张公式表。<br>点击左边的题目就能开始学习。</h2>");
    case 6013:
        return QStringLiteral(
            "<h1>小学数学公式大全</h1><h2>五张公式表：<br>小学数学公式1　周长<br>小学数学公式2　面积<br>"
            "小学数学公式3　体积和表面积<br>小学数学公式4　数量关系<br>"
            "小学数学公式5　运算定律、分数、比和单位<br>点击左边的一张就能看到。</h2>");
    case 66878:
        return QStringLiteral(
            "<h1>判断题</h1><h2>一共5份，每份10道题。对的填“对”（也可以填“√”），"
            "错的填“错”（也可以填“×”），做完点“提交答案”。<br>点击左边的“第1份”到“第5份”就能开始。</h2>");
    case 6016:
        return QStringLiteral(
            "<h1>小学英语</h1><h2>一至六年级每个学期的英语单词：先读一读、记一记，"
            "再到“单词练习”里看中文写英语，程序会告诉你答对了几个。<br>"
            "还有一年级第一学期的英语句子。点击左边的学期就能打开。</h2>");
    default: return {};
    }
}

bool isConceptsGroupCode(int n) { return n == 600 || n == 6013 || n == 66878 || n == 6016; }

void formulaSheet(page::PageContext& ctx) { ctx.pageHtml = formulaSheetPage(ctx.tagNumber); }

void englishWords(page::PageContext& ctx) {
    ctx.requests.navigate =
        Navigation{PageArea::Browser2, QStringLiteral("zimu/danci.htm#") + englishTermAnchor(ctx.tagNumber)};
}

void englishSentences(page::PageContext& ctx) {
    ctx.requests.navigate = Navigation{PageArea::Browser2, QStringLiteral("zimu/juzi.htm")};
}

void shapesPage(page::PageContext& ctx) {
    ctx.requests.navigate = Navigation{PageArea::Browser2, QStringLiteral("zimu/jihe.htm")};
}

void trueFalseSet(page::PageContext& ctx) {
    ctx.requests.navigate = Navigation{PageArea::Browser1, trueFalseTarget(ctx.node.text, ctx.tagNumber)};
}

void conceptsGroup(page::PageContext& ctx) { ctx.pageHtml = conceptsGroupPage(ctx.tagNumber); }

}  // namespace tf::topics
