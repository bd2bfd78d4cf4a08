// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in content texts (`Text1`..`Text19` of the main window), compiled into the program.
#pragma once

#include <QString>

namespace tf {

// The text of `Text` + n with CR LF line breaks; empty when the program has none.
QString builtinText(int n);
// Another built-in text by its file name ("teasers.txt"), the same way.
QString builtinTextFile(const QString& name);

}  // namespace tf
