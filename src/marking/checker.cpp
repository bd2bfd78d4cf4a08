// SPDX-License-Identifier: GPL-3.0-or-later
#include "marking/checker.h"

#include "app/form1.h"

namespace tf {

// PLACEHOLDER: the marking rules are being written in parallel and replace this body.
void bInput_onclick(Form1&) {}

}  // namespace tf
