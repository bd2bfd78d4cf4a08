// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window's tables as CSV for a parent's own spreadsheet: UTF-8 with a byte-order
// mark (so a spreadsheet program reads the Chinese captions), CR LF line ends.
#pragma once

#include "progress/progress_view.h"

#include <QByteArray>

namespace tf::progress {

QByteArray factsCsv(const std::vector<FactRow>& rows);
QByteArray topicsCsv(const std::vector<TopicRow>& rows);

// One field: quoted when it holds a comma, quote or line break; a field that a spreadsheet would
// take for a formula (starting with = + - @) is prefixed with "'".
QString csvField(const QString& text);

}  // namespace tf::progress
