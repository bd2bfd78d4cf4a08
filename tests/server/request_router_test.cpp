// SPDX-License-Identifier: GPL-3.0-or-later
// The router without sockets: what each request is answered with, and what reaches the store.
#include "server/request_router.h"
#include "server/server_pages.h"
#include "server_support.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

namespace tf::server {
namespace {

using testing::uploadQuery;

// Each test gets a fresh SQLite store in a temporary folder and a content folder holding one
// worked-problem page and one picture. The router is built over both, so responses and stored rows
// can be checked without sockets.
class RouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        store = ScoreStore::open(dir.filePath("scores.sqlite"), &error);
        // ASSERT here stops the test before the router is built over a null store.
        ASSERT_TRUE(store) << error.toStdString();
        QDir(dir.path()).mkpath("content/qorvu/yyts/yyt4");
        QFile page(dir.filePath("content/qorvu/yyts/yyt4/3.htm"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<!DOCTYPE html><meta charset=utf-8><p>第3题</p>");
        // The page is closed so its bytes are on disk before the router reads the folder.
        page.close();
        QFile picture(dir.filePath("content/qorvu/yyts/yyt4_3.gif"));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write("GIF89a");
        // The router is built with the limits as they stand now. A test that changes limits builds
        // a new router, as the rate test below does.
        router = std::make_unique<RequestRouter>(*store, dir.filePath("content"), limits);
    }

    // Defaults to GET from one fixed client address. nowMs is passed in as the clock, so
    // time-based limits can be tested by moving it forward instead of waiting.
    ServerResponse send(const QByteArray& path, const QByteArray& query, const QByteArray& method = "GET",
                        const QString& client = "10.0.0.1") {
        return router->handle({method, path, query, client, 0}, nowMs);
    }

    QTemporaryDir dir;
    std::unique_ptr<ScoreStore> store;
    ServerLimits limits;
    std::unique_ptr<RequestRouter> router;
    qint64 nowMs = 1000;
};

// A faster time ranks higher: 50 s ranks first ahead of 80 s, out of 2 results.
TEST_F(RouterTest, AnUploadIsStoredAndAnsweredWithTheRank) {
    EXPECT_EQ(send("/plim/qorvu.asp", uploadQuery("加减乘除/10以内加法【20题】", 80, "小明")).status, 200);
    const ServerResponse r = send("/plim/qorvu.asp", uploadQuery("加减乘除/10以内加法【20题】", 50, "小红"));
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(QString::fromUtf8(r.body).contains("小红，你在“加减乘除/10以内加法【20题】”用了50秒，现在排第<b>1</b>名（这个题目一共2个成绩）"));
    EXPECT_EQ(store->totalResults(), 2);
    // An equal time stands after the earlier one, as the ranking page lists them.
    const ServerResponse tie = send("/plim/qorvu.asp", uploadQuery("加减乘除/10以内加法【20题】", 50, "小刚"));
    EXPECT_TRUE(QString::fromUtf8(tie.body).contains("现在排第<b>2</b>名（这个题目一共3个成绩）"));
}

// The percent-encoded bytes are not valid UTF-8. The router decodes them as GBK, and the stored
// name and province are checked as Unicode text.
TEST_F(RouterTest, GbkQueriesOfOlderSendersAreReadAsWell) {
    // "张三" and "北京" and "三年级" in GBK, percent-encoded byte by byte.
    const QByteArray query = "difsort=%BC%D3%BC%F5%A1%BE20%CC%E2%A1%BF&fenshutime=33&name=%D5%C5%C8%FD"
                             "&location=%B1%B1%BE%A9&age=%C8%FD%C4%EA%BC%B6&date=2026-12-12";
    ASSERT_EQ(send("/plim/qorvu.asp", query).status, 200);
    const auto rows = store->ranking({QStringLiteral("加减【20题】"), {}, {}}, 0, 10);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].record.name, QStringLiteral("张三"));
    EXPECT_EQ(rows[0].record.province, QStringLiteral("北京"));
}

