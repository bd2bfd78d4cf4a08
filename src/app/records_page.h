// SPDX-License-Identifier: GPL-3.0-or-later
// The records page ("成绩"): the medal table, then a pair of links (show, delete) per practice
// record; a click on a link shows the record or deletes it.
#pragma once

#include "marking/records.h"

namespace tf {
class Form1;
struct ActiveElement;

void showRecordsPage(Form1& form, Heading heading = Heading::Plain);

// Mouse-up on the page body: serves the links of the records page while it is shown.
void bd_onmouseup(Form1& form, const ActiveElement& active);

}  // namespace tf
