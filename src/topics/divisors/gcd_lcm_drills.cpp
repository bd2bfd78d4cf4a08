// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/divisors/gcd_lcm_drills.h"

#include "marking/answer_reveal.h"
#include "page/builtin_texts.h"
#include "page/number_helpers.h"
#include "page/page_format.h"
#include "platform/number_text.h"
#include "platform/random_source.h"
#include "topics/divisors/story_bank.h"

namespace tf::topics {
namespace {

// A page asks at most 50 questions and every level holds far more pairs than that; should a
// page ever ask for more, after this many draws that only repeated, a repeat is let through
// rather than drawing for ever.
constexpr int kRedrawsBeforeRepeat = 2000;

// The two stories are the first and second entries of their text, in number order.
constexpr int kFirstStory = 7005;
constexpr int kLastStory = 7006;

bool pairUsed(const page::PageContext& ctx, int a, int b) { return ctx.pairUsed(a, b) || ctx.pairUsed(b, a); }

// Draws a question's pair: a and b in turn from the range, again until they differ, have a
// common divisor above 1 when that is asked for, and are new on the page.
std::pair<int, int> drawPair(page::PageContext& ctx, OperandRange r, bool needCommonDivisor) {
    for (int tries = 0;; ++tries) {
        const int a = drawInt(ctx.random, r.lo, r.hi);
        const int b = drawInt(ctx.random, r.lo, r.hi);
        if (a == b) continue;
        if (needCommonDivisor && page::QiuGongYueShu(a, b) == 1) continue;
        if (tries < kRedrawsBeforeRepeat && pairUsed(ctx, a, b)) continue;
        ctx.rememberPair(a, b);
        return {a, b};
    }
}

QStringList storyEntries() { return splitBracketText(builtinTextFile(QStringLiteral("divisor_stories.txt"))); }

}  // namespace

std::optional<OperandRange> gcdLevel(int code) {
    switch (code) {
    case 7002: return OperandRange{2, 30};
    case 7003: return OperandRange{10, 100};
    case 7004: return OperandRange{1, 1000};
    default: return std::nullopt;
    }
}

std::optional<OperandRange> lcmLevel(int code) {
    switch (code) {
    case 8002: return OperandRange{2, 15};
    case 8003: return OperandRange{10, 40};
    case 8004: return OperandRange{60, 309};
    default: return std::nullopt;
    }
}

std::int64_t leastCommonMultiple(std::int32_t a, std::int32_t b) {
    return static_cast<std::int64_t>(a) / page::QiuGongYueShu(a, b) * b;
}

void gcdDrill(page::PageContext& ctx) {
    const std::optional<OperandRange> range = gcdLevel(ctx.tagNumber);
    if (!range) return;
    ctx.pageHtml += page::questionPage(QString(), ctx.questionCount(), [&](int n) {
        const auto [a, b] = drawPair(ctx, *range, true);
        const QString question = numText(a) + QStringLiteral("和") + numText(b) + QStringLiteral("的最大公约数 = ");
        return page::questionBlock(n, question, page::answerBox(ctx.settings, n, numText(page::QiuGongYueShu(a, b))));
    });
}

void lcmDrill(page::PageContext& ctx) {
    const std::optional<OperandRange> range = lcmLevel(ctx.tagNumber);
    if (!range) return;
    ctx.pageHtml += page::questionPage(QString(), ctx.questionCount(), [&](int n) {
        const auto [a, b] = drawPair(ctx, *range, false);
        const QString question = numText(a) + QStringLiteral("和") + numText(b) + QStringLiteral("的最小公倍数 = ");
        return page::questionBlock(n, question, page::answerBox(ctx.settings, n, numText(leastCommonMultiple(a, b))));
    });
}

void divisorLesson(page::PageContext& ctx) {
    const QString lesson = builtinText(ctx.tagNumber == 7001 ? 16 : 17);
    ctx.pageHtml += lesson.isEmpty() ? QStringLiteral("<h2>这一课的内容找不到了。</h2>") : lesson;
}

void divisorStory(page::PageContext& ctx) {
    const QStringList entries = storyEntries();
    const int index = ctx.tagNumber - kFirstStory + 1;
    const std::optional<StoryEntry> story = storyEntry(entries, index);
    // The problem is the page, as it is: no heading above it.
    ctx.pageHtml += story ? storyText(story->problem) : missingStoryPage();
    ctx.pageHtml += page::viewAnswerBlock();
}

std::optional<QString> divisorStoryAnswer(int code) {
    if (code < kFirstStory || code > kLastStory) return std::nullopt;
    const std::optional<StoryEntry> story = storyEntry(storyEntries(), code - kFirstStory + 1);
    if (!story || !story->answer) return std::nullopt;
    return story->answer;
}

}  // namespace tf::topics
