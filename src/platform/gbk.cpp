// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gbk.h"

#include <QList>
#include <QStringDecoder>

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace tf::gbk {
namespace {

// Converts between two encodings; on an unconvertible input unit writes `replacement` and skips
// `skip` bytes, so a damaged file still reads as much as it can.
QByteArray convert(const char* to, const char* from, const QByteArray& in, const QByteArray& replacement, size_t skip) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return {};
    QByteArray out;
    std::vector<char> buf(4096);
    char* src = const_cast<char*>(in.constData());
    size_t srcLeft = static_cast<size_t>(in.size());
    while (srcLeft > 0) {
        char* dst = buf.data();
        size_t dstLeft = buf.size();
        const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf.data(), static_cast<qsizetype>(buf.size() - dstLeft));
        if (rc != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL: replace one unit and go on.
        out.append(replacement);
        const size_t n = std::min(skip, srcLeft);
        src += n;
        srcLeft -= n;
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    iconv_close(cd);
    return out;
}

}  // namespace

QByteArray encode(const QString& text) {
    // Work in UTF-32 so that one unconvertible character is skipped as one unit.
    QByteArray utf32;
    for (const uint c : text.toUcs4()) utf32.append(reinterpret_cast<const char*>(&c), 4);
    return convert("GBK", "UTF-32LE", utf32, QByteArray("?"), 4);
}

QString decode(const QByteArray& bytes) {
    const QByteArray utf8 = convert("UTF-8", "GBK", bytes, QByteArray("\xEF\xBF\xBD"), 1);
    return QString::fromUtf8(utf8);
}

QString decodeUtf8OrGbk(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? decode(bytes) : text;
}

}  // namespace tf::gbk
