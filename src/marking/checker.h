// SPDX-License-Identifier: GPL-3.0-or-later
// The answer checker: runs when the child presses the page's submit button.
#pragma once

namespace tf {
class Form1;

void bInput_onclick(Form1& form);

}  // namespace tf
