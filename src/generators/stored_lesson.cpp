// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/stored_lesson.h"

#include "app/form1.h"

namespace tf::generators {

void showStoredLesson(Form1& f, const QString& relativePath) {
    // The second page area is raised before navigating, and the relative path is resolved against
    // the program folder.
    f.platform.page.bringToFront(PageArea::Browser2);
    f.platform.page.navigateSecond(f.platform.folder.absolutePath(relativePath));
}

}  // namespace tf::generators
