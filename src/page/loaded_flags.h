// SPDX-License-Identifier: GPL-3.0-or-later
// The window's load-once flags: a bank node adds its children the first time it is clicked in a
// visit of its tab, and a tab click clears every flag with the tree.
#pragma once

namespace tf::page {

enum class LoadedFlag {
    KnowledgeIntegers,   // `Text10` "整数"
    KnowledgeDecimals,   // `Text11` "小数"
    KnowledgeFractions,  // `Text12` "分数"
    KnowledgeRatios,     // `Text13` "比例"
    KnowledgeGeometry,   // `Text14` "几何"
    PuzzleBank,          // `Text15` "智力体操"
    LcmBank,             // `Text18` least-common-multiple stories
    FactorWordProblems,  // "zimu/fenjiezhiyinshu.txt"
};

inline constexpr int kLoadedFlagCount = 9;

constexpr int flagIndex(LoadedFlag f) { return static_cast<int>(f); }

}  // namespace tf::page
