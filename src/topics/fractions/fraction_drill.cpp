// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/fractions/fraction_drill.h"

#include "page/builtin_texts.h"
#include "page/number_helpers.h"
#include "page/page_context.h"
#include "page/page_format.h"
#include "platform/number_text.h"
#include "platform/random_source.h"

#include <algorithm>

namespace tf::topics {
namespace {

constexpr int kFirstCode = 5002;
constexpr int kLastCode = 5025;

// The codes come in groups of three levels: 5002 .. 5004 is addition with numerator 1 at
// 简单, 中等, 较难, and so on in the order of this table.
struct Group {
    FractionOp op;
    bool unitNumerators;
};
constexpr Group kGroups[] = {
    {FractionOp::Add, true},       {FractionOp::Subtract, true},       {FractionOp::Add, false},
    {FractionOp::Subtract, false}, {FractionOp::Multiply, true},       {FractionOp::Divide, true},
    {FractionOp::Multiply, false}, {FractionOp::Divide, false},
};

struct Range {
    int lowest, highest;
};
constexpr Range kLevels[] = {{2, 9}, {9, 26}, {25, 104}};  // 简单, 中等, 较难

QString signOf(FractionOp op) {
    switch (op) {
    case FractionOp::Add: return QStringLiteral("+");
    case FractionOp::Subtract: return QStringLiteral("-");
    case FractionOp::Multiply: return QStringLiteral("×");
    case FractionOp::Divide: return QStringLiteral("÷");
    }
    return {};
}

// A denominator of the level, and with any numerator its numerator from 2 to q - 1 (2 when q is
// 2, which the caller then rejects as a fraction equal to 1).
void drawFraction(RandomSource& random, const FractionDrillKind& kind, int& p, int& q) {
    q = drawInt(random, kind.lowest, kind.highest);
    p = kind.unitNumerators ? 1 : drawInt(random, 2, std::max(2, q - 1));
}

bool acceptable(const FractionDrillKind& kind, int p1, int q1, int p2, int q2) {
    if (p1 == q1 || p2 == q2) return false;  // no fraction equal to 1
    if (kind.op == FractionOp::Subtract && p1 * q2 - p2 * q1 <= 0) return false;
    // 1/q ÷ 1/q would be 1/1 every time.
    if (kind.op == FractionOp::Divide && kind.unitNumerators && q1 == q2) return false;
    return true;
}

}  // namespace

bool isFractionDrillCode(int number) { return number >= kFirstCode && number <= kLastCode; }

FractionDrillKind fractionDrillKind(int number) {
    const int i = number - kFirstCode;
    const Group& g = kGroups[i / 3];
    const Range& r = kLevels[i % 3];
    return {g.op, g.unitNumerators, r.lowest, r.highest};
}

FractionQuestion solveFractions(FractionOp op, int p1, int q1, int p2, int q2) {
    int num = 0;
    int den = 1;
    switch (op) {
    case FractionOp::Add:
        num = p1 * q2 + p2 * q1;
        den = q1 * q2;
        break;
    case FractionOp::Subtract:
        num = p1 * q2 - p2 * q1;
        den = q1 * q2;
        break;
    case FractionOp::Multiply:
        num = p1 * p2;
        den = q1 * q2;
        break;
    case FractionOp::Divide:
        num = p1 * q2;
        den = q1 * p2;
        break;
    }
    const int g = page::QiuGongYueShu(num, den);
    return {p1, q1, p2, q2, num / g, den / g};
}

QString fractionTable(const QString& templateText, int n, FractionOp op, const FractionQuestion& q) {
    // Plain replacement, in this order: the names are filled before the numbers so that no
    // number can be mistaken for part of a placeholder.
    QString t = templateText;
    t.replace(QStringLiteral("运算符"), signOf(op));
    t.replace(QStringLiteral("第几题："), page::questionPrefix(n));
    t.replace(QStringLiteral("fenshupl"), QStringLiteral("fenshupl") + numText(n));
    t.replace(QStringLiteral("answerup"), QStringLiteral("answerup") + numText(n));
    t.replace(QStringLiteral("answerdown"), QStringLiteral("answerdown") + numText(n));
    t.replace(QStringLiteral("a1"), numText(q.p1));
    t.replace(QStringLiteral("a3"), numText(q.p2));
    t.replace(QStringLiteral("a2"), numText(q.q1));
    t.replace(QStringLiteral("a4"), numText(q.q2));
    t.replace(QStringLiteral("答案up"), numText(q.P));
    t.replace(QStringLiteral("答案down"), numText(q.Q));
    return t;
}

// Repeats of a question on one page are allowed, so every level can fill 50 questions.
void fractionDrill(PageContext& ctx) {
    const FractionDrillKind kind = fractionDrillKind(ctx.tagNumber);
    const QString templateText = builtinText(19);
    ctx.pageHtml += page::questionPage(QString(), ctx.questionCount(), [&](int n) {
        int p1 = 1, q1 = 1, p2 = 1, q2 = 1;
        do {
            drawFraction(ctx.random, kind, p1, q1);
            drawFraction(ctx.random, kind, p2, q2);
        } while (!acceptable(kind, p1, q1, p2, q2));
        return fractionTable(templateText, n, kind.op, solveFractions(kind.op, p1, q1, p2, q2)) +
               QStringLiteral("<br><br>");
    });
}

}  // namespace tf::topics
