// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/typed_text.h"

namespace tf::games {

QString withoutInputMethodForms(const QString& typed) {
    QString out;
    out.reserve(typed.size());
    for (QChar c : typed) {
        const char16_t u = c.unicode();
        if (c.isSpace() || u == 0x3000 || u == 0x00A0) continue;
        // Full-width forms sit 0xFEE0 above ASCII: '１' (U+FF11) becomes '1' (U+0031) and '＋'
        // (U+FF0B) becomes '+'.
        if (u >= 0xFF01 && u <= 0xFF5E)
            out += QChar(static_cast<char16_t>(u - 0xFEE0));
        else
            out += c;
    }
    return out;
}

}  // namespace tf::games
