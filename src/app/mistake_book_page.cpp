// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mistake_book_page.h"

#include "app/form1.h"
#include "marking/checker.h"
#include "marking/marking_row.h"
#include "marking/marking_run.h"
#include "mistakes/book_page.h"
#include "mistakes/mistake_book.h"
#include "mistakes/question_capture.h"
#include "page/page_format.h"

namespace tf {
namespace {

// The book's page is not a tree node: its record and medal are named after the book.
Selection bookSelection() {
    Selection s;
    s.parentText = QStringLiteral("错题本");
    s.text = QStringLiteral("复习");
    return s;
}

const MarkingRow kBookRow{0, "mistakes.review", [](const Selection&) { return false; }, mistakes::bookPageRule};

}  // namespace

void showMistakeBook(Form1& f) {
    f.resetPageState();
    f.shownNavigation.reset();
    f.platform.sound.stop();
    f.platform.page.bringToFront(PageArea::Browser1);
    const page::PageSettings settings = f.pageSettings();
    if (!f.mistakeBook || !f.mistakeBook->available()) {
        const QString why = f.mistakeBook ? f.mistakeBook->problem() : QStringLiteral("这里没有错题本。");
        f.pageState.answersPending = false;
        f.writeBody(page::fontWrapped(settings, QStringLiteral("<b>错题本</b><br>错题本现在不能用。") + why));
        return;
    }
    mistakes::MistakeBook& book = *f.mistakeBook;
    const mistakes::MistakeBook::Summary now = book.summary(f.defaultTiCount);
    const mistakes::BookPage built = mistakes::buildBookPage(settings, now.due, now.dueCount, now.learntCount, now.size);
    // Nothing due: a page to read, not to mark.
    if (built.ids.empty()) f.pageState.answersPending = false;
    f.writeBody(page::fontWrapped(settings, built.html));
    f.shownBookPage = Form1::ShownBookPage{f.page.generation(), built.ids, built.units};
}

bool bookPageShown(const Form1& f) { return f.shownBookPage && f.shownBookPage->generation == f.page.generation(); }

void markBookPage(Form1& f, MarkingSink& sink) {
    const Form1::ShownBookPage shown = *f.shownBookPage;
    // The answers are read before the marks go in behind the boxes.
    std::vector<mistakes::ReviewResult> results;
    for (std::size_t i = 0; i < shown.ids.size(); ++i) {
        const mistakes::AnsweredQuestion q = mistakes::answeredQuestion(f.page, static_cast<int>(i + 1));
        if (q.present) results.push_back({shown.ids[i], q.right, q.given});
    }
    MarkingRun run{f.page, bookSelection(), f.pageState.elapsedSeconds, f.defaultTiCount};
    run.questionUnits = shown.units;
    run.pageState = &f.pageState;
    markPage(run, &kBookRow, f.isAdvancedUser(), f.platform.prompts, sink);
    // Without the parent's password nothing was marked, so nothing was reviewed either.
    if (f.pageState.answersPending || !f.mistakeBook) return;
    f.mistakeBook->reviewed(results);
}

}  // namespace tf