// message only needs to be a part of the page text, so each case names just the words that
// identify the refusal.
struct BadCase {
    const char* what;
    QByteArray method;
    QByteArray path;
    QByteArray query;
    int status;
    const char16_t* message;  // a part of the Chinese message on the page
};

// Each bad request gets a 4xx page with a message a parent can read, and nothing is stored.
TEST_F(RouterTest, BadRequestsAreRefusedAndNothingIsStored) {
    // Every case starts from one good upload. without drops a key; with replaces the value of a
    // key already present and leaves the query unchanged if the key is missing.
    const QByteArray good = uploadQuery("加减乘除/10以内加法【20题】", 80, "小明");
    auto without = [&](const QByteArray& key) {
        QList<QByteArray> parts = good.split('&');
        parts.removeIf([&](const QByteArray& p) { return p.startsWith(key + '='); });
        return parts.join('&');
    };
    auto with = [&](const QByteArray& key, const QByteArray& value) {
        QList<QByteArray> parts = good.split('&');
        for (QByteArray& p : parts)
            if (p.startsWith(key + '=')) p = key + '=' + value;
        return parts.join('&');
    };
    const QByteArray upload = "/plim/qorvu.asp";
    // Time must be a whole number from 1 to 86400: zero, negative, fractional, suffixed and 86401
    // are all refused. The length limits are exceeded by exactly one: 17 name characters, 81 topic
    // bytes, 21 date bytes.
    const std::vector<BadCase> cases{
        {"no topic", "GET", upload, without("difsort"), 400, u"缺少“题目”"},
        {"no time", "GET", upload, without("fenshutime"), 400, u"缺少“用时”"},
        {"no name", "GET", upload, without("name"), 400, u"缺少“姓名”"},
        {"no province", "GET", upload, without("location"), 400, u"缺少“省份”"},
        {"no grade", "GET", upload, without("age"), 400, u"缺少“年级”"},
        {"no date", "GET", upload, without("date"), 400, u"缺少“日期”"},
        {"empty query", "GET", upload, "", 400, u"缺少"},
        {"blank name", "GET", upload, with("name", "%20%20"), 400, u"姓名是空的"},
        {"overlong name", "GET", upload, with("name", QUrl::toPercentEncoding(QString(17, u'明'))), 400, u"姓名太长"},
        {"overlong topic", "GET", upload, with("difsort", QByteArray(81, 'a')), 400, u"题目名称太长"},
        {"empty topic", "GET", upload, with("difsort", ""), 400, u"题目名称是空的"},
        {"negative time", "GET", upload, with("fenshutime", "-5"), 400, u"整秒数"},
        {"zero time", "GET", upload, with("fenshutime", "0"), 400, u"整秒数"},
        {"huge time", "GET", upload, with("fenshutime", "99999999999"), 400, u"整秒数"},
        {"time beyond a day", "GET", upload, with("fenshutime", "86401"), 400, u"整秒数"},
        {"fractional time", "GET", upload, with("fenshutime", "12.5"), 400, u"整秒数"},
        {"time with letters", "GET", upload, with("fenshutime", "12abc"), 400, u"整秒数"},
        {"unknown province", "GET", upload, with("location", QUrl::toPercentEncoding("火星")), 400, u"省份"},
        {"unknown grade", "GET", upload, with("age", QUrl::toPercentEncoding("大学")), 400, u"年级不在列表里"},
        {"odd sex", "GET", upload, with("xingbie", "x"), 400, u"性别"},
        {"bad date", "GET", upload, with("date", "tomorrow"), 400, u"日期"},
        {"overlong date", "GET", upload, with("date", QByteArray(21, '1')), 400, u"日期"},
        {"invalid UTF-8 and GBK", "GET", upload, with("name", "%FF%FF%FF"), 400, u"编码"},
        {"control character", "GET", upload, with("name", "a%0Ab"), 400, u"控制字符"},
        {"key twice", "GET", upload, good + "&name=x", 400, u"出现了两次"},
        {"SQL in the time", "GET", upload, with("fenshutime", "1;DROP%20TABLE%20results"), 400, u"整秒数"},
        {"SQL in the grade", "GET", upload, with("age", "%27%20OR%20%271%27%3D%271"), 400, u"年级"},
        {"markup as grade", "GET", upload, with("age", "%3Cscript%3E"), 400, u"年级"},
        {"POST", "POST", upload, good, 405, u"不能用这种方式"},
        {"PUT", "PUT", upload, good, 405, u"不能用这种方式"},
        {"DELETE on the ranking", "DELETE", "/qorvuall.asp", "", 405, u"不能用这种方式"},
        {"unknown page", "GET", "/admin.asp", "", 404, u"没有这个网页"},
        {"path trick", "GET", "/qorvu/yyts/../../etc/passwd", "", 404, u"没有这个网页"},
        {"encoded path trick", "GET", "/qorvu/yyts/%2e%2e/yyt4.asp", "ID=1", 404, u"没有这个网页"},
        {"picture outside its folder", "GET", "/qorvu/yyts/../yyt4_3.gif", "", 404, u"没有这个网页"},
        {"worked problem without ID", "GET", "/qorvu/yyts/yyt4.asp", "", 404, u"没有这道题"},
        {"worked problem ID with a path", "GET", "/qorvu/yyts/yyt4.asp", "ID=..%2F..%2F3", 404, u"没有这道题"},
        {"worked problem ID zero", "GET", "/qorvu/yyts/yyt4.asp", "ID=0", 404, u"没有这道题"},
        {"worked problem not there", "GET", "/qorvu/yyts/yyt4.asp", "ID=999", 404, u"还没有放到服务器上"},
        {"unknown grade of problems", "GET", "/qorvu/yyts/yyt7.asp", "ID=1", 404, u"没有这个网页"},
        {"overlong request", "GET", upload, good + "&pad=" + QByteArray(3000, 'x'), 414, u"网址太长"},
        {"ranking with a bad grade", "GET", "/qorvuall.asp", "topic=a&grade=%3Cb%3E", 400, u"年级不在列表里"},
        {"ranking with a bad page", "GET", "/qorvuall.asp", "page=-1", 400, u"页码"},
    };
    // Each refusal is checked three ways: the status, the readable message, and the absence of any
    // raw "<script>" copied from the input into the page.
    for (const BadCase& c : cases) {
        const ServerResponse r = send(c.path, c.query, c.method);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_TRUE(QString::fromUtf8(r.body).contains(QString::fromUtf16(c.message))) << c.what;
        EXPECT_FALSE(r.body.contains("<script>")) << c.what;
    }
    // After every refusal the store is still empty, and the good query still succeeds, so no
    // refusal leaves the router in a broken state.
    EXPECT_EQ(store->totalResults(), 0);
    EXPECT_EQ(send("/plim/qorvu.asp", good).status, 200);  // the same server still takes a good one
}

