// SPDX-License-Identifier: GPL-3.0-or-later
// The rest of the main window as the core sees it: the tree, tab strip, toolbar group and status
// bar mirror state that lives in Form1; the core tells the view when to redraw.
#pragma once

#include <QString>

namespace tf {

class WindowView {
public:
    virtual ~WindowView() = default;
    virtual void treeRebuilt() = 0;     // nodes, order, expansion and selection
    virtual void treeNodesAdded() = 0;  // nodes added under an existing tree
    virtual void treeSelectionChanged() = 0;
    virtual void tabSelected(int index) = 0;  // 0-based
    virtual void displayModeChanged() = 0;
    virtual void statusText(const QString& text) = 0;  // first panel of the status bar
    // The clock panel's hands, boxes or check box changed (Form1::clockPanel): redraw it.
    virtual void clockChanged() = 0;
    // "打印": the system's print dialog for whatever the page area shows in front.
    virtual void printPage() = 0;
    // "打印练习卷": ask how many pages, then print a worksheet of the selected topic.
    virtual void printWorksheet() = 0;
    // The parent's progress window (the caller has checked the parent's login).
    virtual void showProgress() = 0;
};

}  // namespace tf
