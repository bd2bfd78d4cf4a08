// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/time/durations.h"

#include "page/page_format.h"
#include "page/two_box_answer.h"
#include "platform/number_text.h"
#include "platform/random_source.h"

namespace tf::topics {
namespace {

using page::questionBlock;

// The values are the node codes, and ShiJianJiSuan casts a code straight to this enum. The order
// of the names must therefore match the codes 7234701 … 7234705.
enum class Operation { Add = 7234701, Subtract, Multiply, Divide, Ratio };

QString intro(Operation op) {
    switch (op) {
    case Operation::Add:
        return QStringLiteral(
            "时间和时间之间只有加减法运算，没有乘法运算。加法运算的应用题如：小明周末上午做了1小时27分钟作业，下午做了1"
            "小时48分钟作业，问小明周末做了多长时间作业？<br><br>");
    case Operation::Subtract:
        return QStringLiteral(
            "时间和时间之间只有加减法运算，没有乘法运算。减法运算的应用题如：小明做了3小时27分钟作业，语文做了1小时48分"
            "钟，问数学做了多长时间？<br><br>");
    case Operation::Multiply:
        return QStringLiteral(
            "乘法运算的应用题如：机床加工一个零件需要1小时27分钟，问加工5个这样的零件需要多长时间？<br><br>");
    case Operation::Divide:
        return QStringLiteral(
            "除法运算的应用题如：机床今天运转了9小时12分，一共加工了三个零件，问平均每个零件花费多长时间？<br><br>");
    case Operation::Ratio:
        return QStringLiteral(
            "除法运算的应用题还有如：机床A加工一个零件需要3小时30分钟，机床B加工一个零件需要1小时10分钟，问机床B的工作"
            "效率是机床A的几倍？<br><br>");
    }
    // Reached only for a value outside the enum.
    return {};
}

struct Duration {
    int hours = 0;
    int minutes = 0;
    // For example, 3 hours and 15 minutes reads "3小时15分".
    QString text() const { return numText(hours) + QStringLiteral("小时") + numText(minutes) + QStringLiteral("分"); }
};

// n times h 小时 m 分, the minutes carried into hours.
Duration times(int n, int h, int m) { return {n * h + n * m / 60, n * m % 60}; }

QString durationBoxes(const page::PageSettings& settings, int n, const Duration& d) {
    return page::twoBoxAnswer(settings, n, d.hours, QStringLiteral("小时"), d.minutes, QStringLiteral("分"));
}

QString question(const page::PageSettings& settings, RandomSource& rng, Operation op, int i) {
    switch (op) {
    case Operation::Add:
    case Operation::Subtract: {
        // Each part is at least 1, so every operand has hours and minutes.
        const Duration a{drawInt(rng, 1, 15), drawInt(rng, 1, 59)};
        const Duration b{drawInt(rng, 1, 15), drawInt(rng, 1, 59)};
        // The two minute parts add to at most 118, so one carry is enough. For example, 1:27 +
        // 1:48 = 2:75, which carries to 3:15.
        Duration sum{a.hours + b.hours, a.minutes + b.minutes};
        if (sum.minutes > 59) {
            sum.hours += 1;
            sum.minutes -= 60;
        }
        // The difference question is the sum turned round, so it always needs no negative time
        // and, whenever the sum carried, a borrow.
        if (op == Operation::Add)
            return questionBlock(i, a.text() + QStringLiteral(" + ") + b.text() + QStringLiteral(" = "),
                                 durationBoxes(settings, i, sum));
        // The difference is sum − b = a. Since a has at least 1 hour and 1 minute, the answer is
        // never zero or negative.
        return questionBlock(i, sum.text() + QStringLiteral(" - ") + b.text() + QStringLiteral(" = "),
                             durationBoxes(settings, i, a));
    }
    case Operation::Multiply: {
        const Duration d{drawInt(rng, 1, 15), drawInt(rng, 1, 59)};
        // times carries whole hours out of the minutes. For example, 1:27 × 5 gives hours 5 + 135
        // / 60 = 7 and minutes 135 % 60 = 15, so 7小时15分.
        const int n = drawInt(rng, 1, 15);
        return questionBlock(i, d.text() + QStringLiteral(" × ") + numText(n) + QStringLiteral(" = "),
                             durationBoxes(settings, i, times(n, d.hours, d.minutes)));
    }
    case Operation::Divide: {
        // A total on whole hours would let the child skip the minutes: draw again until the
        // total has minutes.
        for (;;) {
            const Duration d{drawInt(rng, 1, 15), drawInt(rng, 1, 59)};
            // n starts at 2, so the quotient always differs from the total.
            const int n = drawInt(rng, 2, 16);
            const Duration total = times(n, d.hours, d.minutes);
            // A zero-minute total happens whenever n × minutes is a multiple of 60, e.g. 30
            // minutes × 2.
            if (total.minutes == 0) continue;
            return questionBlock(i, total.text() + QStringLiteral(" ÷ ") + numText(n) + QStringLiteral(" = "),
                                 durationBoxes(settings, i, d));
        }
    }
    case Operation::Ratio: {
        for (;;) {
            // Hours go only up to 9 here, which keeps both durations in the question smaller.
            const Duration d{drawInt(rng, 1, 9), drawInt(rng, 1, 59)};
            const int n = drawInt(rng, 2, 16);
            const Duration total = times(n, d.hours, d.minutes);
            if (total.minutes == 0) continue;
            // The total is built as n times d, so total ÷ d is exactly the whole number n, entered
            // in a single box.
            return questionBlock(i, total.text() + QStringLiteral(" ÷ ") + d.text() + QStringLiteral(" = "),
                                 page::answerBox(settings, i, numText(n)) + QStringLiteral("倍"));
        }
    }
    }
    return {};
}

}  // namespace

QString ShiJianJiSuan(const page::PageSettings& settings, RandomSource& random, int code) {
    // Any code outside 7234701 … 7234705 gives an empty page.
    if (code < static_cast<int>(Operation::Add) || code > static_cast<int>(Operation::Ratio)) return {};
    const auto op = static_cast<Operation>(code);
    // The lambda builds question i. Every question draws from the same random source, so the draws
    // follow the order in which questions are built.
    return page::questionPage(intro(op), settings.questionCount,
                              [&](int i) { return question(settings, random, op, i); });
}

}  // namespace tf::topics
