// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/page_navigation.h"

#include "app/form1.h"
#include "app/server_address.h"
#include "page/opened_page.h"

#include <QUrl>

namespace tf {
namespace {

QString cannotOpenPage(const QString& target, const QString& why) {
    return QStringLiteral("<h2>这一页现在打不开</h2><p>") + why.toHtmlEscaped() + QStringLiteral("</p><p>") + target.toHtmlEscaped() +
           QStringLiteral("</p>");
}

void openInFirstView(Form1& f, const QString& target) {
    if (page::isWebAddress(target)) {
        f.writeBody(QStringLiteral("<p>正在打开，请稍等……</p>"));
        const std::uint64_t waitingPage = f.page.generation();
        f.platform.scoreServer.send(target, [&f, target, waitingPage](const ScoreServerReply& reply) {
            // The child may have gone on to another page meanwhile: that page stays.
            if (f.page.generation() != waitingPage) return;
            if (reply.status == 404) {
                f.writeBody(cannotOpenPage(target, QStringLiteral("服务器上没有这一页。")));
                return;
            }
            if (!brought(reply)) {
                // An answer that broke off after a good status line is a failed connection.
                f.writeBody(cannotOpenPage(target, reply.status >= 300
                                                       ? QStringLiteral("服务器没有给出这一页（HTTP ") +
                                                             QString::number(reply.status) + QStringLiteral("）。")
                                                       : QStringLiteral("没有连上服务器：") + reply.error));
                return;
            }
            f.writeBody(page::openedPageBody(page::decodePageText(reply.body), target));
        });
        return;
    }
    if (!page::isSafeRelativePath(target)) {
        f.writeBody(cannotOpenPage(target, QStringLiteral("这个地址不在程序的文件夹里。")));
        return;
    }
    const auto bytes = f.platform.folder.read(target);
    if (!bytes) {
        f.writeBody(cannotOpenPage(target, QStringLiteral("程序文件夹里没有找到这个文件。")));
        return;
    }
    f.writeBody(page::openedPageBody(page::decodePageText(*bytes), target));
}

// A file of the program folder for the second view. A place in it ("danci.htm#g3a") travels as
// the fragment of a file address: as part of a plain path it would name a file that is not there.
QString secondViewAddress(const Form1& f, const QString& target) {
    const qsizetype hash = target.indexOf(u'#');
    if (hash < 0) return f.platform.folder.absolutePath(target);
    QUrl url = QUrl::fromLocalFile(f.platform.folder.absolutePath(target.left(hash)));
    url.setFragment(target.mid(hash + 1));
    return url.toString();
}

}  // namespace

void openTarget(Form1& f, page::Navigation& to) {
    if (to.target.startsWith(page::ownServerMarker())) {
        const QString server = serverAddress(f);
        if (server.isEmpty()) {
            f.platform.page.bringToFront(PageArea::Browser1);
            f.writeBody(cannotOpenPage(to.target.mid(page::ownServerMarker().size()),
                                       QStringLiteral("程序自己的服务器没有启动起来。")));
            return;
        }
        to.target = server + to.target.mid(page::ownServerMarker().size());
    }
    f.platform.page.bringToFront(to.area);
    switch (to.area) {
    case PageArea::Browser1: openInFirstView(f, to.target); return;
    case PageArea::Browser2:
        if (page::isWebAddress(to.target)) {
            f.platform.page.navigateSecond(to.target);
        } else if (page::isSafeRelativePath(to.target.section(u'#', 0, 0))) {
            f.platform.page.navigateSecond(secondViewAddress(f, to.target));
        } else {
            f.platform.page.bringToFront(PageArea::Browser1);
            f.writeBody(cannotOpenPage(to.target, QStringLiteral("这个地址不在程序的文件夹里。")));
        }
        return;
    case PageArea::ClockPanel: return;
    }
}

}  // namespace tf
