// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's server is (score uploads, the ranking page, the worked word problems): the
// address given on the command line (`Form1::scoreServerAddress`), or else the one in the
// settings store (application "tallyfern", section "network", key "scoreServer"). There is no
// built-in address.
#pragma once

#include <QString>

namespace tf {
class Form1;

// The address without blanks around it and without a trailing "/"; empty when none is set.
QString serverAddress(const Form1& form);

}  // namespace tf
