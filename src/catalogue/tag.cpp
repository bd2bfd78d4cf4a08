// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/tag.h"

#include "platform/number_text.h"

namespace tf::catalogue {

// The head is the first character; only characters 2 to 11 are read for the number, so anything
// after the eleventh character is ignored.
Tag parseTag(const QString& tag) {
    if (tag.isEmpty()) return {QString(), 0};
    return {tag.left(1), roundHalfEven(leadingNumber(QStringView(tag).mid(1, 10)))};
}

std::int32_t keyNumber(const QString& key) {
    // A key of one character has nothing after its head to read, so it gives 0.
    if (key.size() < 2) return 0;
    return roundHalfEven(leadingNumber(QStringView(key).mid(1)));
}

}  // namespace tf::catalogue
