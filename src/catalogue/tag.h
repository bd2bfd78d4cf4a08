// SPDX-License-Identifier: GPL-3.0-or-later
// A node's tag: one head character and a number ("+10", "$7797701", "{q8888700" reads 0).
#pragma once

#include <QString>
#include <cstdint>

namespace tf::catalogue {

struct Tag {
    QString head;         // first character, empty for an empty tag
    std::int32_t number;  // value of characters 2 to 11, 0 when they are not a number
};

Tag parseTag(const QString& tag);

// The number of a node key: "q7234701" gives 7234701, "q75" 75, "qa3" 0.
std::int32_t keyNumber(const QString& key);

}  // namespace tf::catalogue
