// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/password_file.h"

#include "platform/gbk.h"

#include <cstdint>

namespace tf::dialogs {

std::optional<QString> decodePasswordFile(const QByteArray& bytes) {
    QByteArray codes;  // the password in GBK bytes
    qsizetype pos = 0;
    for (;;) {
        // Only lines ended by CR LF are read, so a final line without one is never seen.
        const qsizetype end = bytes.indexOf("\r\n", pos);
        if (end < 0) break;
        const QByteArray line = bytes.mid(pos, end - pos).trimmed();
        pos = end + 2;
        if (line.isEmpty()) continue;
        bool ok = false;
        const int value = line.toInt(&ok);
        // A value that falls outside the signed 16-bit range once 7 is subtracted makes the file
        // unreadable.
        if (!ok || value - 7 < INT16_MIN || value - 7 > INT16_MAX) return std::nullopt;
        // Negative values become codes of 0x8000 and above, which are the double-byte characters.
        const auto code = static_cast<std::uint16_t>(static_cast<std::int16_t>(value - 7));
        // A code above 0xFF is written as two bytes, high byte first. For example, the line "60"
        // gives code 53, a single byte.
        if (code > 0xFF) codes.append(static_cast<char>(code >> 8));
        codes.append(static_cast<char>(code & 0xFF));
    }
    return gbk::decode(codes);
}

QByteArray encodePasswordFile(const QString& password) {
    const QByteArray codes = gbk::encode(password);
    QByteArray out;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const auto b = static_cast<std::uint8_t>(codes[i]);
        int code = b;
        // A lead byte with no byte after it is written on its own as a single code.
        if (b >= 0x80 && i + 1 < codes.size()) {
            // Lead byte of a double-byte character: the pair read as a signed 16-bit code.
            code = static_cast<std::int16_t>((b << 8) | static_cast<std::uint8_t>(codes[i + 1]));
            ++i;
        }
        // A single byte keeps its value, so "5" (byte 53) is written as "60".
        out += QByteArray::number(code + 7) + "\r\n";
    }
    // The extra CR LF ends the file with an empty line, which the reader skips.
    out += "\r\n";
    return out;
}

}  // namespace tf::dialogs
