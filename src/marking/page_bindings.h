// SPDX-License-Identifier: GPL-3.0-or-later
// Pages carry no script: the window binds page elements by name and handles their events
// itself. A binding belongs to one body; when the body is replaced the binding goes stale and
// its element (no longer shown) receives nothing. Which pages bind what is registered by their
// topics as binding rows.
#pragma once

#include "marking/selection.h"

#include <QString>
#include <array>
#include <cstdint>

namespace tf {

class PageDocument;
struct PageState;

struct ElementBinding {
    QString name;
    std::uint64_t generation = 0;
    bool bound = false;
};

struct PageBindings {
    ElementBinding bInput;                  // "finish": runs the answer checker
    std::array<ElementBinding, 4> bcheck;   // "R1".."R4" of a level-game question
    std::array<ElementBinding, 4> bcheckk;  // "R1".."R4" of a worked problem
    std::array<ElementBinding, 3> bcheckn;  // difficulty radios "n1".."n3"
    bool bdBound = false;                   // the page body (record links)

    // Binds to the element of that name on the current body; a page without it leaves the
    // binding empty, which is not an error.
    static void bind(ElementBinding& b, const PageDocument& page, const QString& name);
    static bool isLive(const ElementBinding& b, const PageDocument& page);
};

enum class BindingKind {
    NoSubmitButton,    // the page's "finish" is its own (a self-scoring page): never bound
    LevelGameAnswers,  // "R1" .. "R4" answer the level game's question
    LevelGamePace,     // "n1" .. "n3" choose the level game's pace
    WorkedProblem,     // "R1" .. "R4" choose an answer of a worked problem
};

struct BindingRow {
    const char* name;
    bool (*applies)(const Selection&);
    BindingKind kind;
};

// The radios "R" + j, "n" + j.
QString radioName(const char* stem, int j);

// Worked problems: binds the choice radios and notes which kind of answer the page holds when
// the child presses the button.
void bindWorkedProblem(PageBindings& bindings, const PageDocument& page, PageState& state);
// A worked problem's choice "R" + j (j = 1..4) was released: it is checked, the others cleared.
void bcheckk_onmouseup(PageDocument& page, PageState& state, int j);

}  // namespace tf
