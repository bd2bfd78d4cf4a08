// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "约数和倍数": greatest common divisors and least common multiples (lessons, drills,
// stories), prime factors (lesson, drills, word problems from a file) and interest.
#include "marking/marking_rules.h"
#include "topics/all_topics.h"
#include "topics/divisors/divisors_tree.h"
#include "topics/divisors/gcd_lcm_drills.h"
#include "topics/divisors/interest.h"
#include "topics/divisors/lcm_stories.h"
#include "topics/divisors/prime_factors.h"

namespace tf::topics {
namespace {

void primeFactors(PageContext& ctx) { ctx.pageHtml = fenJieZhiYinShu(ctx); }
void interest(PageContext& ctx) { ctx.pageHtml = QiuLiXi(ctx); }

// The drills of the checker's one-box rule: "q8001" .. "q8005" (five characters) and the prime
// factor pages below "q8888705". The greatest-common-divisor drills ("q7" and a number below
// 7005) share that rule's test with the time conversions, whose row marks them.
bool isMultipleOrFactorDrill(const Selection& s) {
    return (s.keyStarts(QStringLiteral("q8")) && s.keyLength() == 5) ||
           (s.keyStarts(QStringLiteral("q88887")) && s.number < 8888705);
}
bool isInterestNode(const Selection& s) { return s.keyStarts(QStringLiteral("q75375")); }

}  // namespace

Registration divisorRegistration() {
    using namespace marking_order;
    return {
        "divisors",
        {{catalogue::Tab::Divisors, buildDivisorTab}},
        {
            {u'{', [](int n) { return n == 7001 || n == 8001; }, divisorLesson, "divisors.lesson"},
            {u'{', [](int n) { return inRange(n, 7002, 7004); }, gcdDrill, "divisors.gcd"},
            {u'{', [](int n) { return inRange(n, 7005, 7006); }, divisorStory, "divisors.story"},
            {u'{', [](int n) { return inRange(n, 8002, 8004); }, lcmDrill, "divisors.lcm"},
            {u'{', isLcmStoryCode, lcmStoryPage, "divisors.lcm-stories"},
            {u'{', isPrimeFactorCode, primeFactors, "divisors.prime-factors"},
            {u'{', [](int n) { return inRange(n, 7537501, 7537508); }, interest, "divisors.interest"},
        },
        {
            {kOperationDrill, "divisors.drill", isMultipleOrFactorDrill, perQuestionRule},
            {kFactorStory, "divisors.factor-story-answer", isFactorWordProblem, factorWordProblemRule},
            {kLcmStory, "divisors.lcm-story-answer", isLcmStory, lcmStoryRule},
            {kPuzzleWithAnswer, "divisors.story-answer", isDivisorStory, divisorStoryRule},
            {kGeneratedTopic, "divisors.interest", isInterestNode, perQuestionRule},
        },
        {},
        {},
    };
}

}  // namespace tf::topics
