// SPDX-License-Identifier: GPL-3.0-or-later
// tallyfern-server: the score and worked-problem server on its own, for a school that runs one
// server for many machines (the desktop program runs the same server inside itself otherwise).
#include "platform/install_layout.h"
#include "server/http_front.h"
#include "server/score_store.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>

namespace {

QString defaultDatabase() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return QDir(dir).filePath(QStringLiteral("scores.sqlite"));
}

int positive(const QCommandLineParser& parser, const QString& option, int fallback) {
    if (!parser.isSet(option)) return fallback;
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    return ok && value >= 0 ? value : fallback;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tallyfern"));
    QCoreApplication::setApplicationName(QStringLiteral("Tallyfern"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tallyfern score and worked-problem server"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("listen"), QStringLiteral("Address and port to listen on."),
                      QStringLiteral("HOST:PORT"), QStringLiteral("127.0.0.1:8080")});
    parser.addOption({QStringLiteral("database"),
                      QStringLiteral("SQLite file, or postgresql://user:password@host:port/name."),
                      QStringLiteral("URL")});
    parser.addOption({QStringLiteral("content"), QStringLiteral("The program folder with qorvu/yyts/."),
                      QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("uploads-per-minute"), QStringLiteral("Uploads one address may send a minute (0: no limit)."),
                      QStringLiteral("N")});
    parser.addOption({QStringLiteral("reads-per-minute"), QStringLiteral("Pages one address may read a minute (0: no limit)."),
                      QStringLiteral("N")});
    parser.process(app);

    const QString listen = parser.value(QStringLiteral("listen"));
    const qsizetype colon = listen.lastIndexOf(u':');
    bool portOk = false;
    const int port = colon < 0 ? -1 : listen.mid(colon + 1).toInt(&portOk);
    QHostAddress host(colon < 0 ? QString() : listen.left(colon).remove(u'[').remove(u']'));
    if (listen.left(colon) == QStringLiteral("localhost")) host = QHostAddress::LocalHost;
    if (!portOk || port < 0 || port > 65535 || host.isNull()) {
        std::fprintf(stderr, "tallyfern-server: --listen wants HOST:PORT, e.g. 0.0.0.0:8080\n");
        return 2;
    }

    const QString database = parser.isSet(QStringLiteral("database")) ? parser.value(QStringLiteral("database"))
                                                                        : defaultDatabase();
    const QString content =
        parser.isSet(QStringLiteral("content"))
            ? parser.value(QStringLiteral("content"))
            : tf::programFolderFor(QCoreApplication::applicationDirPath(), QString()).root;

    tf::server::ServerLimits limits;
    limits.uploadsPerMinute = positive(parser, QStringLiteral("uploads-per-minute"), limits.uploadsPerMinute);
    limits.readsPerMinute = positive(parser, QStringLiteral("reads-per-minute"), limits.readsPerMinute);

    QString error;
    auto store = tf::server::ScoreStore::open(database, &error);
    if (!store) {
        std::fprintf(stderr, "tallyfern-server: cannot open the database: %s\n", qPrintable(error));
        return 1;
    }
    tf::server::RequestRouter router(*store, content, limits);
    tf::server::HttpFront front(router);
    const quint16 bound = front.start(host, static_cast<quint16>(port));
    if (!bound) {
        std::fprintf(stderr, "tallyfern-server: cannot listen on %s\n", qPrintable(listen));
        return 1;
    }
    std::printf("tallyfern-server listening on http://%s:%u (%s)\n", qPrintable(host.toString()), bound,
                store->isPostgres() ? "PostgreSQL" : qPrintable(database));
    std::fflush(stdout);
    return app.exec();
}
