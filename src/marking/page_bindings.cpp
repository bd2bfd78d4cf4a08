// SPDX-License-Identifier: GPL-3.0-or-later
#include "marking/page_bindings.h"

#include "app/form1.h"
#include "marking/checker.h"
#include "marking/level_game.h"
#include "marking/records.h"
#include "marking/selection.h"

namespace tf {
namespace {

QString radioName(const char* stem, int j) { return QString::fromLatin1(stem) + QString::number(j); }

// Worked problems: which kind of answer the page holds when the child presses the button.
void bindWorkedProblem(Form1& f) {
    for (int j = 1; j <= 4; ++j) PageBindings::bind(f.bindings.bcheckk[j - 1], f.page, radioName("R", j));
    if (f.page.exists(QStringLiteral("R4")) && !f.page.value(QStringLiteral("R4")).isEmpty()) {
        f.choiceMade = true;
    } else {
        f.choiceMade = false;
        f.explainOnly = f.page.value(QStringLiteral("answer")).isEmpty();
    }
}

}  // namespace

void PageBindings::bind(ElementBinding& b, const PageDocument& page, const QString& name) {
    b.name = name;
    b.generation = page.generation();
    b.bound = page.exists(name);
}

bool PageBindings::isLive(const ElementBinding& b, const PageDocument& page) {
    return b.bound && b.generation == page.generation() && page.exists(b.name);
}

void bDoc_onmousedown(Form1& f) {
    const Selection s = currentSelection(f);
    const QString& k = s.key;
    const QString& p = s.parentKey;
    if (f.bodyBindPending) f.bindings.bdBound = true;
    // The submit button is bound here as well as on the document click: a press starts with a
    // mouse-down, so even the very first press of the button marks the page.
    if (k != QStringLiteral("q52")) PageBindings::bind(f.bindings.bInput, f.page, QStringLiteral("finish"));
    if (k == QStringLiteral("q511102") || k == QStringLiteral("q511103") || k == QStringLiteral("q511104") ||
        k == QStringLiteral("q511105")) {
        for (int j = 1; j <= 4; ++j) PageBindings::bind(f.bindings.bcheck[j - 1], f.page, radioName("R", j));
    }
    if (k.left(5) == QStringLiteral("q5111")) {
        for (int j = 1; j <= 3; ++j) PageBindings::bind(f.bindings.bcheckn[j - 1], f.page, radioName("n", j));
    }
    if (p == QStringLiteral("q558501") || p == QStringLiteral("q558502") || p == QStringLiteral("q558503"))
        bindWorkedProblem(f);
    if (p == QStringLiteral("q66788")) bindWorkedProblem(f);
}

void bDoc_onclick(Form1& f) {
    if (currentSelection(f).key != QStringLiteral("q52")) PageBindings::bind(f.bindings.bInput, f.page, QStringLiteral("finish"));
}

void bcheckn_onmouseup(Form1& f, int j) {
    static constexpr int kIntervals[3] = {9000, 7000, 5000};
    f.levelGameInterval = kIntervals[j - 1];
    for (int i = 1; i <= 3; ++i) f.page.setChecked(radioName("n", i), i == j);
}

void bcheckk_onmouseup(Form1& f, int j) {
    f.choiceCorrect = f.page.tag(radioName("R", j)) == QStringLiteral("good");
    for (int i = 1; i <= 4; ++i) f.page.setChecked(radioName("R", i), i == j);
    f.choiceMade = true;
}

void routeMouseDown(Form1& f, const QString&) { bDoc_onmousedown(f); }

void routeClick(Form1& f, const QString& targetName) {
    // The element's own click comes before the document's.
    if (PageBindings::isLive(f.bindings.bInput, f.page) && targetName == f.bindings.bInput.name) bInput_onclick(f);
    bDoc_onclick(f);
}

void routeMouseUp(Form1& f, const QString& targetName, const ActiveElement& active) {
    for (int j = 1; j <= 4; ++j) {
        const auto& b = f.bindings.bcheck[j - 1];
        if (PageBindings::isLive(b, f.page) && targetName == b.name) bcheck_onmouseup(f, j);
    }
    for (int j = 1; j <= 3; ++j) {
        const auto& b = f.bindings.bcheckn[j - 1];
        if (PageBindings::isLive(b, f.page) && targetName == b.name) bcheckn_onmouseup(f, j);
    }
    for (int j = 1; j <= 4; ++j) {
        const auto& b = f.bindings.bcheckk[j - 1];
        if (PageBindings::isLive(b, f.page) && targetName == b.name) bcheckk_onmouseup(f, j);
    }
    if (f.bindings.bdBound) bd_onmouseup(f, active);
}

}  // namespace tf
