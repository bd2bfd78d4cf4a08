// SPDX-License-Identifier: GPL-3.0-or-later
// Opening what a topic asks for besides its page: a content file or web address in the second
// view, or a stored page taken into the page document of the first.
#pragma once

#include "page/page_context.h"

namespace tf {
class Form1;

// Opens the target. A stored page for `WebBrowser1` replaces the shown body (read at once from
// the program folder, or written when the server's answer arrives); a target that cannot be
// opened shows a page that says so. The stand-in for the program's own server is replaced by the
// server's address in `to` itself, so that what the form remembers of the shown page (pictures of a
// worked problem's explanation are found beside it) is the real address.
void openTarget(Form1& form, page::Navigation& to);

}  // namespace tf
