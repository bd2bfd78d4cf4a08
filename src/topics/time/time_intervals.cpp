// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/time/time_intervals.h"

#include "page/page_format.h"
#include "platform/number_text.h"
#include "platform/random_source.h"

namespace tf::topics {
namespace {

enum class Level { Easy = 7797701, Medium = 7797702, Hard = 7797703 };

struct Interval {
    int h1, m1, h2, m2;
    bool nextDay;
    int minutes() const { return (m2 - m1) + 60 * ((nextDay ? 24 : 0) + h2 - h1); }
};

// Easy keeps the start minute below the end minute; medium and hard put it above, so the child
// has to borrow an hour; hard also ends on the next day. Draw order: end time, then start time.
Interval draw(RandomSource& rng, Level level) {
    Interval t{};
    switch (level) {
    case Level::Easy:
        t.h2 = drawInt(rng, 5, 22);
        t.m2 = drawInt(rng, 29, 58);
        t.h1 = drawInt(rng, 1, t.h2 - 2);
        t.m1 = drawInt(rng, 1, t.m2 - 2);
        break;
    case Level::Medium:
        t.h2 = drawInt(rng, 5, 22);
        t.m2 = drawInt(rng, 1, 30);
        t.h1 = drawInt(rng, 1, t.h2 - 2);
        t.m1 = drawInt(rng, t.m2 + 2, 56);
        break;
    case Level::Hard:
        t.h2 = drawInt(rng, 1, 11);
        t.m2 = drawInt(rng, 1, 30);
        t.h1 = drawInt(rng, 12, 22);
        t.m1 = drawInt(rng, t.m2 + 2, 56);
        t.nextDay = true;
        break;
    }
    return t;
}

}  // namespace

QString sjjg(const page::PageSettings& settings, RandomSource& random, int code) {
    if (code < static_cast<int>(Level::Easy) || code > static_cast<int>(Level::Hard)) return {};
    const auto level = static_cast<Level>(code);
    return page::questionPage(QString(), settings.questionCount, [&](int n) {
        const Interval t = draw(random, level);
        const QString text = numText(t.h1) + QStringLiteral("点") + numText(t.m1) +
                             (t.nextDay ? QStringLiteral("分 到 第二天") : QStringLiteral("分 到 ")) + numText(t.h2) +
                             QStringLiteral("点") + numText(t.m2) + QStringLiteral("分 的时间间隔 = ");
        return page::questionBlock(n, text,
                                   page::answerBox(settings, n, numText(t.minutes())) + QStringLiteral("分钟"));
    });
}

}  // namespace tf::topics
