// SPDX-License-Identifier: GPL-3.0-or-later
// A stored page (a puzzle, a true-or-false set, a worked problem) opened in the page area. It is
// not navigated to: the program reads it, takes its body into the page document and shows it
// like a page it built, so its expected answers stay in the model and never reach the view.
#pragma once

#include <QByteArray>
#include <QString>

namespace tf::page {

// The text of a stored page: UTF-8 when its head says so (a "charset=utf-8" near the top), GBK
// otherwise, as pages written on the Windows edition are.
QString decodePageText(const QByteArray& bytes);

// The body to show for a page read from `target` (a path relative to the program folder, or a
// web address): the style sheets of its head first, then its body, with every relative address
// (src, href) made to point where it pointed from the page's own place.
QString openedPageBody(const QString& pageText, const QString& target);

// A target inside the program folder: relative, with no ".." step and no drive or root.
bool isSafeRelativePath(const QString& target);
bool isWebAddress(const QString& target);

}  // namespace tf::page
