// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/server_address.h"

#include "app/form1.h"

namespace tf {

QString serverAddress(const Form1& form) {
    QString address = form.scoreServerAddress.trimmed();
    if (address.isEmpty())
        address = form.platform.settings
                      .read(QStringLiteral("tallyfern"), QStringLiteral("network"), QStringLiteral("scoreServer"))
                      .trimmed();
    while (address.endsWith(u'/')) address.chop(1);
    return address;
}

}  // namespace tf
