// SPDX-License-Identifier: GPL-3.0-or-later
// Element kinds that parsing and writing both have to agree on (internal to src/html/).
#pragma once

#include <QStringView>

namespace tf::html {

// Elements that never have content or an end tag (<br>, <input>, ...).
bool isVoidElement(QStringView tagName);
// Elements whose content is text, not markup (<style>, <script>, ...).
bool isRawTextElement(QStringView tagName);

}  // namespace tf::html
