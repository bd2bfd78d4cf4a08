// SPDX-License-Identifier: GPL-3.0-or-later
// "分解质因数": the lesson, three pages of products of three primes to factorise (the answer typed
// as the factors joined by "*", smallest first), and the word problems of
// "zimu/fenjiezhiyinshu.txt", hung into the tree under "应用题" at its first click.
#pragma once

#include "page/page_context.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace tf {
struct MarkingRun;
struct Selection;
class ProgramFolder;
}  // namespace tf

namespace tf::topics {

// The primes each of p, q, r is drawn from at a level.
struct FactorLevel {
    std::array<std::vector<int>, 3> primes;
};
// 8888702 .. 8888704; none for another code.
std::optional<FactorLevel> factorLevel(int code);
// The different products a level can ask (16, 26 and 40 of them), in ascending order.
std::vector<int> levelProducts(const FactorLevel& level);
// "2*3*5": the primes in ascending order joined by "*", equal ones repeated.
QString factorAnswer(int p, int q, int r);

// The word-problem file, relative to the program folder.
QString factorWordProblemFile();

// The page of the node with this code: 8888701 the lesson; 8888702 .. 8888704 a factorising
// page; 8888705 the word-problem group (its page is empty; its first click adds the problems);
// 8888705NN one word problem with its "查看答案" button. A missing or empty word-problem file
// gives a page that says so.
QString fenJieZhiYinShu(page::PageContext& ctx);

// Numbers the dispatch hands here: 8888701 .. 8888705, and every number whose first seven
// digits are 8888705.
bool isPrimeFactorCode(int number);

// The "查看答案" of a word problem: its node's parent is "q8888705".
bool isFactorWordProblem(const Selection& s);
void factorWordProblemRule(MarkingRun& run);

}  // namespace tf::topics
