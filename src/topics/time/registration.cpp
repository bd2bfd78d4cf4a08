// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "时间转换": conversions, the clock, time puzzles, intervals, durations and money.
#include "marking/marking_rules.h"
#include "topics/all_topics.h"
#include "topics/time/money.h"
#include "topics/time/durations.h"
#include "topics/time/time_intervals.h"
#include "topics/time/time_conversion.h"
#include "topics/time/time_puzzle_rule.h"
#include "topics/time/time_puzzles.h"
#include "topics/time/time_tree.h"

namespace tf::topics {
namespace {

bool isDurationCode(int number) { return numberStartsWith(number, u"72347"); }
bool isMoneyCode(int number) { return numberStartsWith(number, u"78997"); }

// Every "$" page starts from the interval page (empty for anything but 7797701 .. 7797703); the
// rows after it replace or extend it.
void intervalPage(PageContext& ctx) { ctx.pageHtml = sjjg(ctx.settings, ctx.random, ctx.tagNumber); }
void conversionDrill(PageContext& ctx) {
    ctx.pageHtml += timeConversionQuestions(ctx.settings, ctx.random, ctx.tagNumber);
}
// The clock panel lies over the page area; the page itself stays empty.
void clockLesson(PageContext& ctx) { ctx.requests.showClockPanel = true; }
void timePuzzles(PageContext& ctx) { ctx.pageHtml += timePuzzlePage(); }
void durationPage(PageContext& ctx) { ctx.pageHtml = ShiJianJiSuan(ctx.settings, ctx.random, ctx.tagNumber); }
void moneyPage(PageContext& ctx) { ctx.pageHtml = RenMinBi(ctx.settings, ctx.random, ctx.tagNumber); }

bool isTimePuzzleNode(const Selection& s) { return s.key == QStringLiteral("q78"); }
// "q75" and "q76" exactly: their children and longer keys ("q75975") are other families.
bool isMinutesToHours(const Selection& s) {
    return s.keyLength() == 3 && (s.keyStarts(QStringLiteral("q75")) || s.keyStarts(QStringLiteral("q76")));
}
bool isConversionNode(const Selection& s) { return s.keyStarts(QStringLiteral("q7")) && s.number < 7005; }
bool isIntervalDurationOrMoney(const Selection& s) {
    return s.keyStarts(QStringLiteral("q77977")) || s.keyStarts(QStringLiteral("q72347")) ||
           s.keyStarts(QStringLiteral("q78997"));
}

}  // namespace

Registration timeRegistration() {
    using namespace marking_order;
    return {
        "time",
        {{catalogue::Tab::Time, buildTimeTab}},
        {
            {u'$', anyNumber, intervalPage, "time.interval", kRunsFirst},
            {u'$', isTimeConversionCode, conversionDrill, "time.conversion"},
            {u'$', [](int n) { return n == 77; }, clockLesson, "time.clock"},
            {u'$', [](int n) { return n == 78; }, timePuzzles, "time.puzzles"},
            {u'$', isDurationCode, durationPage, "time.duration"},
            {u'$', isMoneyCode, moneyPage, "time.money"},
        },
        {
            {kBeforeTable, "time.puzzle-answers", isTimePuzzleNode, timePuzzleRule, MarkingFlow::RevealOnly},
            {kBeforeTable, "time.minutes-to-hours", isMinutesToHours, minutesToHoursRule, MarkingFlow::ScoreOnly},
            {kOperationDrill, "time.conversion", isConversionNode, perQuestionRule},
            {kGeneratedTopic, "time.generated", isIntervalDurationOrMoney, perQuestionRule},
        },
        {},
        {
            {u"q78997", u"元", u"角"},    // money: 人民币的计算
            {u"q72347", u"小时", u"分"},  // durations: 时间的计算
        },
    };
}

}  // namespace tf::topics
