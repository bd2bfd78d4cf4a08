// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/four_ops/bracket_expressions.h"

#include "page/page_format.h"
#include "platform/expression_evaluator.h"
#include "platform/number_text.h"
#include "platform/random_source.h"

namespace tf::topics {
namespace {

enum class Kind { Multiply, WholeQuotient, RoundedQuotient };

struct Level {
    Kind kind;
    int lo, hi;  // each of a, b, c, d is drawn from lo .. hi
};

// The hard levels widen the medium range to every two-digit number from 20: bigger products and
// quotients, still worked on paper by a child.
std::optional<Level> levelOf(int code) {
    switch (code) {
    case 9002: return Level{Kind::Multiply, 2, 21};
    case 9003: return Level{Kind::Multiply, 20, 69};
    case 9004: return Level{Kind::Multiply, 20, 99};
    case 9005: return Level{Kind::WholeQuotient, 2, 21};
    case 9006: return Level{Kind::WholeQuotient, 20, 69};
    case 9007: return Level{Kind::WholeQuotient, 20, 99};
    case 9008: return Level{Kind::RoundedQuotient, 2, 21};
    case 9009: return Level{Kind::RoundedQuotient, 20, 69};
    case 9001: return Level{Kind::RoundedQuotient, 20, 99};
    default: return std::nullopt;
    }
}

// Every page has ten questions, two of each shape, whatever the question-count setting.
constexpr int kQuestions = 10;

struct Numbers {
    int a, b, c, d;
};

// The expression of question n in its "*" "/" form, or none when the draw does not suit the
// shape (a negative part, a zero divisor), so the four numbers are drawn again.
std::optional<QString> expression(Kind kind, int n, const Numbers& v) {
    const auto [a, b, c, d] = v;
    const QString A = numText(a), B = numText(b), C = numText(c), D = numText(d);
    const int shape = (n - 1) / 2;
    if (kind == Kind::Multiply) {
        switch (shape) {
        case 0:
            if (a * b < c * d) return std::nullopt;
            return A + u'*' + B + u'-' + C + u'*' + D;
        case 1: return A + u'*' + B + u'+' + C + u'*' + D;
        case 2:
            if (!(b < a && d < c)) return std::nullopt;
            return u'(' + A + u'-' + B + QStringLiteral(")*(") + C + u'-' + D + u')';
        case 3:
            if (d > c) return std::nullopt;
            return u'(' + A + u'+' + B + QStringLiteral(")*(") + C + u'-' + D + u')';
        default: return u'(' + A + u'+' + B + QStringLiteral(")*(") + C + u'+' + D + u')';
        }
    }
    switch (shape) {
    case 0:
        if (!(b < a && d < c)) return std::nullopt;
        return u'(' + A + u'-' + B + QStringLiteral(")/(") + C + u'-' + D + u')';
    case 1:
        if (!(d < c)) return std::nullopt;
        return u'(' + A + u'+' + B + QStringLiteral(")/(") + C + u'-' + D + u')';
    case 2:
        // a + c·b written as one number: the child works the bracket out to a, then divides.
        return u'(' + numText(a + c * b) + u'-' + B + u'*' + C + QStringLiteral(")/") + D;
    case 3: return u'(' + A + u'*' + B + QStringLiteral(")/(") + C + u'*' + D + u')';
    default: return u'(' + A + u'+' + B + u'*' + C + QStringLiteral(")/") + D;
    }
}

QString shown(QString text) { return text.replace(u'*', u'×').replace(u'/', u'÷'); }

}  // namespace

bool isBracketExpressionCode(int code) { return levelOf(code).has_value(); }

std::optional<QString> bracketExpressionPage(const page::PageSettings& settings, RandomSource& random, int code,
                                             const ExpressionEvaluator& evaluator) {
    const auto level = levelOf(code);
    if (!level) return QString();
    QString html = level->kind == Kind::RoundedQuotient
                       ? QStringLiteral("请保留2位小数，第3位四舍五入到2位。<br><br>")
                       : QString();
    QString shownSoFar;  // the shown texts of the earlier questions, run together
    for (int n = 1; n <= kQuestions; ++n) {
        for (;;) {
            Numbers v{};
            v.a = drawInt(random, level->lo, level->hi);
            v.b = drawInt(random, level->lo, level->hi);
            v.c = drawInt(random, level->lo, level->hi);
            v.d = drawInt(random, level->lo, level->hi);
            const auto text = expression(level->kind, n, v);
            if (!text) continue;
            // Most tries of a division shape are thrown away for a quotient that is not whole;
            // that is decided on the exact value, which costs a fraction of an evaluation.
            const auto exact = exactExpressionValue(*text);
            if (!exact) return std::nullopt;
            if (level->kind != Kind::RoundedQuotient && !exact->isWhole()) continue;
            const QString question = shown(*text);
            // The multiplication drill lets a question come twice; the division drills do not.
            if (level->kind != Kind::Multiply && shownSoFar.contains(question)) continue;
            // The question stands: the evaluator works it out, and must agree.
            const auto value = evaluator.evaluate(*text);
            if (!value || value->exact != exact) return std::nullopt;
            const auto answer = level->kind == Kind::RoundedQuotient ? exact->roundedText(2)
                                                                     : std::optional(numText(exact->numerator()));
            if (!answer) return std::nullopt;
            if (level->kind != Kind::Multiply) shownSoFar += question;
            html += page::questionBlock(n, question + QStringLiteral("= "), page::answerBox(settings, n, *answer));
            break;
        }
    }
    return html + page::submitBlock();
}

}  // namespace tf::topics
