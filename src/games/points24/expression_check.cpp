// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/points24/expression_check.h"

#include "games/typed_text.h"
#include "platform/expression_evaluator.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tf::games {
namespace {

// The card values the text writes, in order. None when a number cannot be a card (a decimal,
// more than two digits) or a sign stands before a number on its own: the game has no negative
// cards. The value itself is left to the shared exact reader of expressions.
std::optional<std::vector<int>> cardsWritten(const QString& text) {
    std::vector<int> cards;
    QChar previous;  // the last character that is not a blank
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if ((c == u'+' || c == u'-') && (previous.isNull() || QStringView(u"(+-*/").contains(previous))) return std::nullopt;
        if (c == u'.') return std::nullopt;
        if (c >= u'0' && c <= u'9') {
            int value = 0;
            int digits = 0;
            for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i, ++digits)
                value = value * 10 + (text[i].unicode() - u'0');
            if (digits > 2) return std::nullopt;
            cards.push_back(value);
            previous = u'0';
            continue;
        }
        previous = c;
        ++i;
    }
    return cards;
}

}  // namespace

QString normalisedExpression(const QString& typed) {
    QString out;
    for (QChar c : withoutInputMethodForms(typed)) {
        switch (c.unicode()) {
        case u'×':
        case u'·':
        case u'x':
        case u'X': out += u'*'; break;
        case u'÷': out += u'/'; break;
        case u'—':  // an input method's dash
        case u'–':
        case u'−': out += u'-'; break;
        case u'[':
        case u'{':
        case u'【': out += u'('; break;
        case u']':
        case u'}':
        case u'】': out += u')'; break;
        default: out += c;
        }
    }
    return out;
}

bool makes24(const QString& typed, const Hand& hand) {
    QString text = normalisedExpression(typed);
    // "(3+3)*4=24" says the same as "(3+3)*4".
    if (text.endsWith(QStringLiteral("=24"))) text.chop(3);
    std::optional<std::vector<int>> written = cardsWritten(text);
    if (!written || written->size() != hand.size()) return false;
    const auto value = exactExpressionValue(text);
    if (!value || !(*value == Rational(24))) return false;
    std::vector<int> used = *written;
    std::vector<int> cards(hand.begin(), hand.end());
    std::sort(used.begin(), used.end());
    std::sort(cards.begin(), cards.end());
    return used == cards;
}

}  // namespace tf::games
