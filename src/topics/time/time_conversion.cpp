// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/time/time_conversion.h"

#include "page/page_format.h"
#include "page/two_box_answer.h"
#include "platform/number_text.h"
#include "platform/random_source.h"

#include <array>

namespace tf::topics {
namespace {

// The three forms of question: hours and minutes to minutes, hours, minutes and seconds to
// seconds, and minutes to hours and minutes.
enum class Conversion { HoursToMinutes, HoursToSeconds, MinutesToHours };

// Each drill comes in an easy and a harder range; the harder one uses hours above ten so the
// child has to multiply by 60 in earnest.
struct Drill {
    // The node number this drill answers to, 71 … 76.
    int code;
    Conversion kind;
    int low;  // hours, or total minutes for MinutesToHours
    int high;
};

// The minutes-to-hours drills start at 61, so every answer has at least 1 hour.
constexpr std::array<Drill, 6> kDrills{{
    {71, Conversion::HoursToMinutes, 2, 9},
    {72, Conversion::HoursToMinutes, 11, 108},
    {73, Conversion::HoursToSeconds, 1, 8},
    {74, Conversion::HoursToSeconds, 11, 108},
    {75, Conversion::MinutesToHours, 61, 999},
    {76, Conversion::MinutesToHours, 61, 9999},
}};

// A linear search over the six drills. Any other code gives null.
const Drill* drillFor(int code) {
    for (const Drill& d : kDrills)
        if (d.code == code) return &d;
    return nullptr;
}

QString question(const page::PageSettings& settings, RandomSource& rng, const Drill& d, int n) {
    switch (d.kind) {
    case Conversion::HoursToMinutes: {
        const int h = drawInt(rng, d.low, d.high);
        const int m = drawInt(rng, 1, 59);
        // For example, 3小时20分 gives 3 × 60 + 20 = 200分.
        return page::questionBlock(n, numText(h) + QStringLiteral("小时") + numText(m) + QStringLiteral("分="),
                                   page::answerBox(settings, n, numText(h * 60 + m)) + QStringLiteral("分"));
    }
    case Conversion::HoursToSeconds: {
        const int h = drawInt(rng, d.low, d.high);
        const int m = drawInt(rng, 1, 59);
        const int s = drawInt(rng, 1, 59);
        // For example, 1小时2分3秒 gives (60 + 2) × 60 + 3 = 3723秒.
        return page::questionBlock(n,
                                   numText(h) + QStringLiteral("小时") + numText(m) + QStringLiteral("分") +
                                       numText(s) + QStringLiteral("秒="),
                                   page::answerBox(settings, n, numText((h * 60 + m) * 60 + s)) + QStringLiteral("秒"));
    }
    case Conversion::MinutesToHours: {
        // For example, 125 gives 125 / 60 = 2 and 125 % 60 = 5, so 2小时5分.
        const int total = drawInt(rng, d.low, d.high);
        return page::questionBlock(
            n, numText(total) + QStringLiteral("分="),
            page::twoBoxAnswer(settings, n, total / 60, QStringLiteral("小时"), total % 60, QStringLiteral("分")));
    }
    }
    return {};
}

}  // namespace

// A code counts as a conversion exactly when it has an entry in kDrills.
bool isTimeConversionCode(int code) { return drillFor(code) != nullptr; }

QString timeConversionQuestions(const page::PageSettings& settings, RandomSource& random, int code) {
    const Drill* d = drillFor(code);
    // A code without a drill gives an empty text. A known drill gets a page with no introduction.
    if (!d) return {};
    return page::questionPage(QString(), settings.questionCount,
                              [&](int n) { return question(settings, random, *d, n); });
}

}  // namespace tf::topics
