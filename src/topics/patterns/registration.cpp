// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "规律运算": number patterns, picture comparisons, complements, averages, remainders,
// squares and cubes.
#include "marking/marking_rules.h"
#include "topics/all_topics.h"
#include "topics/patterns/pattern_drill.h"
#include "topics/patterns/pattern_tree.h"
#include "topics/patterns/picture_compare.h"
#include "topics/patterns/complements.h"
#include "topics/patterns/squares_and_cubes.h"
#include "topics/patterns/averages.h"
#include "topics/patterns/remainder_drill.h"

namespace tf::topics {
namespace {

// The page text is assigned rather than appended, so anything an earlier row of the same node
// wrote is replaced. QiuLiFang gets only the settings and the tag number, and the row below sends
// it only the three codes it knows.
void squaresAndCubes(PageContext& ctx) { ctx.pageHtml = QiuLiFang(ctx.settings, ctx.tagNumber); }
void complements(PageContext& ctx) { ctx.pageHtml = QiuBuShu(ctx); }
void averages(PageContext& ctx) { ctx.pageHtml = QiuPingJunShu(ctx); }

// Only three-character keys such as "q81" are taken. A longer key that also starts with "q8" falls
// through to the later rows.
bool isComparisonNode(const Selection& s) { return s.keyStarts(QStringLiteral("q8")) && s.keyLength() == 3; }
// The four long prefixes are the keys of the complement, average, remainder and square groups
// served by the rows below. These nodes are marked per question at kGeneratedTopic, after the
// picture comparison rule.
bool isGeneratedNode(const Selection& s) {
    return s.keyStarts(QStringLiteral("q9")) || s.keyStarts(QStringLiteral("q77877")) ||
           s.keyStarts(QStringLiteral("q77277")) || s.keyStarts(QStringLiteral("q75975")) ||
           s.keyStarts(QStringLiteral("q75989"));
}

}  // namespace

// Rows sharing a head are told apart by their number tests alone. "{7597502" goes to the remainder
// drill and "{7598902" to the squares. "$7787701" starts with 77877 and goes to complements.
Registration patternRegistration() {
    using namespace marking_order;
    return {
        "patterns",
        {{catalogue::Tab::Patterns, buildPatternTab}},
        {
            {u'*', [](int n) { return n == 9; }, patternGroupHint, "patterns.hint"},
            {u'*', [](int n) { return inRange(n, 91, 95); }, patternDrill, "patterns.drill"},
            {u'&', [](int n) { return inRange(n, 81, 84); }, pictureCompare, "patterns.compare"},
            {u'{', [](int n) { return inRange(n, 7597501, 7597503); }, remainderDrill, "patterns.remainder"},
            {u'{', [](int n) { return inRange(n, 7598901, 7598903); }, squaresAndCubes, "patterns.squares"},
            {u'$', [](int n) { return numberStartsWith(n, u"77877"); }, complements, "patterns.complement"},
            {u'$', [](int n) { return numberStartsWith(n, u"77277"); }, averages, "patterns.average"},
        },
        {
            {kPictureComparison, "patterns.compare", isComparisonNode, comparisonRule},
            {kGeneratedTopic, "patterns.generated", isGeneratedNode, perQuestionRule},
        },
        {},
        {},
    };
}

}  // namespace tf::topics
