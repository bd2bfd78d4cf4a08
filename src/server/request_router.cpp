// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/request_router.h"

#include "server/server_pages.h"
#include "server/upload_fields.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace tf::server {
namespace {

ServerResponse page(int status, QByteArray body) { return {status, "text/html; charset=utf-8", std::move(body), {}}; }
ServerResponse fail(int status, const QString& message) { return page(status, errorPage(status, message)); }

QString notFoundMessage() { return QStringLiteral("没有这个网页。"); }

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

}  // namespace

RequestRouter::RequestRouter(ScoreStore& store, QString contentRoot, ServerLimits limits)
    : store_(store),
      contentRoot_(std::move(contentRoot)),
      limits_(limits),
      uploads_(limits.uploadsPerMinute),
      reads_(limits.readsPerMinute) {}

ServerResponse RequestRouter::handle(const ServerRequest& request, qint64 nowMs) {
    if (request.path.size() + request.query.size() + 1 > limits_.maxTargetBytes)
        return fail(414, QStringLiteral("网址太长了。"));
    // Paths are compared as sent: an encoded "%2e%2e" or a doubled slash is no page of ours.
    const QByteArray& path = request.path;
    const bool isUpload = path == "/plim/qorvu.asp";
    if (request.method != "GET" && request.method != "HEAD") {
        ServerResponse r = fail(405, QStringLiteral("这个网页只能打开来看，不能用这种方式发送。"));
        r.allow = "GET, HEAD";
        return r;
    }
    if (request.bodyBytes > limits_.maxBodyBytes) return fail(413, QStringLiteral("请求的内容太多了。"));
    RateLimiter& limiter = isUpload ? uploads_ : reads_;
    if (!limiter.allow(request.client, nowMs))
        return fail(429, QStringLiteral("发送得太快了，请过一分钟再试。"));

    if (isUpload) return upload(request);
    if (path == "/qorvuall.asp" || path == "/") return ranking(request);
    static const QRegularExpression problem(QStringLiteral("^/qorvu/yyts/yyt([456])\\.asp$"));
    static const QRegularExpression pictureName(QStringLiteral("^/qorvu/yyts/(yyt[456]_[0-9]{1,3}\\.gif)$"));
    const QString text = QString::fromLatin1(path);
    if (const auto m = problem.match(text); m.hasMatch()) return wordProblem(m.captured(1).toInt(), request);
    if (const auto m = pictureName.match(text); m.hasMatch()) return picture(m.captured(1));
    return fail(404, notFoundMessage());
}

ServerResponse RequestRouter::upload(const ServerRequest& request) {
    const auto read = readUpload(request.query);
    if (const auto* no = std::get_if<Rejection>(&read)) return fail(no->status, no->message);
    const UploadRecord& record = std::get<UploadRecord>(read);
    if (request.method == "HEAD") return page(200, {});  // looking is not sending
    QString error;
    if (!store_.add(record, &error)) {
        qWarning("tallyfern-server: a result was not stored: %s", qPrintable(error));
        return fail(503, QStringLiteral("成绩暂时存不进去，请过一会儿再试。"));
    }
    const int rank = store_.rankOf(record.topic, record.seconds);
    const int results = store_.countFor({record.topic, {}, {}});
    return page(200, uploadAnswerPage(record, rank, results));
}

ServerResponse RequestRouter::ranking(const ServerRequest& request) {
    const QueryPairs query = decodeQuery(request.query);
    if (!query.error.isEmpty()) return fail(400, query.error);
    RankingView view;
    view.filter.topic = query.value(QStringLiteral("topic")).trimmed();
    view.filter.grade = query.value(QStringLiteral("grade")).trimmed();
    view.filter.province = query.value(QStringLiteral("location")).trimmed();
    if (view.filter.topic.size() > kMaxTopicLength) return fail(400, QStringLiteral("题目名称太长。"));
    if (!view.filter.grade.isEmpty() && !knownGrades().contains(view.filter.grade))
        return fail(400, QStringLiteral("年级不在列表里。"));
    if (!view.filter.province.isEmpty() && !knownProvinces().contains(view.filter.province))
        return fail(400, QStringLiteral("地区不在列表里。"));
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,6}$"));
    const QString pageText = query.value(QStringLiteral("page"));
    if (!pageText.isEmpty() && !number.match(pageText).hasMatch()) return fail(400, QStringLiteral("页码不对。"));
    view.page = std::max(1, pageText.isEmpty() ? 1 : pageText.toInt());

    const int size = limits_.rankingPageSize;
    const int total = view.filter.topic.isEmpty() ? store_.topicCount() : store_.countFor(view.filter);
    view.results = total;
    view.pageCount = std::max(1, (total + size - 1) / size);
    view.page = std::min(view.page, view.pageCount);
    const int offset = (view.page - 1) * size;
    if (view.filter.topic.isEmpty()) view.topics = store_.topics(offset, size);
    else view.rows = store_.ranking(view.filter, offset, size);
    return page(200, rankingPage(view));
}

ServerResponse RequestRouter::wordProblem(int grade, const ServerRequest& request) {
    const QueryPairs query = decodeQuery(request.query);
    static const QRegularExpression id(QStringLiteral("^[1-9][0-9]{0,2}$"));
    const QString n = query.value(QStringLiteral("ID"));
    if (!query.error.isEmpty() || !id.match(n).hasMatch())
        return fail(404, QStringLiteral("没有这道题：题号应该是1到999之间的数。"));
    const auto bytes =
        readFile(QDir(contentRoot_).filePath(QStringLiteral("qorvu/yyts/yyt%1/%2.htm").arg(grade).arg(n)));
    if (!bytes) return fail(404, QStringLiteral("没有这道题：%1年级第%2题还没有放到服务器上。").arg(grade).arg(n));
    return page(200, *bytes);
}

ServerResponse RequestRouter::picture(const QString& name) {
    const auto bytes = readFile(QDir(contentRoot_).filePath(QStringLiteral("qorvu/yyts/") + name));
    if (!bytes) return fail(404, notFoundMessage());
    return {200, "image/gif", *bytes, {}};
}

}  // namespace tf::server
