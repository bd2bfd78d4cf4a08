// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/patterns/averages.h"

#include "page/page_context.h"
#include "page/page_format.h"
#include "platform/number_text.h"
#include "platform/random_source.h"

#include <QStringList>
#include <cstdint>
#include <numeric>

namespace tf::topics {

QString averageText(const std::vector<int>& numbers) {
    // Empty input gives an empty string, which also avoids a division by zero.
    if (numbers.empty()) return {};
    // Worked in hundredths with whole numbers, so no binary fraction can tip a half the
    // wrong way: round(100 * sum / n) = (200 * sum + n) / (2n) for a sum that is not negative.
    const std::int64_t sum = std::accumulate(numbers.begin(), numbers.end(), std::int64_t{0});
    const auto n = static_cast<std::int64_t>(numbers.size());
    // Half-up rounding is done on the absolute value and the sign is put back afterwards, so
    // halves go away from zero. For example, 10, 20, 31 have sum 61 and n 3: (12200 + 3) / 6 =
    // 2033, written 20.33.
    const std::int64_t magnitude = (200 * (sum < 0 ? -sum : sum) + n) / (2 * n);
    // A result that rounds to zero gets no minus sign.
    QString text = (sum < 0 && magnitude != 0 ? QStringLiteral("-") : QString()) + numText(magnitude / 100) + u'.' +
                   QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    // Chopping "00" together with the dot turns "31.00" into 31; the next line turns "25.50" into
    // 25.5.
    if (text.endsWith(QStringLiteral("00"))) text.chop(3);
    if (text.contains(u'.') && text.endsWith(u'0')) text.chop(1);
    return text;
}

QString QiuPingJunShu(page::PageContext& ctx) {
    const page::PageSettings& f = ctx.settings;
    const int code = ctx.tagNumber;
    if (code == 7727701) {
        // The lesson opens in the second view and the page stays empty.
        ctx.requests.navigate = page::Navigation{PageArea::Browser2, QStringLiteral("zimu/平均数.htm")};
        return {};
    }
    int count = 0;
    switch (code) {
    case 7727702: count = 3; break;
    case 7727703: count = 4; break;
    case 7727704: count = 5; break;
    default: return {};
    }
    return page::questionPage(QStringLiteral("四舍五入，保留2位小数！<br><br>"), f.questionCount, [&](int i) {
        std::vector<int> numbers;
        QStringList shown;
        for (int k = 0; k < count; ++k) {
            // Each number is drawn from 3 to 47 and kept both as a value for the answer and as
            // shown text.
            numbers.push_back(drawInt(ctx.random, 3, 47));
            shown << numText(numbers.back());
        }
        const QString question = shown.join(u',') + QStringLiteral("的平均数 = ");
        return page::questionBlock(i, question, page::answerBox(f, i, averageText(numbers)));
    });
}

}  // namespace tf::topics
