// SPDX-License-Identifier: GPL-3.0-or-later
// "求最大公约数" and "求最小公倍数": the two lessons, the drills at three levels and the two
// divisor stories "截铜丝" and "分场地".
#pragma once

#include "page/page_context.h"

#include <QString>
#include <optional>

namespace tf::topics {

// The numbers a level draws its two operands from.
struct OperandRange {
    int lo = 0;
    int hi = 0;
};

// 7002 .. 7004: greatest common divisor, 8002 .. 8004: least common multiple. The hardest
// levels use 1 .. 1000 and 60 .. 309; the easier ones stay where a child can work by hand.
std::optional<OperandRange> gcdLevel(int code);
std::optional<OperandRange> lcmLevel(int code);

// a·b / gcd(a, b), exact.
std::int64_t leastCommonMultiple(std::int32_t a, std::int32_t b);

// "第n题：a和b的最大公约数 = " + box. Every question has two different numbers with a common
// divisor above 1, and no pair comes twice on a page (in either order).
void gcdDrill(page::PageContext& ctx);
// "第n题：a和b的最小公倍数 = " + box. Two different numbers, coprime ones allowed; no pair twice.
void lcmDrill(page::PageContext& ctx);

// 7001 and 8001: the lessons `Text16` and `Text17` as they are.
void divisorLesson(page::PageContext& ctx);

// 7005 "截铜丝" and 7006 "分场地": the problem and the "查看答案" button.
void divisorStory(page::PageContext& ctx);
// The stored answer of story 7005 or 7006; none for another number.
std::optional<QString> divisorStoryAnswer(int code);

}  // namespace tf::topics
