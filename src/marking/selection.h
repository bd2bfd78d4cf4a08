// SPDX-License-Identifier: GPL-3.0-or-later
// The selected topic node as the page handlers see it: its key K, its parent's key P, the number
// of K and both captions. Marking and the element bindings choose what to do from these.
#pragma once

#include <QString>
#include <initializer_list>

namespace tf {
namespace catalogue {
class TopicTree;
}

struct Selection {
    QString key;         // K; empty when nothing is selected
    QString parentKey;   // P; empty for a top-level node
    int number = 0;      // digits of K after "q": "q7234701" gives 7234701
    QString text;        // caption of the node
    QString parentText;  // caption of its parent

    // K[1..n] == prefix, i.e. K starts with it.
    bool keyStarts(const QString& prefix) const { return key.startsWith(prefix); }
    bool keyIsOneOf(std::initializer_list<const char16_t*> keys) const;
    bool parentIsOneOf(std::initializer_list<const char16_t*> keys) const;
    qsizetype keyLength() const { return key.size(); }
};

Selection currentSelection(const catalogue::TopicTree& tree);

}  // namespace tf
