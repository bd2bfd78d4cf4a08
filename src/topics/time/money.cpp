// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/time/money.h"

#include "page/page_format.h"
#include "page/two_box_answer.h"
#include "platform/number_text.h"
#include "platform/random_source.h"

namespace tf::topics {
namespace {

using page::questionBlock;

enum class Page { YuanToJiao = 7899701, JiaoToYuan, Add, Change, Multiply, Divide };

// The change page always has ten questions: its notes (5, 10, 50, 100 元) are laid out by
// question number.
constexpr int kChangeQuestions = 10;

QString intro(Page p) {
    switch (p) {
    case Page::Add:
        return QStringLiteral(
            "钱数和钱数之间只有加减法运算，没有乘法运算。加法运算的应用题如：本子花了1元2角，铅笔花了1元3角，一共花了多"
            "钱？<br><br>");
    case Page::Change:
        return QStringLiteral(
            "钱数和钱数之间只有加减法运算，没有乘法运算。减法运算的应用题如：1个本子1元2角，给营业员5元钱，营业员应该找"
            "回多少钱？<br><br>");
    case Page::Multiply:
        return QStringLiteral("涉及到钱的乘法运算应用题如：每个本子卖1元2角，小明买了7个本子，一共花了多钱？<br><br>");
    case Page::Divide:
        return QStringLiteral(
            "涉及到钱的除法运算应用题如：小明买了7个本子，一共花了7元7角，问一个本子卖多钱？<br><br>");
    default: return {};
    }
}

// A sum of money kept in 角, so carrying and the tenths of a product need no floating point.
struct Money {
    int jiao = 0;
    int yuan() const { return jiao / 10; }
    int restJiao() const { return jiao % 10; }
    QString text() const { return numText(yuan()) + QStringLiteral("元") + numText(restJiao()) + QStringLiteral("角"); }
};

Money money(int yuan, int jiao) { return {yuan * 10 + jiao}; }
Money drawMoney(RandomSource& rng) {
    const int yuan = drawInt(rng, 1, 15);
    return money(yuan, drawInt(rng, 1, 9));
}

QString moneyBoxes(const page::PageSettings& settings, int i, const Money& m) {
    return page::twoBoxAnswer(settings, i, m.yuan(), QStringLiteral("元"), m.restJiao(), QStringLiteral("角"));
}

// The note paid with and how many whole 元 the price may have, by question number.
struct ChangeRow {
    int note;
    int priceYuanLimit;  // the price's 元 part is 0 .. limit - 1
};
ChangeRow changeRow(int i) {
    if (i <= 3) return {5, 5};
    if (i <= 6) return {10, 10};
    if (i <= 8) return {50, 50};
    return {100, 100};
}

QString question(const page::PageSettings& settings, RandomSource& rng, Page p, int i) {
    switch (p) {
    case Page::YuanToJiao: {
        const Money m = drawMoney(rng);
        return questionBlock(i, m.text() + QStringLiteral(" = "),
                             page::answerBox(settings, i, numText(m.jiao)) + QStringLiteral("角"));
    }
    case Page::JiaoToYuan: {
        const Money m = drawMoney(rng);
        return questionBlock(i, numText(m.jiao) + QStringLiteral("角 = "), moneyBoxes(settings, i, m));
    }
    case Page::Add: {
        const Money a = drawMoney(rng);
        const Money b = drawMoney(rng);
        return questionBlock(i, a.text() + QStringLiteral(" + ") + b.text() + QStringLiteral(" = "),
                             moneyBoxes(settings, i, {a.jiao + b.jiao}));
    }
    case Page::Change: {
        const ChangeRow row = changeRow(i);
        const int yuan = drawInt(rng, 0, row.priceYuanLimit - 1);
        const int jiao = drawInt(rng, 1, 9);
        // A price under one 元 is written without "0元".
        const QString price =
            (yuan != 0 ? numText(yuan) + QStringLiteral("元") : QString()) + numText(jiao) + QStringLiteral("角");
        return questionBlock(i, numText(row.note) + QStringLiteral("元 - ") + price + QStringLiteral(" = "),
                             moneyBoxes(settings, i, {row.note * 10 - money(yuan, jiao).jiao}));
    }
    case Page::Multiply: {
        const Money m = drawMoney(rng);
        const int n = drawInt(rng, 2, 13);
        return questionBlock(i, m.text() + QStringLiteral(" × ") + numText(n) + QStringLiteral(" = "),
                             moneyBoxes(settings, i, {m.jiao * n}));
    }
    case Page::Divide: {
        // A total on whole 元 such as 6元0角 is redrawn: every total shown has 角.
        for (;;) {
            const Money m = drawMoney(rng);
            const int n = drawInt(rng, 2, 13);
            const Money total{m.jiao * n};
            if (total.restJiao() == 0) continue;
            return questionBlock(i, total.text() + QStringLiteral(" ÷ ") + numText(n) + QStringLiteral(" = "),
                                 moneyBoxes(settings, i, m));
        }
    }
    }
    return {};
}

}  // namespace

QString RenMinBi(const page::PageSettings& settings, RandomSource& random, int code) {
    if (code < static_cast<int>(Page::YuanToJiao) || code > static_cast<int>(Page::Divide)) return {};
    const auto p = static_cast<Page>(code);
    const int count = p == Page::Change ? kChangeQuestions : settings.questionCount;
    return page::questionPage(intro(p), count, [&](int i) { return question(settings, random, p, i); });
}

}  // namespace tf::topics
