// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/fractions/fraction_drill.h"

#include "page/builtin_texts.h"
#include "page/number_helpers.h"
#include "page/page_context.h"
#include "page/page_format.h"
#include "platform/number_text.h"
#include "platform/random_source.h"

#include <algorithm>
#include <iterator>
#include <vector>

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
    {FractionOp::Add, true},       {FractionOp::Subtract, true}, {FractionOp::Add, false},
    {FractionOp::Subtract, false}, {FractionOp::Multiply, true}, {FractionOp::Divide, true},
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

namespace {

// The template cut once into its text and its placeholders. Filling it is then one pass of
// appends per question; replacing each placeholder throughout the text, one after another, came
// to a millisecond for a page of 50. The placeholders neither overlap nor appear in what is put
// in their place, so the result is the same as replacing them in turn.
class FractionTemplate {
public:
    explicit FractionTemplate(const QString& text) {
        static const struct {
            const char16_t* name;
            Slot slot;
        } kNames[] = {
            {u"运算符", Slot::Sign},
            {u"第几题：", Slot::Prefix},
            {u"fenshupl", Slot::Cell},
            {u"answerup", Slot::UpBox},
            {u"answerdown", Slot::DownBox},
            {u"a1", Slot::P1},
            {u"a3", Slot::P2},
            {u"a2", Slot::Q1},
            {u"a4", Slot::Q2},
            {u"答案up", Slot::Up},
            {u"答案down", Slot::Down},
        };
        qsizetype from = 0;
        for (;;) {
            qsizetype best = -1;
            int which = -1;
            for (int i = 0; i < int(std::size(kNames)); ++i) {
                const qsizetype at = text.indexOf(QStringView(kNames[i].name), from);
                if (at >= 0 && (best < 0 || at < best)) best = at, which = i;
            }
            if (best < 0) break;
            pieces_.push_back({text.mid(from, best - from), kNames[which].slot});
            from = best + QStringView(kNames[which].name).size();
        }
        pieces_.push_back({text.mid(from), Slot::None});
    }

    void fill(QString& out, int n, FractionOp op, const FractionQuestion& q) const {
        const QString number = numText(n);
        for (const Piece& piece : pieces_) {
            out += piece.text;
            switch (piece.slot) {
            case Slot::None: break;
            case Slot::Sign: out += signOf(op); break;
            case Slot::Prefix: out += page::questionPrefix(n); break;
            case Slot::Cell: out += QStringLiteral("fenshupl") + number; break;
            case Slot::UpBox: out += QStringLiteral("answerup") + number; break;
            case Slot::DownBox: out += QStringLiteral("answerdown") + number; break;
            case Slot::P1: out += numText(q.p1); break;
            case Slot::P2: out += numText(q.p2); break;
            case Slot::Q1: out += numText(q.q1); break;
            case Slot::Q2: out += numText(q.q2); break;
            case Slot::Up: out += numText(q.P); break;
            case Slot::Down: out += numText(q.Q); break;
            }
        }
    }

private:
    enum class Slot { None, Sign, Prefix, Cell, UpBox, DownBox, P1, P2, Q1, Q2, Up, Down };
    struct Piece {
        QString text;
        Slot slot;
    };
    std::vector<Piece> pieces_;
};

const FractionTemplate& text19() {
    static const FractionTemplate cut(builtinText(19));
    return cut;
}

}  // namespace

QString fractionTable(int n, FractionOp op, const FractionQuestion& q) {
    QString out;
    text19().fill(out, n, op, q);
    return out;
}

// Repeats of a question on one page are allowed, so every level can fill 50 questions.
void fractionDrill(PageContext& ctx) {
    const FractionDrillKind kind = fractionDrillKind(ctx.tagNumber);
    ctx.pageHtml += page::questionPage(QString(), ctx.questionCount(), [&](int n) {
        int p1 = 1, q1 = 1, p2 = 1, q2 = 1;
        do {
            drawFraction(ctx.random, kind, p1, q1);
            drawFraction(ctx.random, kind, p2, q2);
        } while (!acceptable(kind, p1, q1, p2, q2));
        return fractionTable(n, kind.op, solveFractions(kind.op, p1, q1, p2, q2)) + QStringLiteral("<br><br>");
    });
}

}  // namespace tf::topics
