// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/session_fixture.h"

namespace tf {
namespace {

// Every node of the tab reaches its family through the dispatch table.
class PatternTabDispatch : public testing::SessionTest {
protected:
    // Every case then clicks a node on the 规律运算 tab and expects one question.
    void SetUp() override {
        form().TabStrip1_Click(3);  // "规律运算"
        form().defaultTiCount = 1;
    }
};

TEST_F(PatternTabDispatch, EveryNodeProducesItsPage) {
    const struct {
        const char* key;
        const char* shows;  // nullptr: the page stays empty
    } cases[] = {
        {"q91", "第1题：7;8;9;10; <input"},  // every draw 0.5: a = 6, hidden term 5
        {"q95", "第1题：7;10;15;22;"},
        {"q81", "骆驼比兔子多多少？"},
        {"q84", "骆驼比兔子少多少？"},
        {"q7787702", "第1题：100 - 50 = "},
        {"q7787704", "第1题：10000 - 5000 = "},
        {"q7727702", "第1题：25,25,25的平均数 = "},
        {"q7727704", "第1题：25,25,25,25,25的平均数 = "},
        {"q7597501", "第1题：7除以4的余数= "},
        {"q7598902", "第1题：11的平方 = "},
        {"q7598903", "第1题：1的立方 = "},
        {"q8", nullptr},
        {"q77877", nullptr},
        {"q77277", nullptr},
        {"q75975", nullptr},
        {"q75989", nullptr},
    };
    for (const auto& c : cases) {
        // Twenty draws are more than any one page takes; all equal 0.5, so any left over give the
        // same values to later cases.
        for (int i = 0; i < 20; ++i) draws->push(0.5);
        form().TreeView1_NodeClick(QString::fromLatin1(c.key));
        const QString body = form().page.bodyHtml();
        if (c.shows) {
            EXPECT_TRUE(body.contains(QString::fromUtf8(c.shows))) << c.key << "\n" << body.toStdString();
        } else {
            // An empty page is the font wrapper with nothing inside.
            EXPECT_EQ(body, QStringLiteral("<font size=3></font>")) << c.key;
        }
        // Practice pages and empty pages keep the first view in front.
        EXPECT_EQ(session->pageView.front, PageArea::Browser1) << c.key;
    }
}

TEST_F(PatternTabDispatch, LessonNodesOpenTheirPageInTheSecondView) {
    const struct {
        const char* key;
        const char* file;
    } cases[] = {{"q7787701", "zimu/补数.htm"}, {"q7727701", "zimu/平均数.htm"}};
    for (const auto& c : cases) {
        // The log is cleared so each case checks only its own navigation.
        session->pageView.log.clear();
        form().TreeView1_NodeClick(QString::fromLatin1(c.key));
        const QString path = session->folder.absolutePath(QString::fromUtf8(c.file));
        EXPECT_TRUE(session->pageView.log.contains(QStringLiteral("second ") + path)) << c.key;
        EXPECT_EQ(session->pageView.front, PageArea::Browser2) << c.key;
        // Opening a lesson leaves the first view's page empty.
        EXPECT_EQ(form().page.bodyHtml(), QStringLiteral("<font size=3></font>")) << c.key;
    }
}

TEST_F(PatternTabDispatch, LessonPagesShipAsUtf8HtmlThatSaySo) {
    for (const char* file : {"/zimu/补数.htm", "/zimu/平均数.htm"}) {
        // Reads the lesson pages as shipped from the content folder, not from a test folder.
        QFile f(QStringLiteral(TALLYFERN_CONTENT_DIR) + QString::fromUtf8(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.contains("<meta charset=\"utf-8\">")) << file;
        const QString text = QString::fromUtf8(bytes);
        // Decoding then re-encoding gives back the same bytes only if the file is valid UTF-8,
        // because invalid bytes decode to replacement characters.
        EXPECT_EQ(text.toUtf8(), bytes) << file << " is not valid UTF-8";
        EXPECT_TRUE(text.contains(QStringLiteral("<h1>"))) << file;
    }
}

}  // namespace
}  // namespace tf
