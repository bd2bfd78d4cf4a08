// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/patterns/pattern_drill.h"

#include "page/page_context.h"
#include "page/page_format.h"
#include "platform/number_text.h"
#include "platform/random_source.h"

namespace tf::topics {
namespace {

// Term k (1 .. 8) of the sequence with start value a (2 .. 9), one rule per level:
//   91 最简单  k + a        counts on by 1:          a=4: 5 6 7 8 9 10 11 12
//   92 简单    2k + a       counts on by 2:          a=4: 6 8 10 12 14 16 18 20
//   93 中等    3k + a       counts on by 3:          a=4: 7 10 13 16 19 22 25 28
//   94 较难    (a + 1)k + a counts on by a + 1, so the step (3 .. 10) changes from question
//                           to question and has to be found first:
//                                                    a=4: 9 14 19 24 29 34 39 44
//   95 最难    k² + a       the step itself grows by 2 (3, 5, 7, ...):
//                                                    a=4: 5 8 13 20 29 40 53 68
int patternTerm(int level, int k, int a) {
    switch (level) {
    case 91: return k + a;
    case 92: return 2 * k + a;
    case 93: return 3 * k + a;
    case 94: return (a + 1) * k + a;
    default: return k * k + a;
    }
}

}  // namespace

void patternGroupHint(PageContext& ctx) {
    ctx.pageHtml = QStringLiteral("规律运算说明：请看数学讲座，对这种形式的题有专门的讲解！");
}

void patternDrill(PageContext& ctx) {
    ctx.pageHtml += page::questionPage(QString(), ctx.questionCount(), [&](int n) {
        const int a = drawInt(ctx.random, 2, 9);
        // The first term is always shown, so the child has a place to start from.
        const int hidden = drawInt(ctx.random, 2, 7);
        QString terms;
        for (int k = 1; k <= 8; ++k) {
            const QString term = numText(patternTerm(ctx.tagNumber, k, a));
            terms += k == hidden ? page::answerBox(ctx.settings, n, term) : term;
            terms += u';';
        }
        return page::questionBlock(n, terms, QString());
    });
}

}  // namespace tf::topics
