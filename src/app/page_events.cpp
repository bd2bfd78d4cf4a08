// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/page_events.h"

#include "app/medal_award.h"
#include "app/mistake_book_page.h"
#include "app/records_page.h"
#include "dispatch/registry.h"
#include "marking/checker.h"
#include "marking/marking_run.h"
#include "marking/records.h"
#include "marking/selection.h"
#include "mistakes/mistake_book.h"
#include "mistakes/question_capture.h"

namespace tf {
namespace {

bool bindsSubmitButton(const Form1& f, const Selection& s) {
    // The book's page belongs to no tree node: whatever node is selected, its button marks it.
    if (bookPageShown(f)) return true;
    for (const BindingRow* row : dispatch::bindingsFor(*f.tables, s))
        if (row->kind == BindingKind::NoSubmitButton) return false;
    return true;
}

// The window's side of marking: the medal, then closing the page and keeping its record.
class FormMarkingSink : public MarkingSink {
public:
    explicit FormMarkingSink(Form1& form) : form_(form) {}
    void awardMedal(const Selection& selection) override { tf::awardMedal(form_, selection); }
    void pageFinished(const Selection& selection, int pageScore) override {
        form_.Timer1->setEnabled(false);
        form_.pageState.answersPending = false;
        writePracticeRecord(form_.platform, form_.page.bodyHtml(), selection.parentText, selection.text, pageScore);
    }

private:
    Form1& form_;
};

}  // namespace

bool deliverPageEvent(Form1& f, const PageEvent& e) {
    enum class Kind { MouseDown, Click, MouseUp };
    Kind kind;
    if (e.kind == QStringLiteral("mousedown"))
        kind = Kind::MouseDown;
    else if (e.kind == QStringLiteral("click"))
        kind = Kind::Click;
    else if (e.kind == QStringLiteral("mouseup"))
        kind = Kind::MouseUp;
    else
        return false;

    f.page.applyUserInput(e.values, e.checked);
    switch (kind) {
    case Kind::MouseDown: f.pageMouseDown(e.targetName); break;
    case Kind::Click: f.pageClick(e.targetName); break;
    case Kind::MouseUp: f.pageMouseUp(e.targetName, e.active); break;
    }
    return true;
}

void bDoc_onmousedown(Form1& f) {
    const Selection s = currentSelection(f.tree);
    if (f.pageState.bodyBindPending) f.bindings.bdBound = true;
    // The submit button is bound here as well as on the document click: a press starts with a
    // mouse-down, so even the very first press of the button marks the page.
    if (bindsSubmitButton(f, s)) PageBindings::bind(f.bindings.bInput, f.page, QStringLiteral("finish"));
    for (const BindingRow* row : dispatch::bindingsFor(*f.tables, s)) {
        switch (row->kind) {
        case BindingKind::NoSubmitButton: break;
        case BindingKind::LevelGameAnswers:
            for (int j = 1; j <= 4; ++j) PageBindings::bind(f.bindings.bcheck[j - 1], f.page, radioName("R", j));
            break;
        case BindingKind::LevelGamePace:
            for (int j = 1; j <= 3; ++j) PageBindings::bind(f.bindings.bcheckn[j - 1], f.page, radioName("n", j));
            break;
        case BindingKind::WorkedProblem: bindWorkedProblem(f.bindings, f.page, f.pageState); break;
        }
    }
}

void bDoc_onclick(Form1& f) {
    if (bindsSubmitButton(f, currentSelection(f.tree)))
        PageBindings::bind(f.bindings.bInput, f.page, QStringLiteral("finish"));
}

void bInput_onclick(Form1& f) {
    if (!f.pageState.answersPending) return;
    // Blanks at either end of a box cannot be seen; an input method often adds one.
    f.page.trimTypedValues();
    FormMarkingSink sink(f);
    if (bookPageShown(f)) {
        markBookPage(f, sink);
        return;
    }
    const dispatch::Tables& t = *f.tables;
    const Selection s = currentSelection(f.tree);
    MarkingRun run{f.page,           s,       f.pageState.elapsedSeconds,
                   f.defaultTiCount, f.List1, dispatch::twoBoxUnitsFor(t, s.key)};
    run.folder = &f.platform.folder;
    run.hand = f.Text1;
    run.pageState = &f.pageState;
    if (f.shownNavigation && f.shownNavigation->area == PageArea::Browser1) run.pageAddress = f.shownNavigation->target;
    const MarkingRow* row = dispatch::markingRowFor(t, s);
    // The wrong answers are read before marking puts its marks behind the boxes; they are kept
    // only once the page has really been marked (with the parent's password).
    std::vector<mistakes::Mistake> wrong;
    if (f.mistakeBook && f.isAdvancedUser() && row && mistakes::keepsMistakes(*row))
        wrong = mistakes::wrongQuestions(f.page, s, run.units);
    markPage(run, row, f.isAdvancedUser(), f.platform.prompts, sink);
    if (!wrong.empty()) f.mistakeBook->keep(wrong);
}

void routeMouseDown(Form1& f, const QString&) { bDoc_onmousedown(f); }

void routeClick(Form1& f, const QString& targetName) {
    // A press from the keyboard (Space or Enter on the focused button) brings no mouse-down that
    // would have bound the button: bind it now, so one press marks the page as with the mouse.
    if (!PageBindings::isLive(f.bindings.bInput, f.page)) bDoc_onclick(f);
    // The element's own click comes before the document's.
    if (PageBindings::isLive(f.bindings.bInput, f.page) && targetName == f.bindings.bInput.name) bInput_onclick(f);
    bDoc_onclick(f);
}

void routeMouseUp(Form1& f, const QString& targetName, const ActiveElement& active) {
    for (int j = 1; j <= 4; ++j) {
        const auto& b = f.bindings.bcheck[j - 1];
        if (PageBindings::isLive(b, f.page) && targetName == b.name) games::bcheck_onmouseup(f.levelGameHost(), j);
    }
    for (int j = 1; j <= 3; ++j) {
        const auto& b = f.bindings.bcheckn[j - 1];
        if (PageBindings::isLive(b, f.page) && targetName == b.name) games::bcheckn_onmouseup(f.levelGameHost(), j);
    }
    for (int j = 1; j <= 4; ++j) {
        const auto& b = f.bindings.bcheckk[j - 1];
        if (PageBindings::isLive(b, f.page) && targetName == b.name) bcheckk_onmouseup(f.page, f.pageState, j);
    }
    if (f.bindings.bdBound) bd_onmouseup(f, active);
}

}  // namespace tf
