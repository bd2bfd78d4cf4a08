// SPDX-License-Identifier: GPL-3.0-or-later
// The view's copy of a freshly built page, made without building a document tree: the page
// text with every `tag` attribute cut out. Parsing a 50-question page is most of the cost of a
// click, and the tree is only needed later, when the child starts answering.
#pragma once

#include <QString>
#include <optional>

namespace tf::html {

// The text with the `tag` attributes of its elements removed, everything else unchanged.
// Nothing (nullopt) for text this scanner does not follow with certainty (script, style,
// unusual markup): the caller then renders through the document model.
std::optional<QString> stripTagAttributes(const QString& html);

}  // namespace tf::html
