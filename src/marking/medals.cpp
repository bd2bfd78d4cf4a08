// SPDX-License-Identifier: GPL-3.0-or-later
#include "marking/medals.h"

#include "marking/settings_keys.h"
#include "platform/number_text.h"
#include "platform/settings_store.h"

namespace tf {

// The count goes up before either write and stays raised even when a write fails. The first medal
// is stored under medalKey(1).
bool storeMedal(SettingsStore& settings, int& medalCount, const QString& description) {
    ++medalCount;
    const bool descriptionSaved = settings.write(kSettingsApp, kSettingsSection, medalKey(medalCount), description);
    const bool countSaved = settings.write(kSettingsApp, kSettingsSection, kMedalCountKey, numText(medalCount));
    return descriptionSaved && countSaved;
}

}  // namespace tf
