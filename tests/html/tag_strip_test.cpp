// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/tag_strip.h"
#include "html/html_document.h"

#include "dispatch/registry.h"
#include "app/headless/headless_session.h"
#include "platform/random_source.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace tf::html {
namespace {

// The cut text must read, for a browser, exactly like the model's rendering without tags.
void expectSameAsModelRendering(const QString& page) {
    // The result is empty when the text cannot be followed; this helper requires a value.
    const auto stripped = stripTagAttributes(page);
    ASSERT_TRUE(stripped.has_value()) << page.toStdString();
    // The first field is withTagAttributes, so these options match forView in the document test.
    const SerializeOptions noTags{false};
    // Both sides are parsed and serialized again, so differences in quoting or spacing between the
    // cut text and the model do not count.
    EXPECT_EQ(serializeNodes(parseFragment(*stripped)), serializeNodes(parseFragment(page), noTags));
}

// The cases mix a bare '<' or '>' right after an input, '>' inside a quoted value, spaces around
// '=' and an upper-case TAG. They also carry tag= inside a comment, inside another attribute's
// value and in plain text, where it must stay.
TEST(TagStrip, FragmentsReadLikeTheModelsRendering) {
    const char16_t* cases[] = {
        u"<font size=3>第1题：7+5= <input class=text  style='height:21;font-size:12pt'  name=answer1 type=text size=7 "
        u"tag=12><br><br></font>",
        u"4+<input class=text  name=Qanswer1 type=text size=7 tag=4><9<input name=answer1 type=hidden size=7 "
        u"tag=4><br><br>",
        u"9-<input class=text  name=Qanswer2 type=text size=7 tag=3>>5<input name=answer2 type=hidden size=7 tag=3>",
        u"<input class=text name=answer1 type=text size=11 tag=9个|5+4=9个>",
        u"<input name=a tag=(4*(3+(1+2)))><input name=b TAG=x value=\"a > b\"><input name=c tag = 'q' >",
        u"&nbsp;&nbsp; <input class=button name=finish type=button size=7 value=提交答案 tag=十><br><br>",
        u"<!-- tag=1 --><p title=\"tag=2\">tag=3 a<b && c</p><img src=zimu\\jb.gif/><br/>",
        u"<span id=spanguan></span><input type=radio  name=R1 value=V1 tag=7>7&nbsp;&nbsp;",
    };
    for (const char16_t* c : cases) expectSameAsModelRendering(QString::fromUtf16(c));
}

TEST(TagStrip, EveryPageOfEveryRegisteredTab) {
    QTemporaryDir dir;
    headless::HeadlessSession s(dir.path(), std::make_unique<Mt19937Random>(7));
    ASSERT_FALSE(dispatch::tables().tabs.empty());
    for (const topics::TabTree& registered : dispatch::tables().tabs) {
        // Each registered tab is opened and every node of its tree is clicked in turn.
        s.form.TabStrip1_Click(catalogue::tabIndex(registered.tab));
        std::vector<QString> keys;
        for (const auto& n : s.form.tree.nodes()) keys.push_back(n.key);
        for (const QString& key : keys) {
            s.form.tree.select(key);
            s.form.pageState.levelGameKind.clear();
            s.form.TreeView1_NodeClick(key);
            // What the view was sent, read as a browser reads it, is the model without answers.
            EXPECT_EQ(serializeNodes(parseFragment(s.pageView.body)), s.form.page.renderedBody()) << key.toStdString();
            // Nothing the view received contains the text tag=, so no answer reaches it.
            EXPECT_FALSE(s.pageView.body.contains(QStringLiteral("tag=")));
        }
        s.form.Timer5->setEnabled(false);
    }
}

// Script and style content and an unclosed quoted value make the cut give up and return no value,
// so the rendering is left to the model.
TEST(TagStrip, LeavesWhatItCannotFollowToTheModel) {
    for (const char16_t* c :
         {u"<script>var a = '<x tag=1>';</script>", u"<style>p{}</style>", u"<input name=a tag=\"1"})
        EXPECT_FALSE(stripTagAttributes(QString::fromUtf16(c)).has_value());
}

}  // namespace
}  // namespace tf::html
