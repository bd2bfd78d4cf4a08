// SPDX-License-Identifier: GPL-3.0-or-later
// Medals and practice records.
#pragma once

#include <QString>

namespace tf {
class Form1;
struct ActiveElement;

enum class Heading { Plain, Bold };

// The medal table: heading, then the count and one row per medal when there are any.
QString medalSummary(const Form1& form, Heading heading);

// Mouse-up on the page body: serves the links of the records page.
void bd_onmouseup(Form1& form, const ActiveElement& active);

}  // namespace tf
