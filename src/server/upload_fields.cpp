// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/upload_fields.h"

#include "dialogs/upload_form.h"
#include "platform/gbk.h"

#include <QRegularExpression>

namespace tf::server {
namespace {

// UTF-8 first (what the desktop window sends); a value that is not UTF-8 is tried as GBK, the
// encoding older senders used; bytes that are neither are refused rather than stored as "?".
std::optional<QString> decodeValue(const QByteArray& bytes) {
    // A U+FFFD anywhere in the decoded text counts as a failed decode, so a value that itself
    // carries an encoded U+FFFD is refused too.
    const QString text = gbk::decodeUtf8OrGbk(bytes);
    if (text.contains(QChar::ReplacementCharacter)) return std::nullopt;
    return text;
}

// Tab, newline, carriage return and DEL all count as control characters; anything above 0x7f
// passes, the C1 range 0x80 to 0x9f included.
bool hasControlCharacter(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return true;
    return false;
}

// Every refusal built here carries status 400.
Rejection bad(const QString& message) { return {400, message}; }

}  // namespace

const QStringList& knownProvinces() { return dialogs::UploadForm::provinces(); }
const QStringList& knownGrades() { return dialogs::UploadForm::grades(); }

// The first pair with this key wins. A key that is missing and a key with an empty value both give
// an empty string; has() tells them apart.
QString QueryPairs::value(const QString& key) const {
    for (const auto& [k, v] : pairs)
        if (k == key) return v;
    return {};
}

bool QueryPairs::has(const QString& key) const {
    for (const auto& pair : pairs)
        if (pair.first == key) return true;
    return false;
}

QueryPairs decodeQuery(const QByteArray& encodedQuery) {
    QueryPairs out;
    // An empty query gives no pairs and no error, so readUpload then refuses it for its first
    // missing field.
    if (encodedQuery.isEmpty()) return out;
    for (const QByteArray& part : encodedQuery.split('&')) {
        // Parts left empty by "a&&b" or a trailing "&" are skipped.
        if (part.isEmpty()) continue;
        const qsizetype eq = part.indexOf('=');
        // Only the first '=' splits, so "a=b=c" gives key "a" and value "b=c"; a part with no '='
        // is a key with an empty value.
        QByteArray rawKey = eq < 0 ? part : part.left(eq);
        QByteArray rawValue = eq < 0 ? QByteArray() : part.mid(eq + 1);
        // Forms write a blank as "+"; the desktop window encodes a real "+" as %2B.
        rawKey.replace('+', ' ');
        rawValue.replace('+', ' ');
        const auto key = decodeValue(QByteArray::fromPercentEncoding(rawKey));
        const auto value = decodeValue(QByteArray::fromPercentEncoding(rawValue));
        // The first bad pair ends decoding; the pairs gathered so far come back with the error,
        // and readUpload uses only the error.
        if (!key || !value) {
            out.error = QStringLiteral("有的内容既不是UTF-8也不是GBK编码，看不懂。");
            return out;
        }
        if (hasControlCharacter(*key) || hasControlCharacter(*value)) {
            out.error = QStringLiteral("内容里有不能显示的控制字符。");
            return out;
        }
        // Keys are compared after decoding, so "name" and "na%6De" count as the same key.
        if (out.has(*key)) {
            out.error = QStringLiteral("“") + *key + QStringLiteral("”这一项出现了两次。");
            return out;
        }
        out.pairs.append({*key, *value});
    }
    return out;
}

std::variant<UploadRecord, Rejection> readUpload(const QByteArray& encodedQuery) {
    const QueryPairs query = decodeQuery(encodedQuery);
    if (!query.error.isEmpty()) return bad(query.error);

    // These six must be present, while xingbie may be left out. Presence is checked for all of
    // them before any value is checked, so a missing field is reported ahead of a malformed one.
    static const std::pair<const char16_t*, const char16_t*> required[] = {
        {u"difsort", u"题目"}, {u"fenshutime", u"用时"}, {u"name", u"姓名"},
        {u"location", u"省份"}, {u"age", u"年级"},       {u"date", u"日期"},
    };
    for (const auto& [key, label] : required) {
        if (!query.has(QString::fromUtf16(key)))
            return bad(QStringLiteral("缺少“") + QString::fromUtf16(label) + QStringLiteral("”一项，成绩没有记下。"));
    }

    UploadRecord r;
    // Values are trimmed before they are checked, so a topic of only blanks counts as empty. Its
    // length is QString::size, counted in UTF-16 units.
    r.topic = query.value(QStringLiteral("difsort")).trimmed();
    if (r.topic.isEmpty()) return bad(QStringLiteral("题目名称是空的，成绩没有记下。"));
    if (r.topic.size() > kMaxTopicLength)
        return bad(QStringLiteral("题目名称太长（最多%1个字），成绩没有记下。").arg(kMaxTopicLength));

    // One to six ASCII digits only, so signs, inner blanks and "1e3" never reach toInt. "000000"
    // gives 0 and fails the lower bound, and "999999" fails the upper one.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
    const QString time = query.value(QStringLiteral("fenshutime")).trimmed();
    // -1 marks text that did not match, so the range check below refuses it.
    const int seconds = digits.match(time).hasMatch() ? time.toInt() : -1;
    if (seconds < 1 || seconds > kMaxSeconds)
        return bad(QStringLiteral("用时应该是1到%1之间的整秒数，成绩没有记下。").arg(kMaxSeconds));
    r.seconds = seconds;

    r.name = query.value(QStringLiteral("name")).trimmed();
    if (r.name.isEmpty()) return bad(QStringLiteral("姓名是空的，成绩没有记下。"));
    if (r.name.size() > kMaxNameLength)
        return bad(QStringLiteral("姓名太长（最多%1个字），成绩没有记下。").arg(kMaxNameLength));

    r.province = query.value(QStringLiteral("location")).trimmed();
    // An exact, case-sensitive match against the upload form's own list, done after trimming.
    if (!knownProvinces().contains(r.province))
        return bad(QStringLiteral("省份或地区不在列表里，成绩没有记下。"));
    r.grade = query.value(QStringLiteral("age")).trimmed();
    if (!knownGrades().contains(r.grade)) return bad(QStringLiteral("年级不在列表里，成绩没有记下。"));

    // Not trimmed: " [男]" is refused, while a missing key gives an empty string, which is
    // accepted.
    r.sex = query.value(QStringLiteral("xingbie"));
    if (!r.sex.isEmpty() && r.sex != QStringLiteral("[男]") && r.sex != QStringLiteral("[女]"))
        return bad(QStringLiteral("性别只能是“男”或“女”，成绩没有记下。"));

    // The pattern is built once with the length limit filled in, "{1,20}". It checks only the
    // characters used: "99/99/99" passes. An empty date fails the minimum of one.
    static const QRegularExpression dateText(QStringLiteral("^[0-9/.\\- 年月日]{1,%1}$").arg(kMaxDateLength));
    r.date = query.value(QStringLiteral("date")).trimmed();
    if (!dateText.match(r.date).hasMatch()) return bad(QStringLiteral("日期的写法不对，成绩没有记下。"));
    return r;
}

}  // namespace tf::server
