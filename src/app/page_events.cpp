// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/page_events.h"

namespace tf {

bool deliverPageEvent(Form1& f, const PageEvent& e) {
    enum class Kind { MouseDown, Click, MouseUp };
    Kind kind;
    if (e.kind == QStringLiteral("mousedown")) kind = Kind::MouseDown;
    else if (e.kind == QStringLiteral("click")) kind = Kind::Click;
    else if (e.kind == QStringLiteral("mouseup")) kind = Kind::MouseUp;
    else return false;

    f.page.applyUserInput(e.values, e.checked);
    switch (kind) {
    case Kind::MouseDown: f.pageMouseDown(e.targetName); break;
    case Kind::Click: f.pageClick(e.targetName); break;
    case Kind::MouseUp: f.pageMouseUp(e.targetName, e.active); break;
    }
    return true;
}

}  // namespace tf
