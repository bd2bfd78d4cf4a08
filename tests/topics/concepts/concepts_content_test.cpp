// SPDX-License-Identifier: GPL-3.0-or-later
// Every node of "基础概念" against the content that ships: each click shows a page with something
// in it or opens a file that is there, the banks are well formed, every entry of "整数" has its
// recording, and the true-or-false sets have answer boxes the checker can mark.
#include "page/builtin_texts.h"
#include "app/headless/headless_session.h"
#include "platform/random_source.h"
#include "topics/concepts/knowledge_banks.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace tf {
namespace {

// Checks the shipped content folder against what the concepts tab shows and plays. One test parses
// builtin texts 10 to 14 with lineBankEntries and checks every entry. Another drives a headless
// session over every tree node, reading files through contentBytes to confirm that pages, pictures
// and fragment anchors exist. A third checks that each recording of text 10 begins like an MP3.
// The tree walk relies on tree.count() growing during the loop, because clicking a bank group
// appends that bank's entries to the tree.
const QString kContent = QStringLiteral(TALLYFERN_CONTENT_DIR);

// Reads a file relative to the content folder. A missing or unreadable file gives an empty array,
// which every caller treats as absent.
QByteArray contentBytes(const QString& relative) {
    QFile f(kContent + u'/' + relative);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ConceptsContent, BanksAreWellFormed) {
    for (int n = 10; n <= 14; ++n) {
        const QString text = builtinText(n);
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        const auto entries = topics::lineBankEntries(text);
        // The number of entries must equal the number of CRLF-separated lines. Any line that does
        // not parse as an entry fails this check, and so does an empty last piece left by a
        // trailing CRLF.
        EXPECT_EQ(static_cast<qsizetype>(entries.size()), lines.size()) << "Text" << n << ": a line is no entry";
        EXPECT_GE(entries.size(), 15u) << "Text" << n;
        // Titles must be unique within one text. A repeat is reported and still inserted, so a
        // title that appears three times is reported twice.
        QSet<QString> titles;
        for (const auto& e : entries) {
            EXPECT_FALSE(titles.contains(e.title)) << "Text" << n << " repeats " << e.title.toStdString();
            titles.insert(e.title);
            EXPECT_GE(e.text.size(), 20) << e.title.toStdString();
            EXPECT_TRUE(e.text.contains(QStringLiteral("例如"))) << e.title.toStdString() << " has no example";
            // No '<' is allowed in an entry's text, because the text is placed inside the HTML of
            // the entry page and would otherwise add markup to it.
            EXPECT_FALSE(e.text.contains(u'<')) << e.title.toStdString();
        }
    }
}

class EveryNode : public ::testing::Test {
protected:
    // The fixed seed of 1 keeps any random draws made during the walk the same from run to run.
    EveryNode() : session(kContent, std::make_unique<Mt19937Random>(1)) {}
    headless::HeadlessSession session;
};

TEST_F(EveryNode, ShowsContentOrOpensAFileThatIsThere) {
    Form1& form = session.form;
    // Opening the tab builds the starting tree of 33 nodes that the loop begins walking.
    form.TabStrip1_Click(5);
    int walked = 0, recordings = 0;
    // By index: the banks add their entries at the first click, and those are walked too.
    for (int i = 0; i < form.tree.count(); ++i) {
        const catalogue::TopicNode node = form.tree.nodes()[static_cast<std::size_t>(i)];
        const std::string what = (node.key + u' ' + node.text).toStdString();
        // Both lists are cleared for each node, so the checks below see only what this one click
        // did.
        session.pageView.log.clear();
        session.sound.played.clear();
        form.TreeView1_NodeClick(node.key);
        ++walked;
        const QString body = form.page.bodyHtml();
        EXPECT_FALSE(body.contains(QStringLiteral("打不开"))) << what;
        // Children of q66878 are stored true-or-false sets. Each of the ten box tags must be 对 or
        // 错 and the finish button must exist, yet the raw HTML handed to the view must hold no
        // tag=, so the answers never appear in the page source.
        if (node.parentKey == QStringLiteral("q66878")) {
            // A stored set: ten statements with 对 or 错 behind them, and the button.
            for (int n = 1; n <= 10; ++n) {
                const QString tag = form.page.tag(QStringLiteral("answer") + QString::number(n));
                EXPECT_TRUE(tag == QStringLiteral("对") || tag == QStringLiteral("错")) << what << " box " << n;
            }
            EXPECT_TRUE(form.page.exists(QStringLiteral("finish"))) << what;
            EXPECT_FALSE(session.pageView.body.contains(QStringLiteral("tag="))) << what;
            continue;
        }
        if (session.pageView.front == PageArea::Browser2) {
            const QStringList opened = session.pageView.log.filter(QRegularExpression(QStringLiteral("^second ")));
            ASSERT_EQ(opened.size(), 1) << what;
            const QString address = opened.first().mid(QStringLiteral("second ").size());
            const QUrl url = address.startsWith(QStringLiteral("file:")) ? QUrl(address) : QUrl::fromLocalFile(address);
            const QString relative = url.toLocalFile().mid(kContent.size() + 1);
            const QByteArray page = contentBytes(relative);
            ASSERT_FALSE(page.isEmpty()) << what << " opens a missing file " << relative.toStdString();
            EXPECT_TRUE(page.contains("<meta charset=\"utf-8\">")) << relative.toStdString();
            // Decoding and re-encoding leaves valid UTF-8 unchanged, so any difference means the
            // file holds bytes that are not UTF-8.
            EXPECT_EQ(QString::fromUtf8(page).toUtf8(), page) << relative.toStdString() << " is not UTF-8";
            if (url.hasFragment()) {
                // A fragment in the address must match an id attribute in the file, so the view
                // has a place to jump to.
                EXPECT_TRUE(page.contains("id=\"" + url.fragment().toUtf8() + '"'))
                    << what << " has no place " << url.fragment().toStdString();
            }
            continue;
        }
        EXPECT_EQ(session.pageView.front, PageArea::Browser1) << what;
        // Any other node must bring the first view to the front, with more than 20 characters
        // beyond an empty font wrapper.
        EXPECT_GT(body.size(), QStringLiteral("<font size=3></font>").size() + 20) << what << " shows an empty page";
        // Pictures the page names are there.
        static const QRegularExpression img(QStringLiteral("<img src=\"?([^\" >]+)"));
        // The src is captured up to a quote, a space or '>', so quoted and bare values both match.
        // Backslashes become slashes before the file is read, and the file must start with the GIF
        // signature.
        for (auto m = img.globalMatch(body); m.hasNext();) {
            QString src = m.next().captured(1);
            src.replace(u'\\', u'/');
            EXPECT_TRUE(contentBytes(src).startsWith("GIF8"))
                << what << " shows a missing picture " << src.toStdString();
        }
        // Each entry of bank q6002 must play exactly one recording when it is clicked.
        if (node.parentKey == QStringLiteral("q6002")) {
            EXPECT_EQ(session.sound.played.size(), 1) << what << " has no recording";
            recordings += static_cast<int>(session.sound.played.size());
        }
    }
    // 33 is the tree size before any bank is opened, as the tab test asserts. Each of the five
    // bank groups adds its children, and those children are counted because the loop rereads
    // count() on every pass.
    EXPECT_EQ(walked,
              33 + form.tree.childCount(QStringLiteral("q6002")) + form.tree.childCount(QStringLiteral("q6003")) +
                  form.tree.childCount(QStringLiteral("q6004")) + form.tree.childCount(QStringLiteral("q6005")) +
                  form.tree.childCount(QStringLiteral("q6006")));
    EXPECT_GE(recordings, 15);
}

TEST(ConceptsContent, RecordingsAreMp3Files) {
    for (const auto& e : topics::lineBankEntries(builtinText(10))) {
        // entryRecording maps a caption to a path under sound/. An empty path or a missing file
        // reads as an empty array, which fails both checks below.
        const QByteArray mp3 = contentBytes(topics::entryRecording(e.title));
        // An ID3 header or an MPEG frame sync at the start.
        const bool looksLikeMp3 =
            mp3.startsWith("ID3") || (mp3.size() > 1 && static_cast<unsigned char>(mp3[0]) == 0xFF &&
                                      (static_cast<unsigned char>(mp3[1]) & 0xE0) == 0xE0);
        EXPECT_TRUE(looksLikeMp3) << e.title.toStdString();
        // Requiring more than 10000 bytes fails a file that holds little beyond a header.
        EXPECT_GT(mp3.size(), 10000) << e.title.toStdString();
    }
}

}  // namespace
}  // namespace tf
