// SPDX-License-Identifier: GPL-3.0-or-later
// Pages carry no script: the window binds page elements by name and handles their events
// itself. A binding belongs to one body; when the body is replaced the binding goes stale and
// its element (no longer shown) receives nothing.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace tf {

class Form1;
class PageDocument;
struct ActiveElement;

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

// Document handlers.
void bDoc_onmousedown(Form1& form);
void bDoc_onclick(Form1& form);
// Element handlers of this file's small choices.
void bcheckn_onmouseup(Form1& form, int j);  // j = 1..3
void bcheckk_onmouseup(Form1& form, int j);  // j = 1..4

// Routes one view event: element handlers first, then the document's or body's.
void routeMouseDown(Form1& form, const QString& targetName);
void routeClick(Form1& form, const QString& targetName);
void routeMouseUp(Form1& form, const QString& targetName, const ActiveElement& active);

}  // namespace tf
