// SPDX-License-Identifier: GPL-3.0-or-later
// Lessons kept as pages in the program folder, shown in the second page view.
#pragma once

#include <QString>

namespace tf {
class Form1;
}

namespace tf::generators {

// Brings `WebBrowser2` to the front and opens the program folder's file there.
void showStoredLesson(Form1& form, const QString& relativePath);

}  // namespace tf::generators
