// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/level/level_game.h"

#include "page/page_document.h"
#include "platform/number_text.h"
#include "platform/prompts.h"
#include "platform/random_source.h"
#include "platform/timers.h"

#include <optional>

namespace tf::games {
namespace {

const QString kBox = QStringLiteral("answerguoguan");
const QString kCountdown = QStringLiteral("spanguan");
const QString kProgressImage = QStringLiteral("<img src=jindu.gif>");
const QString kTryAgainPage = QStringLiteral("做好准备！这次不要轻易出错了哦！");

enum class Operation { Addition = 0, Subtraction = 1, Multiplication = 2, Division = 3 };

std::optional<Operation> operationOf(const QString& kind) {
    if (kind == QStringLiteral("511102")) return Operation::Addition;
    if (kind == QStringLiteral("511103")) return Operation::Subtraction;
    if (kind == QStringLiteral("511104")) return Operation::Multiplication;
    if (kind == QStringLiteral("511105")) return Operation::Division;
    return std::nullopt;
}

int& passedLevels(LevelGameState& s, Operation op) {
    switch (op) {
    case Operation::Addition: return s.addLevel;
    case Operation::Subtraction: return s.subLevel;
    case Operation::Multiplication: return s.mulLevel;
    case Operation::Division: break;
    }
    return s.divLevel;
}

QString radioName(int j) { return QStringLiteral("R") + QString::number(j); }

struct Question {
    QString text;  // without the "="
    int answer = 0;
};

// Draws an operand pair that has not come up in this level yet and records it. Addition and
// subtraction keep the second operand below the first, so a subtraction never goes negative.
// Products above the bound are redrawn; their pair is recorded first, so it does not come
// back in this level either.
Question drawQuestion(const LevelGameHost& f, Operation op) {
    LevelGameState& s = f.state;
    RandomSource& rng = f.random;
    QString& used = s.levelUsedPairs[static_cast<size_t>(op)];
    const auto pairKey = [](int a, int b) {
        return QStringLiteral("|") + numText(a) + numText(b) + QStringLiteral("|");
    };
    int a = 0;
    int b = 0;
    if (op == Operation::Addition || op == Operation::Subtraction) {
        do {
            a = drawInt(rng, 2, s.levelOperandLimit - 1);
            b = drawInt(rng, 1, a - 1);
        } while (used.contains(pairKey(a, b)));
        used += pairKey(a, b);
    } else {
        for (;;) {
            a = drawInt(rng, 1, 9);
            b = drawInt(rng, 1, 9);
            if (used.contains(pairKey(a, b))) continue;
            used += pairKey(a, b);
            if (a * b <= s.levelOperandLimit) break;
        }
    }
    switch (op) {
    case Operation::Addition: return {numText(a) + u'+' + numText(b), a + b};
    case Operation::Subtraction: return {numText(a + b) + u'-' + numText(b), a};
    case Operation::Multiplication: return {numText(a) + QStringLiteral("×") + numText(b), a * b};
    case Operation::Division: break;
    }
    return {numText(a * b) + QStringLiteral("÷") + numText(b), a};
}

// The question page: level, countdown span, question with its hidden answer box, and four
// consecutive numbers of which the answer is the (k + 1)-th.
QString questionPage(const LevelGameHost& f, Operation op, const Question& q) {
    const LevelGameState& s = f.state;
    const int k = drawInt(f.random, 0, 3);
    static const char16_t* const radioHeads[4] = {
        u"<input type=radio  name=R1 value=V1 tag=",
        u"<input type=radio name=R2 value=V1 tag=",
        u"<input type=radio name=R3 value=V1 tag=",
        u"<input type=radio name=R4 value=V1 tag=",
    };
    QString html = QStringLiteral("第") + numText(passedLevels(f.state, op) + 1) +
                   QStringLiteral("关：<span id=spanguan></span><br><br>") + QStringLiteral("第") +
                   numText(s.levelQuestionNo) + QStringLiteral("题：") + q.text + QStringLiteral("=") +
                   QStringLiteral(" <input class=text name=answerguoguan type=text size=7 tag=") + numText(q.answer) +
                   QStringLiteral(">") + QStringLiteral("<br><br>");
    for (int j = 0; j < 4; ++j) {
        const QString offered = numText(q.answer - k + j);
        html += QString::fromUtf16(radioHeads[j]) + offered + u'>' + offered + QStringLiteral("&nbsp;&nbsp;");
    }
    return html;
}

// The game belongs to the node that started it. A node click marks the game over through
// `levelGameKind`; a tab click rebuilds the tree without touching it, so the selection is
// checked as well, or questions would keep overwriting the new tab's page.
bool gameStillShown(const LevelGameHost& f) {
    if (f.levelGameKind.left(5) != QStringLiteral("51110")) return false;
    return f.selectedKey() == QStringLiteral("q") + f.levelGameKind;
}

void restartLevelAfterMiss(const LevelGameHost& f) {
    f.writeBody(kTryAgainPage);
    resetLevel(f);
    f.Timer5.setEnabled(true);
}

}  // namespace

void startLevelGame(const LevelGameHost& f, const QString& kind) {
    f.levelGameKind = kind;
    resetLevel(f);
    f.Timer5.setEnabled(true);
    const auto op = operationOf(kind);
    const bool addOrSub = op == Operation::Addition || op == Operation::Subtraction;
    f.state.levelOperandLimit = addOrSub ? 10 : 31;
}

void resetLevel(const LevelGameHost& f) {
    LevelGameState& s = f.state;
    s.levelQuestionNo = 0;
    s.levelScore = 0;
    f.Timer5.setInterval(f.levelGameInterval);
    for (QString& used : s.levelUsedPairs) used.clear();
    f.Timer6.setEnabled(false);
}

void initnextGG(const LevelGameHost& f) {
    f.Timer6.setEnabled(false);
    LevelGameState& s = f.state;
    // Later rows override earlier ones; no matching row keeps the bound.
    const struct {
        bool matches;
        int limit;
    } rows[] = {
        {s.addLevel == 1 || s.subLevel == 1, 20},
        {s.addLevel == 2 || s.subLevel == 2, 50},
        {s.addLevel == 3 || s.subLevel == 3, 100},
        {s.addLevel == 4 || s.subLevel == 4, 200},
        {s.mulLevel == 1, 50},
        {s.mulLevel == 2, 81},
        {s.divLevel == 1, 50},
        {s.divLevel == 2, 81},
    };
    for (const auto& row : rows)
        if (row.matches) s.levelOperandLimit = row.limit;
}

void Timer5_Timer(const LevelGameHost& f) {
    const auto op = operationOf(f.levelGameKind);
    if (!op || !gameStillShown(f)) {
        f.Timer5.setEnabled(false);
        return;
    }
    LevelGameState& s = f.state;
    f.Timer5.setInterval(f.levelGameInterval);
    ++s.levelQuestionNo;
    // The tenth question is the last one the timer asks; it waits for the child's choice.
    if (s.levelQuestionNo == 10) f.Timer5.setEnabled(false);

    s.levelSecondsLeft = qRound(f.levelGameInterval / 1000.0);
    // Restarted rather than merely enabled, so the countdown runs in step with this question
    // and not with a tick left over from the previous one.
    f.Timer6.setEnabled(false);
    f.Timer6.setEnabled(true);

    const Question q = drawQuestion(f, *op);
    f.writeBody(questionPage(f, *op, q));
    for (int i = 0; i < s.levelScore / 10; ++i) f.page.insertHtmlAfter(kCountdown, kProgressImage);

    // Every question before this one must have been answered right, or time ran out on one.
    if (s.levelQuestionNo * 10 != s.levelScore + 10) {
        f.prompts.message(QStringLiteral("规定时间没有答出题，只好从头开始了！"));
        f.Timer6.setEnabled(false);
        // Also after the tenth question, whose tick has already stopped the timer: the level
        // must start again rather than stay on the "get ready" page for good.
        restartLevelAfterMiss(f);
    }
}

void Timer6_Timer(const LevelGameHost& f) {
    LevelGameState& s = f.state;
    if (s.levelSecondsLeft < 2) {
        f.Timer6.setEnabled(false);
        s.levelSecondsLeft = 0;
        return;
    }
    --s.levelSecondsLeft;
    f.page.setInnerHtml(kCountdown, numText(s.levelSecondsLeft) + QStringLiteral("秒"));
}

void bcheck_onmouseup(const LevelGameHost& f, int j) {
    // Only a question page has the answer box: a radio released anywhere else (before the
    // first question, on a "get ready" page) changes nothing.
    if (j < 1 || j > 4 || !f.page.exists(kBox)) return;
    LevelGameState& s = f.state;

    for (int i = 1; i <= 4; ++i) f.page.setChecked(radioName(i), i == j);
    f.page.setValue(kBox, f.page.tag(radioName(j)));

    if (f.page.tag(kBox) != f.page.value(kBox)) {
        f.page.insertTextAfter(kBox, QStringLiteral("(×)"));
        f.prompts.message(QStringLiteral("你答错了，只好从头开始了！"));
        restartLevelAfterMiss(f);
        return;
    }

    // Emptied so that the question cannot score twice: a second choice reads as wrong.
    f.page.setTag(kBox, QString());
    s.levelScore += 10;
    f.page.insertTextAfter(kBox, QStringLiteral("(√)") + numText(s.levelScore));
    f.page.insertHtmlAfter(kCountdown, kProgressImage);
    if (s.levelScore != 100) return;

    f.prompts.message(QStringLiteral("恭喜，你得到了100分，可以进入下一关了！"));
    int passed = 0;
    if (const auto op = operationOf(f.levelGameKind)) passed = ++passedLevels(s, *op);
    QString body = QStringLiteral("做好准备！第 ") + numText(passed + 1) + QStringLiteral("关开始了！");
    const int counters[4] = {s.addLevel, s.subLevel, s.mulLevel, s.divLevel};
    const auto any = [&counters](auto test) {
        for (int c : counters)
            if (test(c)) return true;
        return false;
    };
    if (any([](int c) { return c == 1; })) body += QStringLiteral("<br><br><img src=g1.gif>");
    if (any([](int c) { return c == 2; })) body += QStringLiteral("<br><br><img src=g2.gif>");
    if (any([](int c) { return c > 2; })) body += QStringLiteral("<br><br><img src=g3.gif>");
    f.writeBody(body);
    initnextGG(f);
    resetLevel(f);
    f.Timer5.setEnabled(true);
}

void bcheckn_onmouseup(const LevelGameHost& f, int j) {
    static constexpr int kIntervals[3] = {9000, 7000, 5000};
    if (j < 1 || j > 3) return;
    f.levelGameInterval = kIntervals[j - 1];
    for (int i = 1; i <= 3; ++i) f.page.setChecked(QStringLiteral("n") + QString::number(i), i == j);
}

}  // namespace tf::games
