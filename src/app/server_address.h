// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's server is (score uploads, the ranking page, the worked word problems): the
// address given on the command line (`Form1::scoreServerAddress`), or else the one in the
// settings store (application "tallyfern", section "network", key "scoreServer"), or else the
// program's own server on this machine (`Form1::ownServer`), started when it is first needed.
#pragma once

#include <QString>

namespace tf {
class Form1;

// The address set on the command line or in the settings, without blanks around it and without
// a trailing "/"; empty when none is set. Starts nothing.
QString configuredServerAddress(const Form1& form);

// The configured address, else the program's own server's, which this starts if it is not
// running yet; empty when there is none.
QString serverAddress(const Form1& form);

// For page builders (page::PageSettings::serverAddress): the configured address, or the marker
// of the program's own server when that is to be used — so a click that does not need the
// server does not start it.
QString serverAddressForPages(const Form1& form);

}  // namespace tf