// Markup in a stored name is escaped on the ranking page, not output as a tag.
TEST_F(RouterTest, ANameWithMarkupIsShownAsText) {
    const QString name = QStringLiteral("<script>明");
    ASSERT_EQ(send("/plim/qorvu.asp", uploadQuery("T【10题】", 9, name)).status, 200);
    const QByteArray page = send("/qorvuall.asp", "topic=T%E3%80%9010%E9%A2%98%E3%80%91").body;
    EXPECT_TRUE(page.contains("&lt;script&gt;明"));
    EXPECT_FALSE(page.contains("<script>"));
}

TEST_F(RouterTest, RankingIsFastestFirstWithFiltersAndPages) {
    // Times run from 100 s down to 41 s, so 童59 is fastest. Each upload comes from its own
    // address, so the per-address limit never holds one back.
    for (int i = 0; i < 60; ++i) {
        const QString grade = i % 2 ? "三年级" : "四年级";
        ASSERT_EQ(send("/plim/qorvu.asp", uploadQuery("T【10题】", 100 - i, QStringLiteral("童%1").arg(i), "上海", grade),
                       "GET", QStringLiteral("10.0.%1.1").arg(i))
                      .status,
                  200);
    }
    // Pages hold 50 rows: rank 50 is 童10 (90 s), and 童9 is first on page 2 at rank 51. The "<"
    // after 童9 keeps the check from matching 童59.
    const QString first = QString::fromUtf8(send("/qorvuall.asp", "topic=T%E3%80%9010%E9%A2%98%E3%80%91").body);
    EXPECT_TRUE(first.contains("<tr><td>1</td><td>童59</td>"));
    EXPECT_TRUE(first.contains("<tr><td>50</td><td>童10</td>"));
    EXPECT_FALSE(first.contains("童9<"));
    EXPECT_TRUE(first.contains("第1页，共2页"));
    const QString second = QString::fromUtf8(send("/qorvuall.asp", "topic=T%E3%80%9010%E9%A2%98%E3%80%91&page=2").body);
    EXPECT_TRUE(second.contains("<tr><td>51</td><td>童9</td>"));
    // Only even i is 四年级, so this filter keeps 30 results, and 童58 (42 s) is first among them.
    const QString third = QString::fromUtf8(
        send("/qorvuall.asp", "topic=T%E3%80%9010%E9%A2%98%E3%80%91&grade=%E5%9B%9B%E5%B9%B4%E7%BA%A7").body);
    EXPECT_TRUE(third.contains("<tr><td>1</td><td>童58</td>"));
    EXPECT_TRUE(third.contains("共30个成绩"));
    // With no topic the page lists the topics, each with its best time and its number of results:
    // 41 s over 60.
    const QString topics = QString::fromUtf8(send("/qorvuall.asp", "").body);
    EXPECT_TRUE(topics.contains("T【10题】</a></td><td>41秒</td><td>60</td>"));
}

