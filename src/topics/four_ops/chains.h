// SPDX-License-Identifier: GPL-3.0-or-later
// `SiZeYunSuan`: chains of four numbers joined by + and − (连加, 连减, 连加连减 at three levels,
// codes 9010 .. 9018), ten questions a page.
#pragma once

#include <QString>

namespace tf {
class RandomSource;
namespace page {
struct PageSettings;
}
}  // namespace tf

namespace tf::topics {

bool isChainCode(int code);

// The page of a chain node; every other code gets an empty text.
QString SiZeYunSuan(const page::PageSettings& settings, RandomSource& random, int code);

}  // namespace tf::topics
