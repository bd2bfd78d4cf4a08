// SPDX-License-Identifier: GPL-3.0-or-later
// Where medals live in the per-user settings store.
#pragma once

#include <QString>

namespace tf {

inline const QString kSettingsApp = QStringLiteral("qorvu");
inline const QString kSettingsSection = QStringLiteral("jb");
inline const QString kMedalCountKey = QStringLiteral("num");
inline QString medalKey(int i) { return QStringLiteral("第") + QString::number(i) + QStringLiteral("个"); }

}  // namespace tf
