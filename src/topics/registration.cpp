// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/registration.h"

namespace tf::topics {

// The decimal text is compared, so 7787701 starts with "77877". A negative number starts with "-"
// and matches no digit prefix.
bool numberStartsWith(int number, QStringView digits) { return QString::number(number).startsWith(digits); }

}  // namespace tf::topics
