// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings_store.h"

#include <QHash>

namespace tf::headless {

class MemorySettings final : public SettingsStore {
public:
    // A key never written reads as an empty QString. The app, section and key are joined with "/"
    // into one hash key.
    QString read(const QString& app, const QString& section, const QString& key) const override {
        return values.value(app + u'/' + section + u'/' + key);
    }
    bool write(const QString& app, const QString& section, const QString& key, const QString& value) override {
        // With failWrites set, write returns false before touching values, so earlier values stay
        // as they were.
        if (failWrites) return false;
        values.insert(app + u'/' + section + u'/' + key, value);
        return true;
    }
    QHash<QString, QString> values;
    bool failWrites = false;  // to see how a full disk is handled
};

}  // namespace tf::headless
