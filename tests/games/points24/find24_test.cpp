// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/points24/find24.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <string>

namespace tf::games {
namespace {

// The hands the game's rules are known by: how many solutions, the first one found, and texts
// that must (or must not) be among them.
TEST(Find24, KnownHands) {
    const struct {
        Hand hand;
        int count;
        const char* first;
        std::vector<const char*> contains;
        std::vector<const char*> lacks;
    } cases[] = {
        // 8/3 is not exact in binary: the value 23.99999999999999 lies inside the window.
        {{3, 3, 8, 8}, 1, "(8/(3-(8/3)))", {}, {}},
        {{1, 1, 1, 1}, 0, nullptr, {}, {}},
        {{1, 2, 3, 4}, 45, "(4*(3+(1+2)))", {}, {}},
        // Both zero entries (3-3) of the second pair make these: each is listed once. The
        // quotient by the zero pair is taken with 0.01 (2400) and is no solution.
        {{4, 6, 3, 3}, 44, "((3+(4*6))-3)", {"((4*6)+(3-3))", "((4*6)-(3-3))"}, {"((4*6)/(3-3))"}},
        {{10, 10, 4, 4}, 1, "(((10*10)-4)/4)", {}, {}},
    };
    for (const auto& c : cases) {
        const QStringList list = find24(c.hand);
        SCOPED_TRACE(::testing::Message() << c.hand[0] << ' ' << c.hand[1] << ' ' << c.hand[2] << ' ' << c.hand[3]);
        ASSERT_EQ(list.size(), c.count) << list.join(u' ').toStdString();
        if (c.first) {
            EXPECT_EQ(list.first(), QString::fromLatin1(c.first));
        }
        for (const char* s : c.contains) EXPECT_EQ(list.count(QString::fromLatin1(s)), 1) << s;
        for (const char* s : c.lacks) EXPECT_FALSE(list.contains(QString::fromLatin1(s))) << s;
        QStringList distinct = list;
        EXPECT_EQ(distinct.removeDuplicates(), 0);
    }
}

// The solver writes a candidate's text only once its value makes 24. This reference writes
// every text while computing, as the search is described, and must give the same list, entry
// for entry, for every hand of 1 .. 13 (ascending and descending slot order).
struct Item {
    double v;
    std::string t;
};
using Items = std::array<Item, 6>;

Items combineRef(double x, const std::string& xs, double y, const std::string& ys, bool zeroGuard) {
    const double dy = zeroGuard && y == 0 ? 0.01 : y;
    const double dx = zeroGuard && x == 0 ? 0.01 : x;
    return {{{x + y, "(" + xs + "+" + ys + ")"},
             {x - y, "(" + xs + "-" + ys + ")"},
             {y - x, "(" + ys + "-" + xs + ")"},
             {x * y, "(" + xs + "*" + ys + ")"},
             {x / dy, "(" + xs + "/" + ys + ")"},
             {y / dx, "(" + ys + "/" + xs + ")"}}};
}

QStringList referenceFind24(const Hand& h) {
    QStringList list;
    const auto keep = [&](const Item& e, double low) {
        if (!(e.v > low && e.v < 24.00001)) return;
        const QString t = QString::fromStdString(e.t);
        if (!list.contains(t)) list << t;
    };
    const auto n = [](int v) { return std::to_string(v); };
    const int orders[12][4] = {{0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 1, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}, {0, 3, 2, 1},
                               {1, 2, 3, 0}, {1, 2, 0, 3}, {1, 3, 0, 2}, {1, 3, 2, 0}, {2, 3, 1, 0}, {2, 3, 0, 1}};
    for (const auto& o : orders) {
        const int a = h[o[0]], b = h[o[1]], c = h[o[2]], d = h[o[3]];
        for (const Item& p : combineRef(a, n(a), b, n(b), false))
            for (const Item& t : combineRef(c, n(c), p.v, p.t, false))
                for (const Item& f : combineRef(d, n(d), t.v, t.t, false)) keep(f, 23.99999);
    }
    for (const Item& p : combineRef(h[0], n(h[0]), h[1], n(h[1]), false))
        for (const Item& q : combineRef(h[2], n(h[2]), h[3], n(h[3]), false))
            for (const Item& f : combineRef(p.v, p.t, q.v, q.t, true)) keep(f, 23.9999);
    return list;
}

TEST(Find24, MatchesTheSearchWrittenOutInFullForEveryHand) {
    int solvable = 0;
    for (int a = 1; a <= 13; ++a)
        for (int b = a; b <= 13; ++b)
            for (int c = b; c <= 13; ++c)
                for (int d = c; d <= 13; ++d)
                    for (const Hand& h : {Hand{a, b, c, d}, Hand{d, c, b, a}}) {
                        const QStringList got = find24(h);
                        ASSERT_EQ(got, referenceFind24(h)) << a << ' ' << b << ' ' << c << ' ' << d;
                        solvable += got.isEmpty() ? 0 : 1;
                    }
    EXPECT_GT(solvable, 0);
}

}  // namespace
}  // namespace tf::games
