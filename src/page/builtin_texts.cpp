// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/builtin_texts.h"

#include <QFile>

static void initTextsResource() { Q_INIT_RESOURCE(texts); }

namespace tf {

QString builtinText(int n) { return builtinTextFile(QStringLiteral("text%1.txt").arg(n)); }

QString builtinTextFile(const QString& name) {
    static const bool initialised = (initTextsResource(), true);
    (void)initialised;
    QFile f(QStringLiteral(":/texts/") + name);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(f.readAll());
    // Kept with LF in the repository; the program's texts break lines with CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\n', QStringLiteral("\r\n"));
    while (text.endsWith(QStringLiteral("\r\n"))) text.chop(2);
    return text;
}

}  // namespace tf
