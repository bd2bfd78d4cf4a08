// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/divisors/prime_factors.h"

#include "marking/marking_run.h"
#include "marking/selection.h"
#include "page/builtin_texts.h"
#include "page/page_format.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "platform/random_source.h"
#include "topics/divisors/story_bank.h"
#include "topics/registration.h"
#include "topics/teaching/grade_file.h"

#include <algorithm>
#include <set>

namespace tf::topics {
namespace {

constexpr int kLesson = 8888701;
constexpr int kWordProblems = 8888705;
// A word problem's code is 8888705 followed by its two-digit counter; entry k has counter k + 1.
constexpr int kFirstWordProblem = 888870501;
constexpr int kLastWordProblem = 888870599;

const QString kIntro = QStringLiteral("用键盘上的*号代替乘号，填入的数字请按从小到大的顺序排列，否则按答错处理。<br><br>");

QString productText(int n) { return QStringLiteral("[") + numText(n) + QStringLiteral("]"); }

int drawPrime(RandomSource& random, const std::vector<int>& primes) {
    // The index is the whole part of n times the draw, plus 1.
    return primes[static_cast<std::size_t>(drawInt(random, 1, static_cast<int>(primes.size())) - 1)];
}

QString factorisingPage(page::PageContext& ctx, const FactorLevel& level) {
    const std::size_t distinct = levelProducts(level).size();
    // The products on the page so far, "[N]" each, so that none is asked twice. A level has only
    // 16, 26 or 40 different products, fewer than a page of 20 or 50 questions: once every one
    // of them is on the page a new round starts, and products come again, each at most once more
    // than any other. So a page always has its full count of questions and a full score stays 100.
    QString used;
    std::size_t usedCount = 0;
    return kIntro + page::questionPage(QString(), ctx.questionCount(), [&](int i) {
        if (usedCount == distinct) {
            used.clear();
            usedCount = 0;
        }
        int p = 0, q = 0, r = 0, n = 0;
        do {
            p = drawPrime(ctx.random, level.primes[0]);
            q = drawPrime(ctx.random, level.primes[1]);
            r = drawPrime(ctx.random, level.primes[2]);
            n = p * q * r;
        } while (used.contains(productText(n)));
        used += productText(n);
        ++usedCount;
        return page::questionBlock(i, numText(n) + QStringLiteral("="),
                                   page::answerBox(ctx.settings, i, factorAnswer(p, q, r)));
    });
}

std::optional<QStringList> readWordProblems(const ProgramFolder* folder) {
    if (!folder) return std::nullopt;
    const std::optional<QByteArray> bytes = folder->read(factorWordProblemFile());
    if (!bytes) return std::nullopt;
    // GBK as the program writes it; a teacher's editor may have saved it as UTF-8.
    return splitBracketText(decodeHandEditedText(*bytes));
}

QString missingFilePage() {
    return QStringLiteral("<h2>找不到应用题文件“") + factorWordProblemFile() +
           QStringLiteral("”，所以这里还没有题目。请把这个文件放回程序文件夹。</h2>");
}

QString wordProblemGroup(page::PageContext& ctx) {
    const std::optional<QStringList> entries = readWordProblems(ctx.folder);
    if (!entries) return missingFilePage();
    std::vector<catalogue::TopicNode> children =
        storyChildren(*entries, QStringLiteral("q8888705"), QStringLiteral("{8888705"), 2);
    if (children.empty())
        return QStringLiteral("<h2>应用题文件“") + factorWordProblemFile() +
               QStringLiteral("”里没有完整的题目（每道题要有“】”和“答案=”）。</h2>");
    ctx.requests.addChildren = page::ChildNodes{page::LoadedFlag::FactorWordProblems, std::move(children)};
    return {};
}

QString wordProblemPage(page::PageContext& ctx) {
    if (ctx.tagNumber < kFirstWordProblem || ctx.tagNumber > kLastWordProblem) return missingStoryPage();
    const std::optional<QStringList> entries = readWordProblems(ctx.folder);
    if (!entries) return missingFilePage();
    const std::optional<StoryEntry> entry = storyEntry(*entries, ctx.tagNumber - kFirstWordProblem);
    if (!entry) return missingStoryPage();
    return storyPage(ctx.node.text, entry) + page::viewAnswerBlock();
}

}  // namespace

std::optional<FactorLevel> factorLevel(int code) {
    switch (code) {
    case 8888702: return FactorLevel{{{{2, 3, 5}, {2, 3, 5}, {2, 3, 5, 7}}}};
    case 8888703: return FactorLevel{{{{2, 3, 5}, {3, 5, 7, 11}, {3, 5, 7, 11}}}};
    case 8888704: return FactorLevel{{{{3, 5, 7, 11}, {5, 7, 11, 13}, {7, 11, 13, 17}}}};
    default: return std::nullopt;
    }
}

std::vector<int> levelProducts(const FactorLevel& level) {
    std::set<int> products;
    for (int p : level.primes[0])
        for (int q : level.primes[1])
            for (int r : level.primes[2]) products.insert(p * q * r);
    return {products.begin(), products.end()};
}

QString factorAnswer(int p, int q, int r) {
    std::array<int, 3> f{p, q, r};
    std::sort(f.begin(), f.end());
    return numText(f[0]) + u'*' + numText(f[1]) + u'*' + numText(f[2]);
}

QString factorWordProblemFile() { return QStringLiteral("zimu/fenjiezhiyinshu.txt"); }

bool isPrimeFactorCode(int number) {
    if (number >= kLesson && number <= kWordProblems) return true;
    return numberStartsWith(number, u"8888705");
}

QString fenJieZhiYinShu(page::PageContext& ctx) {
    const int code = ctx.tagNumber;
    if (code == kLesson) {
        const QString lesson = builtinTextFile(QStringLiteral("factor_lesson.txt"));
        return lesson.isEmpty() ? QStringLiteral("<h2>这一课的内容找不到了。</h2>") : lesson;
    }
    if (const std::optional<FactorLevel> level = factorLevel(code)) return factorisingPage(ctx, *level);
    if (code == kWordProblems) return wordProblemGroup(ctx);
    if (numberStartsWith(code, u"8888705")) return wordProblemPage(ctx);
    return {};
}

bool isFactorWordProblem(const Selection& s) { return s.parentKey == QStringLiteral("q8888705"); }

void factorWordProblemRule(MarkingRun& run) {
    const std::optional<QStringList> entries = readWordProblems(run.folder);
    const std::optional<StoryEntry> entry =
        entries ? storyEntry(*entries, run.selection.number - kFirstWordProblem) : std::nullopt;
    revealStoryAnswer(run, entry ? entry->answer : std::nullopt);
}

}  // namespace tf::topics
