// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of "讲座和故事" are files of the program folder shown as they are in the second view:
// the lectures "flash/j1.htm" .. "j8.htm", and the pages of "book" and "story" named after their
// node's caption.
#pragma once

#include "page/page_context.h"

namespace tf::topics {

// "#1001" .. "#1008": lecture n − 1000.
void lecturePage(page::PageContext& ctx);

// Head "j": "book/" + caption + ".htm"; head "g": "story/" + caption + ".htm". A caption that
// could lead out of its folder (with "..", "/", "\" or ":") opens nothing: the page says so.
void bookPage(page::PageContext& ctx);
void storyPage(page::PageContext& ctx);

// The file a caption names in a folder, or nothing when the caption cannot be a file name there.
std::optional<QString> captionFile(const QString& folder, const QString& caption);

}  // namespace tf::topics
