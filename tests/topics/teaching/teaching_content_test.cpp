// SPDX-License-Identifier: GPL-3.0-or-later
// Every node of the tab "同步教学" against the content the build puts beside the program: each
// unit has its lesson, named as its grade file names it, with worked examples and questions
// whose answers can be shown; each summary file is there and complete.
#include "catalogue/tabs.h"
#include "catalogue/tag.h"
#include "html/html_document.h"
#include "page/opened_page.h"
#include "app/headless/headless_session.h"
#include "platform/headless/scripted_random.h"
#include "support/qstring_printer.h"
#include "topics/teaching/grade_file.h"
#include "topics/teaching/teaching_pages.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

namespace tf::topics {
namespace {

// Open and close tags of the elements a page's layout hangs on balance, so a forgotten "</div>"
// or "</li>" cannot swallow the rest of the page.
QString unbalancedTag(const QString& html) {
    for (const char* name : {"div", "p", "ol", "ul", "li", "h1", "h2", "h3", "table", "tr", "td", "th", "details",
                             "summary", "style", "b", "span"}) {
        const QString n = QString::fromLatin1(name);
        const auto opens = html.count(QRegularExpression(QStringLiteral("<") + n + QStringLiteral("[\\s>]")));
        const auto closes = html.count(QStringLiteral("</") + n + u'>');
        if (opens != closes) return n;
    }
    return {};
}

class TeachingContent : public ::testing::Test {
protected:
    TeachingContent() : session(QStringLiteral(TALLYFERN_PROGRAM_DIR), std::make_unique<headless::ScriptedRandom>()) {
        session.form.TabStrip1_Click(catalogue::tabIndex(catalogue::Tab::Teaching));
    }
    headless::HeadlessSession session;
};

TEST_F(TeachingContent, EveryUnitOfEveryGradeHasItsLesson) {
    Form1& form = session.form;
    int units = 0;
    for (int grade = 1; grade <= 6; ++grade) {
        const QString gradeKey = QStringLiteral("q5333%1").arg(grade + 1, 2, 10, QChar(u'0'));
        const auto children = form.tree.children(gradeKey);
        EXPECT_GE(children.size(), 15u) << "grade " << grade;
        for (const catalogue::TopicNode* unit : children) {
            const QString key = unit->key;
            const QString caption = unit->text;
            ++units;
            form.TreeView1_NodeClick(key);
            const QString body = form.page.bodyHtml();
            const QString raw = decodeHandEditedText(
                *session.folder.read(lessonPath(*unitAddress(catalogue::parseTag(unit->tag).number))));
            SCOPED_TRACE(key.toStdString() + " " + caption.toStdString());
            EXPECT_FALSE(body.contains(QStringLiteral("还没有写好"))) << "no lesson file";
            EXPECT_EQ(unbalancedTag(raw), QString());
            // The lesson is the unit its line names: a file out of step shows another unit.
            EXPECT_TRUE(body.contains(QStringLiteral("<h2>") + caption.toHtmlEscaped() + QStringLiteral("</h2>")));
            EXPECT_TRUE(body.contains(QStringLiteral("学一学")));
            EXPECT_TRUE(body.contains(QStringLiteral("例1")));
            EXPECT_EQ(body.count(QStringLiteral("name=finish")), 1);
            const QString shown = form.page.renderedBody();
            EXPECT_FALSE(shown.contains(QStringLiteral("<details")));
            int answers = 0;
            while (!form.page.tag(QStringLiteral("daan%1").arg(answers + 1)).isEmpty()) ++answers;
            EXPECT_GE(answers, 3);
            EXPECT_TRUE(form.page.exists(QStringLiteral("daan%1").arg(answers)));
            EXPECT_FALSE(form.page.exists(QStringLiteral("daan%1").arg(answers + 1))) << "an empty answer";
        }
    }
    EXPECT_GE(units, 100);
}

TEST_F(TeachingContent, EveryOtherNodeShowsAPageOrAWholeFile) {
    Form1& form = session.form;
    for (const catalogue::TopicNode& node : std::vector<catalogue::TopicNode>(form.tree.nodes())) {
        if (node.key.size() == 10) continue;  // units: above
        SCOPED_TRACE(node.key.toStdString());
        form.TreeView1_NodeClick(node.key);
        if (!form.shownNavigation) {
            EXPECT_TRUE(form.page.bodyHtml().contains(QStringLiteral("<h2>"))) << "an empty page";
            continue;
        }
        EXPECT_EQ(form.shownNavigation->area, PageArea::Browser2);
        const auto bytes = session.folder.read(form.shownNavigation->target);
        ASSERT_TRUE(bytes.has_value()) << form.shownNavigation->target.toStdString();
        const QString text = page::decodePageText(*bytes);
        EXPECT_TRUE(text.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        EXPECT_TRUE(text.trimmed().endsWith(QStringLiteral("</html>")));
        EXPECT_EQ(unbalancedTag(text), QString());
        // The summary's title names the term its node names: "小学3年级下" → 三年级下册.
        static const QString digits = QStringLiteral("一二三四五六");
        const QString term = digits.at(node.text.at(2).digitValue() - 1) + QStringLiteral("年级") + node.text.right(1) +
                             QStringLiteral("册");
        EXPECT_TRUE(text.contains(QStringLiteral("<title>") + term)) << term.toStdString();
    }
}

}  // namespace
}  // namespace tf::topics
