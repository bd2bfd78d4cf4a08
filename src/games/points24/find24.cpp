// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/points24/find24.h"

namespace tf::games {
namespace {

// Two operands make six entries, always in this order: x+y, x−y, y−x, x×y, x÷y, y÷x.
constexpr int kEntries = 6;
using Table = std::array<double, kEntries>;

// The chain shape ends inside (23.99999, 24.00001), the pair shape inside (23.9999, 24.00001):
// the pair shape's lower bound has one digit fewer.
constexpr double kChainLow = 23.99999;
constexpr double kPairLow = 23.9999;
constexpr double kHigh = 24.00001;

// The text of entry k made from the operand texts x and y.
QString entryText(const QString& x, const QString& y, int k) {
    static const char16_t kOps[kEntries] = {u'+', u'-', u'-', u'*', u'/', u'/'};
    const bool swapped = k == 2 || k == 5;
    const QString& left = swapped ? y : x;
    const QString& right = swapped ? x : y;
    return u'(' + left + kOps[k] + right + u')';
}

void combine(double x, double y, Table& out) {
    out[0] = x + y;
    out[1] = x - y;
    out[2] = y - x;
    out[3] = x * y;
    out[4] = x / y;  // a zero divisor gives an infinite (or undefined) value, which never makes 24
    out[5] = y / x;
}

class Solver {
public:
    explicit Solver(const Hand& hand) : hand_(hand) {}

    QStringList run() {
        // The twelve orderings give every first pair with both orders of the other two cards.
        static constexpr std::array<Hand, 12> kOrders{{{0, 1, 2, 3},
                                                       {0, 1, 3, 2},
                                                       {0, 2, 1, 3},
                                                       {0, 2, 3, 1},
                                                       {0, 3, 1, 2},
                                                       {0, 3, 2, 1},
                                                       {1, 2, 3, 0},
                                                       {1, 2, 0, 3},
                                                       {1, 3, 0, 2},
                                                       {1, 3, 2, 0},
                                                       {2, 3, 1, 0},
                                                       {2, 3, 0, 1}}};
        for (const Hand& o : kOrders) ppp(hand_[o[0]], hand_[o[1]], hand_[o[2]], hand_[o[3]]);
        qqq(hand_[0], hand_[1], hand_[2], hand_[3]);
        return list_;
    }

private:
    // `ff` / `ff1`: two card values.
    static void ff(int x, int y, Table& out) { combine(x, y, out); }
    // `fff` / `ffff`: a card value with a table value; the card stands on the left of entries
    // 0, 1, 3 and 4.
    static void fff(int x, double y, Table& out) { combine(x, y, out); }
    // `ff2`: a first-pair value with a second-pair value. A zero divisor is taken as 0.01 for
    // that quotient only, so the pair (3-3) still yields its sums and differences.
    static void ff2(double x, double y, Table& out) {
        combine(x, y, out);
        out[4] = x / (y == 0 ? 0.01 : y);
        out[5] = y / (x == 0 ? 0.01 : x);
    }

    // `ppp`: ((a∘b)∘c)∘d. The texts are only written for a value that makes 24: the search
    // tries 2,808 candidates per hand and keeps a handful.
    void ppp(int a, int b, int c, int d) {
        ff(a, b, firstPairTable_);
        for (int i = 0; i < kEntries; ++i) {
            fff(c, firstPairTable_[i], threeCardTable_);
            for (int j = 0; j < kEntries; ++j) {
                fff(d, threeCardTable_[j], fourCardTable_);
                for (int k = 0; k < kEntries; ++k) {
                    const double v = fourCardTable_[k];
                    if (v > kChainLow && v < kHigh) {
                        const QString pair = entryText(QString::number(a), QString::number(b), i);
                        const QString three = entryText(QString::number(c), pair, j);
                        keep(entryText(QString::number(d), three, k));
                    }
                }
            }
        }
    }

    // `qqq`: (a∘b)∘(c∘d).
    void qqq(int a, int b, int c, int d) {
        ff(a, b, firstPairTable_);
        ff(c, d, secondPairTable_);
        for (int i = 0; i < kEntries; ++i) {
            for (int j = 0; j < kEntries; ++j) {
                ff2(firstPairTable_[i], secondPairTable_[j], pairOfPairsTable_);
                for (int k = 0; k < kEntries; ++k) {
                    const double v = pairOfPairsTable_[k];
                    if (v > kPairLow && v < kHigh) {
                        const QString first = entryText(QString::number(a), QString::number(b), i);
                        const QString second = entryText(QString::number(c), QString::number(d), j);
                        keep(entryText(first, second, k));
                    }
                }
            }
        }
    }

    // Equal texts are listed once, at the place of their first discovery.
    void keep(const QString& text) {
        if (!list_.contains(text)) list_.append(text);
    }

    Hand hand_;
    Table firstPairTable_{}, secondPairTable_{}, pairOfPairsTable_{}, threeCardTable_{}, fourCardTable_{};
    QStringList list_;
};

}  // namespace

QStringList find24(const Hand& hand) { return Solver(hand).run(); }

}  // namespace tf::games
