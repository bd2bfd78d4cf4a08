// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/number_helpers.h"

#include "platform/number_text.h"

#include <utility>

namespace tf::page {

// The arithmetic runs in 64 bits: INT32_MIN mod -1 overflows in 32 bits although its
// remainder, 0, is an ordinary number.
std::int32_t QiuGongYueShu(std::int32_t a, std::int32_t b) {
    std::int64_t x = a, y = b;
    if (x < y) std::swap(x, y);
    while (y != 0) {
        const std::int64_t r = x % y;
        x = y;
        y = r;
    }
    return static_cast<std::int32_t>(x);
}

QString QiuYuShu(std::int32_t a, std::int32_t b) {
    if (b == 0) return numText(a);
    return numText(static_cast<std::int64_t>(a) % static_cast<std::int64_t>(b));
}

}  // namespace tf::page
