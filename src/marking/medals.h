// SPDX-License-Identifier: GPL-3.0-or-later
// A full score earns a medal: counted and described in the settings store.
#pragma once

#include <QString>

namespace tf {
class SettingsStore;

// Counts one more medal and stores its description under the new count. The description goes
// first: a run stopped between the two writes then leaves an unused description behind, never
// a counted medal without one. False when the store refused either write.
bool storeMedal(SettingsStore& settings, int& medalCount, const QString& description);

}  // namespace tf
