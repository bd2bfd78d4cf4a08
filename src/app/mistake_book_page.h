// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the mistake book: the toolbar command that shows the questions due, and
// the marking of that page, whose answers move the questions along their reviews.
#pragma once

namespace tf {
class Form1;
class MarkingSink;

// "错题本": a page of the questions due today (at most the question count), or why there is none.
void showMistakeBook(Form1& f);
// The shown page is the book's (not a page written since).
bool bookPageShown(const Form1& f);
// Marks the book's page like a drill page (score line, medal, practice record) and records
// each answer as a review.
void markBookPage(Form1& f, MarkingSink& sink);

}  // namespace tf
