// SPDX-License-Identifier: GPL-3.0-or-later
#include "server_support.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <unistd.h>

namespace tf::server::testing {
namespace {

// Percent-encodes the UTF-8 bytes of the text. The result is plain ASCII, so reading it as Latin-1
// keeps it intact.
QString enc(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

// The first element of the command is the program. The call waits up to 120 s and succeeds only on
// a normal exit with code 0. Standard output and error are merged into output when output is
// given.
bool runAs(const QStringList& command, QString* output) {
    QProcess p;
    QStringList args = command;
    QString program = args.takeFirst();
    if (::geteuid() == 0) {  // the server refuses to run as root: run it as its own user
        args.prepend(program);
        args.prepend(QStringLiteral("--"));
        args.prepend(QStringLiteral("postgres"));
        args.prepend(QStringLiteral("-u"));
        program = QStringLiteral("runuser");
    }
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (output) *output = QString::fromLocal8Bit(p.readAll());
    return ok;
}

// Listening on port 0 lets the system pick a free loopback port. The probe closes when it leaves
// scope, so the server started next can bind that port.
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

}  // namespace

// Reads until the header's blank line and the whole Content-Length body have arrived, the peer
// closes, or 10 s pass with no data. An answer without Content-Length is read until the connection
// closes.
HttpAnswer rawRequest(quint16 port, const QByteArray& request) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000)) return {};
    socket.write(request);
    socket.waitForBytesWritten(5000);
    QByteArray all;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(10000)) {
        all += socket.readAll();
        const qsizetype end = all.indexOf("\r\n\r\n");
        if (end < 0) continue;
        // Keep-alive servers leave the line open: stop once the announced body is complete.
        const QByteArray head = all.left(end).toLower();
        const qsizetype at = head.indexOf("content-length:");
        if (at >= 0) {
            const qsizetype lineEnd = head.indexOf("\r\n", at);
            // 15 is the length of "content-length:". For example, with "content-length: 5" the
            // loop stops once 5 bytes follow the blank line.
            const qint64 length = head.mid(at + 15, lineEnd < 0 ? -1 : lineEnd - at - 15).trimmed().toLongLong();
            if (all.size() - end - 4 >= length) break;
        }
    }
    all += socket.readAll();
    HttpAnswer answer;
    const qsizetype end = all.indexOf("\r\n\r\n");
    // An answer that is empty, not HTTP/1.x, or has no blank line keeps status 0.
    if (!all.startsWith("HTTP/1.") || end < 0) return answer;
    // Characters 9 to 11 hold the code: "HTTP/1.1 404 Not Found" gives 404.
    answer.status = all.mid(9, 3).toInt();
    answer.headers = all.left(end);
    answer.body = all.mid(end + 4);
    return answer;
}

HttpAnswer get(quint16 port, const QByteArray& target, const QByteArray& method) {
    // "Connection: close" makes the server end the connection after its answer, so rawRequest also
    // stops on a server that does not announce a body length.
    return rawRequest(port, method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}

QByteArray uploadQuery(const QString& topic, int seconds, const QString& name, const QString& province,
                       const QString& grade, const QString& sex, const QString& date) {
    // The server's parameter names are used in a fixed order. xingbie is left out when sex is
    // empty.
    QString q = QStringLiteral("difsort=") + enc(topic) + QStringLiteral("&fenshutime=%1").arg(seconds) +
                QStringLiteral("&name=") + enc(name) + QStringLiteral("&location=") + enc(province) +
                QStringLiteral("&age=") + enc(grade);
    if (!sex.isEmpty()) q += QStringLiteral("&xingbie=") + enc(sex);
    q += QStringLiteral("&date=") + enc(date);
    return q.toLatin1();
}

// Each installed version with an initdb overwrites binDir_, so the last one listed wins. Every
// failed step sets why_ and returns with url_ still empty.
PostgresCluster::PostgresCluster() {
    const QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& v : versions) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/") + v + QStringLiteral("/bin");
        if (QFileInfo::exists(bin + QStringLiteral("/initdb"))) binDir_ = bin;
    }
    if (binDir_.isEmpty()) {
        why_ = QStringLiteral("PostgreSQL is not installed (no /usr/lib/postgresql/*/bin/initdb)");
        return;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        why_ = QStringLiteral("the Qt PostgreSQL driver (libqt6sql6-psql) is not installed");
        return;
    }
    dataDir_ = dir_.filePath(QStringLiteral("data"));
    QDir().mkpath(dataDir_);
    // runAs switches to the postgres user under root. That user must own the data folder and be
    // able to enter the temporary folder.
    if (::geteuid() == 0) {
        QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("postgres:postgres"), dir_.path()});
        QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("755"), dir_.path()});
    }
    QString out;
    // Trust authentication and a fixed superuser mean the URL needs no password. --no-sync skips
    // disk flushes for a throwaway cluster.
    if (!runAs({binDir_ + QStringLiteral("/initdb"), QStringLiteral("-D"), dataDir_, QStringLiteral("-A"),
                QStringLiteral("trust"), QStringLiteral("-U"), QStringLiteral("tallyfern"), QStringLiteral("-E"),
                QStringLiteral("UTF8"), QStringLiteral("--no-sync")},
               &out)) {
        why_ = QStringLiteral("initdb failed: ") + out;
        return;
    }
    const quint16 port = freePort();
    // The server listens only on loopback at the chosen port and keeps its socket in the data
    // folder. -F turns off fsync.
    const QString options = QStringLiteral("-h 127.0.0.1 -p %1 -k %2 -F").arg(port).arg(dataDir_);
    if (!runAs({binDir_ + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), dataDir_, QStringLiteral("-o"), options,
                QStringLiteral("-l"), dataDir_ + QStringLiteral("/server.log"), QStringLiteral("-w"),
                QStringLiteral("start")},
               &out)) {
        why_ = QStringLiteral("pg_ctl start failed: ") + out;
        return;
    }
    // url_ is set only after every step succeeded; it is what url() callers test.
    url_ = QStringLiteral("postgresql://tallyfern@127.0.0.1:%1/postgres").arg(port);
}

PostgresCluster::~PostgresCluster() {
    // Only a cluster that started is stopped, in immediate mode. QTemporaryDir's destructor then
    // removes the folder, because members are destroyed after this body.
    if (!url_.isEmpty())
        runAs({binDir_ + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), dataDir_, QStringLiteral("-m"),
               QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")},
              nullptr);
}

PostgresCluster& postgres() {
    // This local static is built at the first call and destroyed at program exit, so the cluster
    // is shared by the whole run.
    static PostgresCluster cluster;
    return cluster;
}

// Connects to the maintenance database "postgres" under a fixed connection name, then drops and
// recreates the named database. The URL is returned whether or not those statements ran.
QString freshPostgresDatabase(const QString& name) {
    const QString base = postgres().url();
    if (base.isEmpty()) return {};
    {
        QUrl url(base);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("tallyfern-admin"));
        db.setHostName(url.host());
        db.setPort(url.port());
        db.setUserName(url.userName());
        db.setDatabaseName(QStringLiteral("postgres"));
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + name);
            q.exec(QStringLiteral("CREATE DATABASE ") + name);
        }
        // The scope closes and destroys the handle before removeDatabase, so no open handle refers
        // to that connection name.
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tallyfern-admin"));
    QString url = base;
    // The base URL holds "/postgres" only as its path. For example, ".../postgres" with name "t_x"
    // becomes ".../t_x".
    url.replace(QStringLiteral("/postgres"), u'/' + name);
    return url;
}

}  // namespace tf::server::testing
