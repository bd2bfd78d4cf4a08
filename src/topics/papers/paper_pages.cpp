// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/papers/paper_pages.h"

#include <algorithm>
#include <array>

namespace tf::topics {
namespace {

// A worked-problem tag is this base plus the problem's index: #66788012 is problem 12.
constexpr int kWorkedProblemBase = 66788000;

bool allDigits(const QString& s) {
    // An empty string counts as not all digits, so an empty caption part also falls back to the
    // tag.
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

void openSecond(page::PageContext& ctx, const QString& target) {
    ctx.requests.navigate = page::Navigation{PageArea::Browser2, target};
}

}  // namespace

bool isPaperNumber(int n) { return n >= 2001 && n <= 2072; }

QString paperFile(int n) {
    // Olympiad papers 2024 .. 2036 map to their years (2024 - 33 = 1991). Every other number
    // subtracts 1990, so paper 2001 is test/11.htm and its answer 2037 is test/47.htm.
    const int name = n >= 2024 && n <= 2036 ? n - 33 : n - 1990;
    return QStringLiteral("test/%1.htm").arg(name);
}

void paperPage(page::PageContext& ctx) { openSecond(ctx, paperFile(ctx.tagNumber)); }

bool isTopicLessonNumber(int n) {
    // 329905 splits into field 3 and lesson 29905, so each field accepts lessons x29900 to x29999.
    const int field = n / 100000;
    const int lesson = n % 100000;
    return field >= 1 && field <= 4 && lesson >= 29900 && lesson <= 29999;
}

void topicLessonPage(page::PageContext& ctx) {
    openSecond(ctx, QStringLiteral("zimu/aoshulesson/%1.htm").arg(ctx.tagNumber));
}

bool isWorkedOlympiadNumber(int n) { return n >= kWorkedProblemBase + 1 && n <= kWorkedProblemBase + kWorkedOlympiadProblems; }

QString workedProblemFile(const QString& caption, int number) {
    // "第12题": from the second character on, at most ten, without the unit.
    QString digits = caption.mid(1, 10);
    digits.remove(u'题');
    // The number becomes part of a path: only digits may go there.
    if (!allDigits(digits)) digits = QString::number(number - kWorkedProblemBase);
    return QStringLiteral("zimu/aoshu") + digits + QStringLiteral(".htm");
}

void workedOlympiadPage(page::PageContext& ctx) {
    ctx.requests.navigate =
        page::Navigation{PageArea::Browser1, workedProblemFile(ctx.node.text, ctx.tagNumber)};
}

bool isContentsGroupNumber(int n) {
    // The group tags of the paper and olympiad trees, including the grade nodes 8678903 ..
    // 8678906.
    static constexpr std::array kGroups{200, 2000, 636676, 299, 86789, 8678903, 8678904, 8678905, 8678906,
                                        66788, 199, 86389};
    return std::find(kGroups.begin(), kGroups.end(), n) != kGroups.end();
}

}  // namespace tf::topics