TEST_F(RouterTest, WorkedProblemsAndTheirPicturesAreServedFromTheContentFolder) {
    // ID=3 is served from the yyt4 folder as 3.htm. The picture comes from beside that folder with
    // a content type that matches its suffix.
    const ServerResponse page = send("/qorvu/yyts/yyt4.asp", "ID=3");
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.body.contains("第3题"));
    const ServerResponse picture = send("/qorvu/yyts/yyt4_3.gif", "");
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.contentType, "image/gif");
}

// With a limit of 3, the fourth upload from one address within the minute gets 429. Another
// address is not held back, and the first is accepted again once the clock moves 60 s. The total
// is 3 + 1 + 1 = 5.
TEST_F(RouterTest, OneAddressSendingTooFastIsHeldBackForAMinute) {
    limits.uploadsPerMinute = 3;
    router = std::make_unique<RequestRouter>(*store, dir.filePath("content"), limits);
    const QByteArray q = uploadQuery("T【10题】", 9, "小明");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(send("/plim/qorvu.asp", q).status, 200);
    const ServerResponse held = send("/plim/qorvu.asp", q);
    EXPECT_EQ(held.status, 429);
    EXPECT_TRUE(QString::fromUtf8(held.body).contains("请过一分钟再试"));
    EXPECT_EQ(send("/plim/qorvu.asp", q, "GET", "10.0.0.2").status, 200);  // another family is not held
    nowMs += 60'000;
    EXPECT_EQ(send("/plim/qorvu.asp", q).status, 200);
    EXPECT_EQ(store->totalResults(), 5);
}

// HEAD gets the same 200 as GET but stores nothing, so a probe does not add a result.
TEST_F(RouterTest, AHeadRequestOfTheUploadStoresNothing) {
    EXPECT_EQ(send("/plim/qorvu.asp", uploadQuery("T【10题】", 9, "小明"), "HEAD").status, 200);
    EXPECT_EQ(store->totalResults(), 0);
}

}  // namespace
}  // namespace tf::server
