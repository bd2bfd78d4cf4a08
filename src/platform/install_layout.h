// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program folder is. Run from its build folder or a copied folder, the program folder
// is the executable's folder. Installed (the executable in <prefix>/bin, the content in
// <prefix>/share/tallyfern), it is that shared folder, with the user's own data folder over it
// for what the program writes.
#pragma once

#include <QString>

namespace tf {

struct FolderLayout {
    QString root;      // the content: help.htm, zimu/, …
    QString userRoot;  // where records and the password file are written; empty: root itself
};

FolderLayout programFolderFor(const QString& executableDir, const QString& userDataDir);

}  // namespace tf
