// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

namespace tf {

QString shortDateText(const QDate& d) { return d.toString(QStringLiteral("yyyy/M/d")); }
// H drops the hour's leading zero while mm and ss keep two digits, giving 9:07:05.
QString longTimeText(const QTime& t) { return t.toString(QStringLiteral("H:mm:ss")); }

}  // namespace tf
