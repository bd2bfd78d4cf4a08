// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/server_address.h"

#include "app/form1.h"
#include "page/page_settings.h"

namespace tf {

QString configuredServerAddress(const Form1& form) {
    QString address = form.scoreServerAddress.trimmed();
    if (address.isEmpty())
        address = form.platform.settings
                      .read(QStringLiteral("tallyfern"), QStringLiteral("network"), QStringLiteral("scoreServer"))
                      .trimmed();
    while (address.endsWith(u'/')) address.chop(1);
    return address;
}

QString serverAddress(const Form1& form) {
    QString address = configuredServerAddress(form);
    if (address.isEmpty() && form.ownServer) address = form.ownServer();
    while (address.endsWith(u'/')) address.chop(1);
    return address;
}

QString serverAddressForPages(const Form1& form) {
    const QString address = configuredServerAddress(form);
    // Returns the marker without calling ownServer, so nothing is started here. With no own server
    // set, the empty configured address is returned as it is.
    if (address.isEmpty() && form.ownServer) return page::ownServerMarker();
    return address;
}

}  // namespace tf
