// SPDX-License-Identifier: GPL-3.0-or-later
// Every node of the tabs "智力题" and "讲座和故事", clicked in a headless window on the program's
// own content: a node either shows a page of its own, or opens a file that is there, is a whole
// HTML page and holds real text; only group nodes may stay empty.
#include "catalogue/tabs.h"
#include "html/html_document.h"
#include "app/headless/headless_session.h"
#include "platform/headless/scripted_random.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>

namespace tf {
namespace {

QString contentPath(const QString& relative) { return QStringLiteral(TALLYFERN_CONTENT_DIR "/") + relative; }

QString visibleText(const QString& html) {
    html::Document doc;
    doc.setBodyInnerHtml(html);
    QString text = doc.bodyInnerHtml();
    text.remove(QRegularExpression(QStringLiteral("<(script|style)[^>]*>.*?</\\1>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    return text.simplified();
}

// Empty when the file is a whole page with real text; otherwise what is wrong with it.
QString problemWithPage(const QString& relative, qsizetype leastText) {
    QFile f(contentPath(relative));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("missing");
    const QString text = QString::fromUtf8(f.readAll());
    for (const char* part : {"<!DOCTYPE html>", "<html", "<head>", "</head>", "<body", "</body>", "</html>"})
        if (!text.contains(QLatin1String(part), Qt::CaseInsensitive)) return QStringLiteral("no ") + part;
    if (!text.contains(QStringLiteral("charset=\"utf-8\""), Qt::CaseInsensitive) &&
        !text.contains(QStringLiteral("charset=utf-8"), Qt::CaseInsensitive))
        return QStringLiteral("no charset");
    const auto title = QRegularExpression(QStringLiteral("<title>([^<]+)</title>")).match(text);
    if (!title.hasMatch() || title.captured(1).trimmed().isEmpty()) return QStringLiteral("no title");
    for (const char* marker : {"TODO", "FIXME", "placeholder", "lorem", "占位符", "待补充", "待完成", "此处填写"})
        if (text.contains(QString::fromUtf8(marker), Qt::CaseInsensitive))
            return QStringLiteral("placeholder ") + QString::fromUtf8(marker);
    const QString body = text.mid(text.indexOf(QStringLiteral("<body")));
    if (visibleText(body).size() < leastText) return QStringLiteral("too little text");
    return {};
}

class ContentWalk : public ::testing::Test {
protected:
    ContentWalk() : session(QStringLiteral(TALLYFERN_CONTENT_DIR), std::make_unique<headless::ScriptedRandom>()) {}

    // Clicks every node of the tab, nodes a click adds included; returns the keys of the nodes that
    // opened a file, by folder of the file.
    QMap<QString, QStringList> walk(catalogue::Tab tab) {
        Form1& f = session.form;
        f.TabStrip1_Click(catalogue::tabIndex(tab));
        QMap<QString, QStringList> opened;
        for (int i = 0; i < f.tree.count(); ++i) {
            const catalogue::TopicNode node = f.tree.nodes()[static_cast<std::size_t>(i)];
            f.TreeView1_NodeClick(node.key);
            const bool group = f.tree.childCount(node.key) > 0;
            if (const auto& to = f.shownNavigation) {
                // Lectures are long, thinking lessons and stories a page, a puzzle a few lines.
                const QString folder = to->target.section(u'/', 0, 0);
                const int least = folder == QStringLiteral("flash")                                        ? 600
                                  : folder == QStringLiteral("book") || folder == QStringLiteral("story") ? 300
                                                                                                          : 40;
                EXPECT_EQ(problemWithPage(to->target, least), QString())
                    << node.key.toStdString() << ' ' << to->target.toStdString();
                opened[folder] << node.key;
                if (to->area == PageArea::Browser1) {
                    EXPECT_FALSE(f.page.bodyHtml().contains(QStringLiteral("打不开"))) << node.key.toStdString();
                }
                continue;
            }
            const QString shown = visibleText(f.page.bodyHtml());
            if (!group) {
                EXPECT_GE(shown.size(), 10) << node.key.toStdString() << " shows nothing";
            }
            // A page with the answer button has exactly one, so the button is the one bound.
            EXPECT_LE(f.page.bodyHtml().count(QStringLiteral("name=finish")), 1) << node.key.toStdString();
        }
        return opened;
    }

    headless::HeadlessSession session;
};

TEST_F(ContentWalk, EveryNodeOfThePuzzleTabShowsRealContent) {
    const auto opened = walk(catalogue::Tab::Puzzles);
    EXPECT_EQ(opened.value(QStringLiteral("zimu")).size(), 172 + 1);  // 86 puzzles, 86 answers, the test
    EXPECT_EQ(session.form.tree.childCount(QStringLiteral("q59")), 25);
    EXPECT_EQ(session.form.tree.childCount(QStringLiteral("q51")), 68);
}

TEST_F(ContentWalk, EveryNodeOfTheLectureTabShowsRealContent) {
    const auto opened = walk(catalogue::Tab::Lectures);
    EXPECT_EQ(opened.value(QStringLiteral("flash")).size(), 8);
    EXPECT_GE(opened.value(QStringLiteral("book")).size(), 1 + 8);    // the overview and its pages
    EXPECT_GE(opened.value(QStringLiteral("story")).size(), 1 + 10);
    // Every lecture ends with practice whose answers can be looked up.
    for (int n = 1; n <= 8; ++n) {
        QFile f(contentPath(QStringLiteral("flash/j%1.htm").arg(n)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("答案"))) << n;
    }
}

}  // namespace
}  // namespace tf
