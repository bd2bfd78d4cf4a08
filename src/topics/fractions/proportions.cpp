// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/fractions/proportions.h"

#include "page/page_context.h"
#include "page/page_format.h"
#include "platform/number_text.h"
#include "platform/random_source.h"

namespace tf::topics {
namespace {

constexpr int kLesson = 9872501;
constexpr int kQuestions = 10;  // whatever the question-count setting says

// The ratio of question i in lowest terms; scaling it by two different whole numbers makes a
// proportion whose missing term is always whole.
constexpr int kP[kQuestions] = {2, 2, 2, 2, 3, 3, 3, 5, 5, 7};
constexpr int kQ[kQuestions] = {3, 5, 7, 9, 5, 7, 9, 7, 9, 9};

struct Level {
    int k1Low, k1High, k2Low, k2High;
    // Harder levels keep a child from spotting the answer as a plain doubling.
    bool refuseDoubling;
};

Level levelOf(int code) {
    switch (code) {
    case 9872502: return {1, 4, 2, 5, false};
    case 9872503: return {1, 6, 3, 7, true};
    default: return {1, 7, 4, 9, true};
    }
}

bool rejected(const Level& level, int k1, int k2) {
    if (k1 == k2) return true;
    return level.refuseDoubling && (k2 == 2 * k1 || 2 * k2 == k1);
}

}  // namespace

QString jiebili(const page::PageSettings& settings, RandomSource& random, int code) {
    if (code < 9872502 || code > 9872504) return {};
    const Level level = levelOf(code);
    return page::questionPage(QString(), kQuestions, [&](int i) {
        int k1 = 0, k2 = 0;
        do {
            k1 = drawInt(random, level.k1Low, level.k1High);
            k2 = drawInt(random, level.k2Low, level.k2High);
        } while (rejected(level, k1, k2));
        const int p = kP[i - 1];
        const int q = kQ[i - 1];
        const int a = k1 * p, b = k1 * q, c = k2 * p, d = k2 * q;
        const QString ratio = numText(a) + u':' + numText(b);
        // The first five hide the third term, the last five the fourth.
        if (i <= 5)
            return page::questionBlock(i, ratio + QStringLiteral(" = "),
                                       page::answerBox(settings, i, numText(c)) + QStringLiteral(" : ") + numText(d));
        return page::questionBlock(i, ratio + QStringLiteral(" = ") + numText(c) + QStringLiteral(" :"),
                                   page::answerBox(settings, i, numText(d)));
    });
}

void proportionPage(PageContext& ctx) {
    if (ctx.tagNumber == kLesson) {
        ctx.requests.navigate = page::Navigation{PageArea::Browser2, kProportionLesson};
        ctx.pageHtml.clear();
        return;
    }
    ctx.pageHtml = jiebili(ctx.settings, ctx.random, ctx.tagNumber);
}

}  // namespace tf::topics
