// SPDX-License-Identifier: GPL-3.0-or-later
// "kvologin.ini": one line per password character, each the character's code in the GBK code
// page plus 7 (a double-byte character's code read as a signed 16-bit number), lines ended by
// CR LF, and one more CR LF after the last.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tf::dialogs {

inline const QString kPasswordFile = QStringLiteral("kvologin.ini");
// The password the program ships with, and the one a missing or damaged file stands for.
inline const QString kShippedPassword = QStringLiteral("579");

// Walks the text line by line: text after the last CR LF is ignored, empty lines skipped.
// A line that is not a number makes the file unreadable (nullopt).
std::optional<QString> decodePasswordFile(const QByteArray& bytes);
QByteArray encodePasswordFile(const QString& password);

}  // namespace tf::dialogs
