// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/divisors/interest.h"

#include "page/page_format.h"
#include "platform/number_text.h"

namespace tf::topics {
namespace {

// Describes one fixed-term page: its code, term length, yearly rate in basis points, the month
// schedule of its questions, and its intro.
struct TermPage {
    int code;
    int termMonths;
    int rateBasisPoints;
    int monthsPerQuestion;  // question i asks for monthsPerQuestion * i + extraMonths months
    int extraMonths;
    const char16_t* intro;
};

// Example: for 7537504, question 3 asks about 2 × 3 + 6 = 12 months, which is exactly one whole
// term.
constexpr TermPage kTermPages[] = {
    {7537502, 3, 225, 1, 0,
     u"三个月整存利率是百分之二点二五，壹万元按三个月整存，存如下月数的利息是多少？（超过3个月的部分，按活期计算利息，一月计30天）<br><br>"},
    {7537503, 6, 250, 1, 3,
     u"六个月整存利率是百分之二点五，壹万元按六个月整存，存如下月数的利息是多少？（超过6个月的部分，按活期计算利息，一月计30天）<br><br>"},
    {7537504, 12, 275, 2, 6,
     u"一年整存利率是百分之二点七五，壹万元按一年整存，存如下月数的利息是多少？（超过整年的部分，按活期计算利息，一月计30天）<br><br>"},
    {7537505, 24, 355, 6, 0,
     u"两年整存利率是百分之三点五五，壹万元按两年整存，存如下月数的利息是多少？（超过整两年的部分，按活期计算利息，一月计30天）<br><br>"},
    {7537506, 36, 415, 18, 0,
     u"三年整存利率是百分之四点一五，壹万元按三年整存，存如下月数的利息是多少？（超过整三年的部分，按活期计算利息，一月计30天）<br><br>"},
    {7537507, 60, 455, 30, 0,
     u"五年整存利率是百分之四点五五，壹万元按五年整存，存如下月数的利息是多少？（超过整五年的部分，按活期计算利息，一月计30天）<br><br>"},
};

const QString kDemandIntro = QStringLiteral(
    "活期存款年利率是百分之零点三六，壹万元存如下天数的利息是多少？（银行按360天计一年）<br><br>");

constexpr int kRateTable = 7537508;
constexpr int kDemand = 7537501;
// Question i asks about 15 × i days. At 10 fen a day, question 2 is 30 days, which is 300 fen,
// shown as "3".
constexpr int kDaysPerQuestion = 15;
// Months beyond the last whole term are counted as 30 days each at the demand rate.
constexpr int kDaysPerMonth = 30;

// Searches the table in order and returns nullptr for a code it does not hold.
const TermPage* termPage(int code) {
    for (const TermPage& p : kTermPages)
        if (p.code == code) return &p;
    return nullptr;
}

// The expected answer in the box is the fen amount written by yuanText; the " 元" stands after the
// box.
QString interestBlock(const page::PageContext& ctx, int i, const QString& question, std::int64_t fen) {
    return page::questionBlock(i, question, page::answerBox(ctx.settings, i, yuanText(fen)) + QStringLiteral(" 元"));
}

}  // namespace

// 10000 元 at 0.36% a year over a 360-day year earn 0.1 元, that is 10 fen, a day.
std::int64_t demandInterestFen(int days) { return static_cast<std::int64_t>(days) * 10; }

std::int64_t termInterestFen(int termMonths, int rateBasisPoints, int months) {
    // One whole term earns 10000 元 × rate × (term / 12 years); in fen that is
    // 1000000 × bp / 10000 × term / 12 = 100 × bp × term / 12. Every term is a multiple of 3
    // months, so bp × term × 25 / 3 is whole.
    const std::int64_t terms = months / termMonths;
    // The multiplication comes before the division by 3 so nothing is truncated. For a 3-month
    // term at 225, 225 × 3 × 25 / 3 = 5625 fen, that is 56.25 元.
    const std::int64_t perTerm = static_cast<std::int64_t>(rateBasisPoints) * termMonths * 25 / 3;
    // Example: 5 months on the 3-month term is one term (5625) plus 2 × 30 = 60 demand days (600),
    // giving 6225 fen, or "62.25". A stay shorter than one term earns only demand interest.
    return terms * perTerm + demandInterestFen((months % termMonths) * kDaysPerMonth);
}

// The sign is split off first so that the division by 100 and the remainder both work on the
// magnitude.
QString yuanText(std::int64_t fen) {
    const bool negative = fen < 0;
    const std::int64_t magnitude = negative ? -fen : fen;
    QString text = (negative ? QStringLiteral("-") : QString()) + numText(magnitude / 100);
    const std::int64_t cents = magnitude % 100;
    if (cents == 0) return text;
    // The cents are padded to two digits, then at most one trailing zero is dropped: 150 becomes
    // "1.50" and then "1.5". Two zeros cannot occur, because cents 0 has already returned.
    text += u'.' + QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0'));
    if (text.endsWith(u'0')) text.chop(1);
    return text;
}

// 7537501 builds the demand page. Codes 7537502..7537507 come from the table, and any other code
// gives an empty page.
QString QiuLiXi(page::PageContext& ctx) {
    const int code = ctx.tagNumber;
    if (code == kRateTable) {
        ctx.requests.navigate = page::Navigation{PageArea::Browser2, QStringLiteral("zimu/最新银行利率表.htm")};
        return page::submitBlock();
    }
    if (code == kDemand) {
        return page::questionPage(kDemandIntro, ctx.questionCount(), [&](int i) {
            const int days = kDaysPerQuestion * i;
            return interestBlock(ctx, i, numText(days) + QStringLiteral("天的利息 = "), demandInterestFen(days));
        });
    }
    const TermPage* p = termPage(code);
    if (!p) return {};
    return page::questionPage(QString::fromUtf16(p->intro), ctx.questionCount(), [&](int i) {
        // Example for 7537507: i = 1 is 30 months, all at demand, so 900 days give 9000 fen, "90".
        // i = 2 is 60 months, one whole term of 455 × 60 × 25 / 3 = 227500 fen, "2275".
        const int months = p->monthsPerQuestion * i + p->extraMonths;
        return interestBlock(ctx, i, numText(months) + QStringLiteral("月的利息 = "),
                             termInterestFen(p->termMonths, p->rateBasisPoints, months));
    });
}

}  // namespace tf::topics
