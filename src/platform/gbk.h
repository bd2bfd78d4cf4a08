// SPDX-License-Identifier: GPL-3.0-or-later
// Text files the program shares with the Windows edition (password file, lists, banks, records)
// are GBK. iconv does the conversion; a character GBK cannot hold is written as "?".
#pragma once

#include <QByteArray>
#include <QString>

namespace tf::gbk {

QByteArray encode(const QString& text);
QString decode(const QByteArray& bytes);  // invalid bytes become U+FFFD
// UTF-8 when the bytes are valid UTF-8, else GBK: text that may come from either edition.
QString decodeUtf8OrGbk(const QByteArray& bytes);

}  // namespace tf::gbk
