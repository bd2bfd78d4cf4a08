// SPDX-License-Identifier: GPL-3.0-or-later
// What a child types through a Chinese input method often differs from what was meant only in
// form: full-width digits and signs, an ideographic blank. The games read answers through this.
#pragma once

#include <QString>

namespace tf::games {

// Full-width characters (U+FF01 .. U+FF5E) as their ASCII twins, and every blank (ASCII,
// ideographic, no-break) removed.
QString withoutInputMethodForms(const QString& typed);

}  // namespace tf::games
