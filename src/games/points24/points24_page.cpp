// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/points24/points24_page.h"

#include "games/points24/find24.h"
#include "page/page_format.h"
#include "platform/random_source.h"

#include <vector>

namespace tf::games {
namespace {

// Card values are drawn with both ends given to drawInt, so 1 and 10 can both come up, matching
// the 1 .. 10 ranges of the hand loops below.
constexpr int kLowestCard = 1;
constexpr int kHighestCard = 10;
// Four cards out of 1 .. 10 have a solution four times in five: a hundred unsolvable hands in a
// row do not happen with a working random source.
constexpr int kMostDeals = 100;

// Every hand of 1 .. 10 (in ascending order) that has a solution, found once.
const std::vector<Hand>& solvableHands() {
    // A function-local static, so the solver runs over all 715 non-decreasing hands (four picks
    // with repeats out of ten) happen on the first fallback only and are then reused.
    static const std::vector<Hand> hands = [] {
        std::vector<Hand> out;
        for (int a = kLowestCard; a <= kHighestCard; ++a)
            for (int b = a; b <= kHighestCard; ++b)
                for (int c = b; c <= kHighestCard; ++c)
                    for (int d = c; d <= kHighestCard; ++d)
                        if (!find24({a, b, c, d}).isEmpty()) out.push_back({a, b, c, d});
        return out;
    }();
    return hands;
}

}  // namespace

page::CardHand dealSolvableHand(RandomSource& random) {
    page::CardHand hand;
    for (int deal = 0; deal < kMostDeals; ++deal) {
        // Each try redraws all four values and the suit, and the solutions are stored with the
        // hand so the page and the marking work from one list.
        for (int& v : hand.values) v = drawInt(random, kLowestCard, kHighestCard);
        hand.suit = drawInt(random, 1, 4);
        hand.solutions = find24(hand.values);
        if (!hand.solutions.isEmpty()) return hand;
    }
    // The fallback keeps the suit of the last try and picks a solvable hand by a uniform index in
    // 0 .. size - 1, so its values come out in ascending order.
    const std::vector<Hand>& hands = solvableHands();
    hand.values = hands[static_cast<std::size_t>(drawInt(random, 0, static_cast<int>(hands.size()) - 1))];
    hand.solutions = find24(hand.values);
    return hand;
}

// Suit 1 .. 4 becomes letter a .. d: value 7 with suit 3 gives "24/7c.gif".
QString cardPicture(int value, int suit) {
    return QStringLiteral("24/") + QString::number(value) + QChar(u'a' + (suit - 1)) + QStringLiteral(".gif");
}

void twentyFourPage(page::PageContext& ctx) {
    page::CardHand hand = dealSolvableHand(ctx.random);
    // Slots 0 and 1 make the first row of the grid, slots 2 and 3 the second.
    const auto img = [&](int slot) { return QStringLiteral("<img src=") + cardPicture(hand.values[slot], hand.suit) + u'>'; };
    QString html = img(0) + img(1) + QStringLiteral("<br>") + img(2) + img(3) + QStringLiteral("<br><br>") +
                   QStringLiteral("一共有") + QString::number(hand.solutions.size()) + QStringLiteral("种答案！<br>");
    const page::PageSettings& s = ctx.settings;
    // One box per solution, named answer1 .. answerN, each carrying its solution text in the tag
    // attribute.
    for (qsizetype i = 1; i <= hand.solutions.size(); ++i)
        html += QString::number(i) + QStringLiteral("：<input class=text  style='height:") + s.inputHeight +
                QStringLiteral(";font-size:") + s.inputFontSize + QStringLiteral("pt'  name=answer") +
                QString::number(i) + QStringLiteral(" type=text size=27 tag=") + hand.solutions[i - 1] +
                QStringLiteral("><br>");
    ctx.pageHtml += html + page::submitBlock();
    // The hand is moved only after its last use in building the html.
    ctx.requests.cardHand = std::move(hand);
}

}  // namespace tf::games
