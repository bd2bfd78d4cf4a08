// SPDX-License-Identifier: GPL-3.0-or-later
#include "marking/page_bindings.h"

#include "page/page_document.h"
#include "page/page_state.h"

namespace tf {

QString radioName(const char* stem, int j) { return QString::fromLatin1(stem) + QString::number(j); }

// Records the body generation, so replacing the body later makes isLive false. An absent element
// leaves bound false.
void PageBindings::bind(ElementBinding& b, const PageDocument& page, const QString& name) {
    b.name = name;
    b.generation = page.generation();
    b.bound = page.exists(name);
}

bool PageBindings::isLive(const ElementBinding& b, const PageDocument& page) {
    return b.bound && b.generation == page.generation() && page.exists(b.name);
}

// choiceMade starts true only when "R4" exists and holds a non-empty value.
void bindWorkedProblem(PageBindings& bindings, const PageDocument& page, PageState& state) {
    for (int j = 1; j <= 4; ++j) PageBindings::bind(bindings.bcheckk[j - 1], page, radioName("R", j));
    if (page.exists(QStringLiteral("R4")) && !page.value(QStringLiteral("R4")).isEmpty()) {
        state.choiceMade = true;
    } else {
        state.choiceMade = false;
    }
}

// The choice is right when the released radio's tag is "good". Every other radio is unchecked, so
// at most one stays checked.
void bcheckk_onmouseup(PageDocument& page, PageState& state, int j) {
    state.choiceCorrect = page.tag(radioName("R", j)) == QStringLiteral("good");
    for (int i = 1; i <= 4; ++i) page.setChecked(radioName("R", i), i == j);
    state.choiceMade = true;
}

}  // namespace tf
