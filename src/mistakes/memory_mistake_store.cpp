// SPDX-License-Identifier: GPL-3.0-or-later
#include "mistakes/mistake_store.h"

#include <algorithm>

namespace tf::mistakes {

// Works on a copy of entries and commits it and lastId_ only at the end, so a failing save leaves
// the stored entries and the id counter as they were.
bool MemoryMistakeStore::save(std::vector<Mistake>& changed) {
    if (failWrites) return false;
    std::vector<Mistake> next = entries;
    qint64 lastId = lastId_;
    for (Mistake& m : changed) {
        if (m.id == 0) {
            // New entries get ids counting up from the last one given; with lastId_ at 4, two new
            // entries get 5 and 6.
            m.id = ++lastId;
            next.push_back(m);
            continue;
        }
        auto it = std::find_if(next.begin(), next.end(), [&](const Mistake& e) { return e.id == m.id; });
        // An id the store does not hold fails the whole save.
        if (it == next.end()) return false;
        *it = m;
    }
    entries = std::move(next);
    lastId_ = lastId;
    return true;
}

}  // namespace tf::mistakes
