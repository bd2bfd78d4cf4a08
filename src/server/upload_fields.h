// SPDX-License-Identifier: GPL-3.0-or-later
// An upload from the score window, read from its query and checked field by field. The desktop
// window sends percent-encoded UTF-8; older senders put GBK bytes into the query as they are.
// Anything that does not read as one result of one child is refused with a message a parent can
// understand, and nothing of it is stored.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <variant>

namespace tf::server {

struct UploadRecord {
    QString topic;     // difsort: "parent/node【n题】"
    int seconds = 0;   // fenshutime
    QString name;
    QString province;  // location
    QString grade;     // age
    QString sex;       // xingbie: "[男]", "[女]" or empty
    QString date;
};

struct Rejection {
    int status = 400;
    QString message;  // Chinese, shown on the error page
};

// Limits of one upload's fields, in characters.
inline constexpr int kMaxTopicLength = 80;
inline constexpr int kMaxNameLength = 16;
inline constexpr int kMaxDateLength = 20;
inline constexpr int kMaxSeconds = 86400;  // a whole day: any longer is not a thinking time

std::variant<UploadRecord, Rejection> readUpload(const QByteArray& encodedQuery);

// The query's pairs, each value decoded as UTF-8 or, failing that, GBK. A key that comes twice,
// a value in neither encoding, or a control character is an error (its message in `error`).
struct QueryPairs {
    QList<std::pair<QString, QString>> pairs;
    QString error;
    QString value(const QString& key) const;
    bool has(const QString& key) const;
};
QueryPairs decodeQuery(const QByteArray& encodedQuery);

const QStringList& knownProvinces();
const QStringList& knownGrades();

}  // namespace tf::server
