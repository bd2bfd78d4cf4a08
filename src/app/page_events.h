// SPDX-License-Identifier: GPL-3.0-or-later
// One event reported by the page view, and its delivery to Form1. The kinds form an explicit
// allow-list: a page cannot ask the program for anything else. Then the handlers of the page's
// bound elements: the submit button, the level game's radios, a worked problem's choices, the
// records page's links.
#pragma once

#include "app/form1.h"

#include <QHash>
#include <QString>

namespace tf {

struct PageEvent {
    QString kind;                    // "mousedown", "click" or "mouseup"
    QString targetName;              // name attribute of the element under the pointer, may be empty
    QHash<QString, QString> values;  // typed text of the page's inputs, by name
    QHash<QString, bool> checked;    // radios and check boxes, by name
    ActiveElement active;
};

// Copies the typed values into the model, then runs the handlers. False (and nothing changed)
// for a kind that is not on the list.
bool deliverPageEvent(Form1& form, const PageEvent& event);

// Document handlers: bind what the shown page's topic registered.
void bDoc_onmousedown(Form1& form);
void bDoc_onclick(Form1& form);
// The submit button "finish": marks the page with its topic's rule.
void bInput_onclick(Form1& form);

// Routes one view event: element handlers first, then the document's or body's.
void routeMouseDown(Form1& form, const QString& targetName);
void routeClick(Form1& form, const QString& targetName);
void routeMouseUp(Form1& form, const QString& targetName, const ActiveElement& active);

}  // namespace tf
