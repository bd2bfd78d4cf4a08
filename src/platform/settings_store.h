// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user settings store: text values by application, section and key.
#pragma once

#include <QString>

namespace tf {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // A key never written reads as empty text.
    virtual QString read(const QString& app, const QString& section, const QString& key) const = 0;
    // False when the value could not be stored (full disk, read-only folder).
    virtual bool write(const QString& app, const QString& section, const QString& key, const QString& value) = 0;
};

}  // namespace tf
