// SPDX-License-Identifier: GPL-3.0-or-later
// Where the mistake book lives: an SQLite file in the user's data folder for the program, a
// list in memory for tests. Entries that were learnt stay (with their date), so the book's size
// on any past day can be told.
#pragma once

#include "mistakes/mistake.h"

#include <QString>
#include <vector>

namespace tf::mistakes {

class MistakeStore {
public:
    virtual ~MistakeStore() = default;
    // Makes the store ready; false with a sentence for the parent when it cannot be used
    // (damaged, written by a newer program, not writable). Called once, before anything else.
    virtual bool open(QString* problem) = 0;
    // Every entry ever kept, learnt ones too, oldest first.
    virtual std::vector<Mistake> all() const = 0;
    // Writes new entries (id 0: given their id here) and changed ones, all or nothing: after a
    // kill at any point the store holds either the state before or the state after.
    virtual bool save(std::vector<Mistake>& changed) = 0;
};

// The book of a run without a window: in memory, with switches for the failures a test needs.
class MemoryMistakeStore final : public MistakeStore {
public:
    QString openProblem;      // non-empty: open() fails with it
    bool failWrites = false;  // save() fails and keeps nothing
    std::vector<Mistake> entries;

    bool open(QString* problem) override {
        if (problem) *problem = openProblem;
        return openProblem.isEmpty();
    }
    std::vector<Mistake> all() const override { return entries; }
    bool save(std::vector<Mistake>& changed) override;

private:
    qint64 lastId_ = 0;
};

}  // namespace tf::mistakes
