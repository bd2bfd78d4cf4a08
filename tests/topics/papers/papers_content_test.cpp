// SPDX-License-Identifier: GPL-3.0-or-later
// Every node of "各年级试卷", "学习奥数" and "奥数试卷", clicked in a headless window on the program
// folder as the build lays it out (list files in GBK): a group shows its contents, every other
// node opens a file that is there, is a whole page and holds real text, and a worked olympiad
// problem is a page the checker can mark.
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

const QString kProgramDir = QStringLiteral(TALLYFERN_PROGRAM_DIR);

QString visibleText(const QString& html) {
    QString text = html;
    text.remove(QRegularExpression(QStringLiteral("<(script|style)[^>]*>.*?</\\1>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    return text.simplified();
}

// Empty when the file is a whole page with real text; otherwise what is wrong with it.
QString problemWithPage(const QString& relative, qsizetype leastText) {
    QFile f(kProgramDir + u'/' + relative);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("missing");
    const QString text = QString::fromUtf8(f.readAll());
    for (const char* part : {"<!DOCTYPE html>", "<html", "<head>", "</head>", "<body", "</body>", "</html>"})
        if (!text.contains(QLatin1String(part), Qt::CaseInsensitive)) return QStringLiteral("no ") + part;
    if (!text.contains(QRegularExpression(QStringLiteral("charset=\"?utf-8"), QRegularExpression::CaseInsensitiveOption)))
        return QStringLiteral("no charset");
    const auto title = QRegularExpression(QStringLiteral("<title>([^<]+)</title>")).match(text);
    if (!title.hasMatch() || title.captured(1).trimmed().isEmpty()) return QStringLiteral("no title");
    for (const char* marker : {"TODO", "FIXME", "placeholder", "lorem", "占位", "待补充", "待完成", "此处填写", "未完成"})
        if (text.contains(QString::fromUtf8(marker), Qt::CaseInsensitive))
            return QStringLiteral("placeholder ") + QString::fromUtf8(marker);
    if (visibleText(text.mid(text.indexOf(QStringLiteral("<body")))).size() < leastText)
        return QStringLiteral("too little text");
    return {};
}

// Empty when the page in the page area can be marked: one "finish" that carries the
// explanation, and either one answer box with its answer or four choices with one right.
QString problemWithWorkedProblem(const html::Document& page) {
    const html::Node* finish = page.findByName(u"finish");
    if (!finish) return QStringLiteral("no finish");
    if (finish->attribute(u"tag").trimmed().isEmpty()) return QStringLiteral("no explanation");
    int good = 0;
    int radios = 0;
    for (const html::Node* input : page.elementsByTag(u"input")) {
        const QString name = input->attribute(u"name");
        if (name.size() == 2 && name[0] == u'R') {
            ++radios;
            if (input->attribute(u"tag") == QStringLiteral("good")) ++good;
        }
    }
    if (radios > 0) return radios == 4 && good == 1 ? QString() : QStringLiteral("choices not four with one right");
    const html::Node* answer = page.findByName(u"answer");
    if (!answer || answer->attribute(u"tag").isEmpty()) return QStringLiteral("no answer box with its answer");
    return {};
}

class PapersContent : public ::testing::Test {
protected:
    PapersContent() : session(kProgramDir, std::make_unique<headless::ScriptedRandom>()) {}

    // Clicks every node of the tab; returns the keys of the nodes that opened a file, by the
    // file's folder ("test", "zimu/tk", "zimu/aoshulesson", "zimu").
    QMap<QString, QStringList> walk(catalogue::Tab tab) {
        Form1& f = session.form;
        f.TabStrip1_Click(catalogue::tabIndex(tab));
        QMap<QString, QStringList> opened;
        for (const catalogue::TopicNode& node : f.tree.nodes()) {
            const std::string key = node.key.toStdString();
            f.TreeView1_NodeClick(node.key);
            if (const auto& to = f.shownNavigation) {
                const QString folder = to->target.left(to->target.lastIndexOf(u'/'));
                const int least = folder == QStringLiteral("test") ? 300 : folder == QStringLiteral("zimu") ? 20 : 150;
                EXPECT_EQ(problemWithPage(to->target, least), QString()) << key << ' ' << to->target.toStdString();
                if (to->area == PageArea::Browser1) {
                    EXPECT_FALSE(f.page.bodyHtml().contains(QStringLiteral("打不开"))) << key;
                    EXPECT_EQ(problemWithWorkedProblem(f.page.model()), QString()) << key;
                }
                opened[folder] << node.key;
                continue;
            }
            // No file: a group, which lists what it holds.
            EXPECT_GT(f.tree.childCount(node.key), 0) << key << " opens nothing";
            EXPECT_TRUE(f.page.bodyHtml().contains(QStringLiteral("<h2>") + node.text + QStringLiteral("</h2>"))) << key;
        }
        return opened;
    }

    headless::HeadlessSession session;
};

TEST_F(PapersContent, EveryNodeOfTheTermPaperTabOpensARealPaper) {
    const auto opened = walk(catalogue::Tab::Papers);
    EXPECT_EQ(opened.value(QStringLiteral("test")).size(), 23 + 23 + 20);
}

TEST_F(PapersContent, EveryNodeOfTheLearnOlympiadTabOpensARealPage) {
    const auto opened = walk(catalogue::Tab::Olympiad);
    const Form1& f = session.form;
    for (const char* grade : {"q8678903", "q8678904", "q8678905", "q8678906"})
        EXPECT_GT(f.tree.childCount(QString::fromLatin1(grade)), 0) << grade << ": its lesson list is missing";
    EXPECT_EQ(opened.value(QStringLiteral("zimu/aoshulesson")).size(),
              4 + 46 + f.tree.childCount(QStringLiteral("q8678903")) + f.tree.childCount(QStringLiteral("q8678904")) +
                  f.tree.childCount(QStringLiteral("q8678905")) + f.tree.childCount(QStringLiteral("q8678906")));
    EXPECT_EQ(opened.value(QStringLiteral("zimu")).size(), 196);
}

TEST_F(PapersContent, EveryNodeOfTheOlympiadPaperTabOpensARealPaper) {
    const auto opened = walk(catalogue::Tab::OlympiadPapers);
    EXPECT_EQ(opened.value(QStringLiteral("test")).size(), 13 + 13);
    // Every line of the bank is a chapter or a paper, and every chapter holds papers.
    const Form1& f = session.form;
    const auto chapters = f.tree.children(QStringLiteral("q86389"));
    ASSERT_FALSE(chapters.empty()) << "the question bank's list is missing";
    for (const catalogue::TopicNode* chapter : chapters)
        EXPECT_GT(f.tree.childCount(chapter->key), 0) << chapter->text.toStdString();
    EXPECT_EQ(opened.value(QStringLiteral("zimu/tk")).size(), f.tree.count() - 1 - 26 - 1);
}

}  // namespace
}  // namespace tf
