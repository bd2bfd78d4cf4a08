// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/html_document.h"

#include <gtest/gtest.h>

#include <QFile>

#include <string>

using tf::html::Document;
using tf::html::Node;
using tf::html::NodeKind;
using tf::html::parseFragment;
using tf::html::serializeNodes;
using tf::html::SerializeOptions;

namespace {

// Compared as UTF-8 so a failure prints readable Chinese text.
std::string utf8(const QString& text) { return text.toStdString(); }

// Turns the UTF-8 literals, which include Chinese text, into QString.
QString q(const char* utf8Text) { return QString::fromUtf8(utf8Text); }

// Parses with default options and serializes again, so tag attributes are kept.
QString roundTrip(const QString& html) { return serializeNodes(parseFragment(html)); }

// Rendering options that drop only attributes named tag; every other attribute is written as
// usual.
const SerializeOptions forView{.withTagAttributes = false};

struct FragmentCase {
    const char* what;
    const char* input;
    const char* expected;  // nullptr: the input comes back unchanged
};

}  // namespace

// The cases pin the writer's rules. A value goes unquoted unless it holds a space, '=' or a quote,
// and style values are always quoted. Names are lower-cased, void elements get no end tag, and a
// table gains a tbody as a browser would build it.
TEST(HtmlSerialize, PageFragmentsReadLikeTheBuildersWroteThem) {
    const FragmentCase cases[] = {
        {"answer box, single-quoted style",
         "<input class=text style='height:21;font-size:12pt' name=answer1 type=text size=7 tag=9>",
         "<input class=text style=\"height:21;font-size:12pt\" name=answer1 type=text size=7 tag=9>"},
        {"answer with '=' needs quotes", "<input name=a1 tag=9个|5+4=9个>", "<input name=a1 tag=\"9个|5+4=9个\">"},
        {"bracketed expression", "<input name=a2 tag=(4*(3+(1+2)))>", nullptr},
        {"Chinese values", "<input type=button class=button value=提交答案 tag=十 name=bInput>", nullptr},
        {"font wrapper", "<font size=3>3+6=<input name=a3 tag=9><br>7-2=<input name=a4 tag=5></font>", nullptr},
        {"nbsp", "1&nbsp;+&nbsp;2&nbsp;=&nbsp;<input name=a5 tag=3>", nullptr},
        {"escaped text", "a &amp; b &lt; c &gt; d", nullptr},
        {"bare ampersand", "a & b", "a &amp; b"},
        {"bare attribute", "<input type=radio name=r1 value=A checked>", nullptr},
        {"empty value becomes a bare name", "<input name=r2 checked=\"\">", "<input name=r2 checked>"},
        {"space forces quotes", "<div title=\"1 + 2\">x</div>", nullptr},
        {"style is always quoted", "<p style=color:red align='center'>x</p>",
         "<p style=\"color:red\" align=center>x</p>"},
        {"quote inside a value", "<input value='say \"hi\"'>", "<input value=\"say &quot;hi&quot;\">"},
        {"ampersand inside a value", "<a href=\"list.htm?a=1&amp;b=2\">x</a>", nullptr},
        {"void elements have no end tag", "a<br/>b<hr><img src=pic/1.gif>", "a<br>b<hr><img src=pic/1.gif>"},
        {"upper-case markup", "<TABLE BORDER=1><TR><TD>1</TD></TR></TABLE>",
         "<table border=1><tbody><tr><td>1</td></tr></tbody></table>"},
        {"unknown tag keeps its name", "<Ruby-Note Lang=zh>注</Ruby-Note>", "<ruby-note lang=zh>注</ruby-note>"},
        {"comment", "<!-- level 2 -->x", nullptr},
        {"script is raw text", "<script>if (a < b && c > d) f();</script>", nullptr},
        {"style is raw text", "<style>p > b { font-family: \"a&b\" }</style>", nullptr},
        {"newline at the start of pre", "<pre>\n\nx</pre>", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An expected text of nullptr means the input must come back unchanged.
        EXPECT_EQ(utf8(roundTrip(q(c.input))), c.expected ? c.expected : c.input);
    }
}

TEST(HtmlParse, AttributesAreDecodedLowerCasedAndInSourceOrder) {
    // The parsed node holds its attributes as a list of name and value pairs in source order.
    // Names are lower-cased and values are decoded, so &nbsp; becomes U+00A0 and &amp; becomes
    // '&'.
    const auto nodes = parseFragment(q("<INPUT Tag=9个|5+4=9个 NAME=a1 value=提交答案 title=\"1&nbsp;2&amp;3\">"));
    ASSERT_EQ(nodes.size(), 1u);
    const Node& input = *nodes.front();
    EXPECT_EQ(utf8(input.tagName), "input");
    const std::vector<std::pair<QString, QString>> expected = {
        {"tag", q("9个|5+4=9个")}, {"name", "a1"}, {"value", q("提交答案")}, {"title", q("1\u00a02&3")}};
    EXPECT_EQ(input.attributes, expected);
    // Lookup ignores the case of the name asked for.
    EXPECT_EQ(utf8(input.attribute(u"TAG")), "9个|5+4=9个");
    // A missing attribute reads as empty text, so only hasAttribute tells it apart from an
    // attribute whose value is empty.
    EXPECT_TRUE(input.attribute(u"missing").isEmpty());
    EXPECT_FALSE(input.hasAttribute(u"missing"));
}

TEST(HtmlParse, NbspInTextIsOneCharacter) {
    const auto nodes = parseFragment(q("1&nbsp;2"));
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes.front()->kind, NodeKind::Text);
    EXPECT_EQ(utf8(nodes.front()->text), "1\u00a02");
}

// Whatever a child types ends up in a value attribute; writing the page and reading it back
// must give exactly the same text, quoted or not.
TEST(HtmlSerialize, AttributeValuesSurviveARoundTrip) {
    // The values cover the empty value, text that looks like entities or markup, both quote marks,
    // '=', a backtick, a tab and a no-break space. Each one must force quoting or escaping as
    // needed.
    const char16_t* values[] = {u"",  u"9",        u"1 2",      u"&lt",       u"x&amp;y",  u"\"'", u"=",
                                u"`", u"<b>1</b>", u"1\u00a02", u"tab\there", u"提交答案", u"a/",  u"-3.5"};
    for (const char16_t* value : values) {
        const QString v = QString::fromUtf16(value);
        SCOPED_TRACE(utf8(v));
        // A fresh element for each value, so nothing is left over from the previous one.
        auto nodes = parseFragment(QStringLiteral("<input name=a>"));
        Document::setValue(*nodes.front(), v);
        const auto reread = parseFragment(serializeNodes(nodes));
        ASSERT_EQ(reread.size(), 1u);
        EXPECT_EQ(utf8(Document::value(*reread.front())), utf8(v));
    }
}

// forView removes tag attributes from every element, nested ones included, while value, class and
// the rest stay in their place.
TEST(HtmlSerialize, RenderingForTheViewDropsOnlyTagAttributes) {
    Document doc;
    doc.setBodyInnerHtml(q("<font size=3>1+8=<input class=text name=a1 tag=9 value=3><span tag=x>t</span></font>"));

    EXPECT_EQ(utf8(doc.bodyInnerHtml(forView)),
              "<font size=3>1+8=<input class=text name=a1 value=3><span>t</span></font>");
    EXPECT_EQ(utf8(doc.serialize(forView)),
              "<html><head></head><body><font size=3>1+8=<input class=text name=a1 value=3><span>t</span></font>"
              "</body></html>");
    const Node* input = doc.findByName(u"a1");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(utf8(Document::outerHtml(*input, forView)), "<input class=text name=a1 value=3>");
    // The model keeps the answers for the checker.
    EXPECT_EQ(utf8(input->attribute(u"tag")), "9");
    // Default options still write the tag attributes.
    EXPECT_EQ(utf8(doc.bodyInnerHtml()),
              "<font size=3>1+8=<input class=text name=a1 tag=9 value=3><span tag=x>t</span></font>");
}

TEST(HtmlDocument, DefaultIsAnEmptyPage) {
    const Document doc;
    ASSERT_NE(doc.head(), nullptr);
    ASSERT_NE(doc.body(), nullptr);
    EXPECT_EQ(utf8(doc.serialize()), "<html><head></head><body></body></html>");
    // No element carries a name attribute, so even the empty name finds nothing.
    EXPECT_EQ(doc.findByName(u""), nullptr);
}

TEST(HtmlDocument, LoadKeepsDoctypeHeadAndStyle) {
    const char* page =
        "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n<title>Tallyfern</title>\n"
        "<style>\n  /* pages bring <font size=N> wrappers */\n  td > b { font-family: \"A&B\"; }\n</style>\n"
        "</head>\n<body>\n<p class=\"loading\">正在加载……</p>\n</body>\n</html>\n";
    Document doc;
    doc.load(q(page));

    // Tag names are matched without regard to case.
    const auto styles = doc.elementsByTag(u"STYLE");
    ASSERT_EQ(styles.size(), 1u);
    // The style sheet stays in the head rather than being moved into the body.
    EXPECT_EQ(styles.front()->parent, doc.head());
    EXPECT_EQ(utf8(Document::innerHtml(*styles.front())),
              "\n  /* pages bring <font size=N> wrappers */\n  td > b { font-family: \"A&B\"; }\n");
    // The line breaks after </body> and </html> belong to the body, as in a browser.
    EXPECT_EQ(utf8(doc.bodyInnerHtml()), "\n<p class=loading>正在加载……</p>\n\n\n");

    // Replacing the body leaves the loaded doctype and head in place.
    doc.setBodyInnerHtml(q("<input name=a1 tag=2>"));
    const QString written = doc.serialize();
    // The doctype is written in its canonical form, and attributes lose their quotes where the
    // value allows it, as in lang=zh-CN.
    EXPECT_TRUE(written.startsWith(u"<!DOCTYPE html><html lang=zh-CN><head>")) << utf8(written);
    EXPECT_TRUE(written.contains(u"<meta charset=utf-8>\n<title>Tallyfern</title>")) << utf8(written);
    EXPECT_TRUE(written.contains(u"<body><input name=a1 tag=2></body>")) << utf8(written);

    // Writing is stable: a loaded written page writes the same text again.
    Document again;
    // Loading the written text and writing it again must give the same text.
    again.load(written);
    EXPECT_EQ(utf8(again.serialize()), utf8(written));
}

TEST(HtmlDocument, LoadKeepsALegacyDoctype) {
    Document doc;
    doc.load(q("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><html><body>x</body></html>"));
    // The doctype name is lower-cased, while its public identifier is kept as it was written.
    EXPECT_EQ(
        utf8(doc.serialize()),
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><html><head></head><body>x</body></html>");
}

#ifdef TALLYFERN_CONTENT_DIR
TEST(HtmlDocument, ThePageDocumentKeepsItsStyleSheet) {
    QFile file(QStringLiteral(TALLYFERN_CONTENT_DIR "/help.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString source = QString::fromUtf8(file.readAll());
    // Adding 7 skips the length of "<style>", so the slice starts at the sheet's content.
    const qsizetype from = source.indexOf(u"<style>") + 7;
    const qsizetype to = source.indexOf(u"</style>");
    // indexOf gives -1 when "</style>" is missing, which fails this check before the slice is
    // taken.
    ASSERT_LT(from, to);

    Document doc;
    doc.load(source);
    doc.setBodyInnerHtml(q("<input name=a1 tag=2>"));
    const auto styles = doc.elementsByTag(u"style");
    ASSERT_EQ(styles.size(), 1u);
    // The sheet's content must survive loading and body replacement character for character.
    EXPECT_EQ(utf8(Document::innerHtml(*styles.front())), utf8(source.mid(from, to - from)));
    EXPECT_NE(doc.findByName(u"a1"), nullptr);
}
#endif

// The search visits elements in document order, each before its children, and returns the first
// whose name matches.
TEST(HtmlDocument, FindByNameTakesTheFirstInDocumentOrder) {
    Document doc;
    doc.setBodyInnerHtml(
        q("<table><tr><td><input name=a id=first></td></tr></table>"
          "<input name=a id=second><input name=a10><select name=\"\"></select>"
          "<div name=box id=outer><input name=box id=inner></div>"));
    const Node* a = doc.findByName(u"a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(utf8(a->attribute(u"id")), "first");
    // An element comes before what it contains.
    const Node* box = doc.findByName(u"box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(utf8(box->attribute(u"id")), "outer");
    EXPECT_NE(doc.findByName(u"a10"), nullptr);

    // Matching is exact: "a1" is not a prefix match of "a10", "A" differs in case, and "a " has a
    // trailing space.
    const char16_t* absent[] = {u"a1", u"A", u"a "};
    for (const char16_t* name : absent) {
        SCOPED_TRACE(utf8(QString::fromUtf16(name)));
        EXPECT_EQ(doc.findByName(QStringView(name)), nullptr);
    }
    // Only an element that has the attribute can be named "".
    const Node* unnamed = doc.findByName(u"");
    // The select carries name="" and so is the one element the empty name finds.
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(utf8(unnamed->tagName), "select");
}

TEST(HtmlDocument, ElementsByTagAreInDocumentOrder) {
    Document doc;
    doc.setBodyInnerHtml(q("<input name=a><div><input name=b></div><input name=c>"));
    // The tag is asked for as "Input", yet all three inputs are found, the nested one in its place
    // between the other two.
    const auto inputs = doc.elementsByTag(u"Input");
    ASSERT_EQ(inputs.size(), 3u);
    EXPECT_EQ(utf8(inputs[0]->attribute(u"name") + inputs[1]->attribute(u"name") + inputs[2]->attribute(u"name")),
              "abc");
}

TEST(HtmlDocument, ALaterInsertLandsBetweenTheElementAndAnEarlierOne) {
    Document doc;
    doc.setBodyInnerHtml(q("<font size=3>1+1=<input name=a1 tag=2>。</font>"));
    Node* a1 = doc.findByName(u"a1");
    ASSERT_NE(a1, nullptr);

    // Each insert goes directly after a1, so a later insert ends up before the earlier ones. Font,
    // then "(2)", then img yields the order img, "(2)", font.
    Document::insertHtmlAfter(*a1, q("<font color=red>×</font>"));
    Document::insertTextAfter(*a1, q("(2)"));
    Document::insertHtmlAfter(*a1, q("<img src=pic/ok.gif>"));

    EXPECT_EQ(utf8(doc.bodyInnerHtml()),
              "<font size=3>1+1=<input name=a1 tag=2><img src=pic/ok.gif>(2)<font color=red>×</font>。</font>");
    // Every inserted node has its parent set to a1's parent.
    for (const auto& sibling : a1->parent->children) EXPECT_EQ(sibling->parent, a1->parent);
}

TEST(HtmlDocument, InsertedTextStaysText) {
    Document doc;
    doc.setBodyInnerHtml(q("<input name=a1 tag=1>"));
    Node* a1 = doc.findByName(u"a1");
    ASSERT_NE(a1, nullptr);

    // Inserted text is escaped when written, so '<', '>' and '&' come out as entities rather than
    // as markup.
    Document::insertTextAfter(*a1, q("<b>1</b>&nbsp;"));
    EXPECT_EQ(utf8(doc.bodyInnerHtml()), "<input name=a1 tag=1>&lt;b&gt;1&lt;/b&gt;&amp;nbsp;");

    // What the view receives reads back as the same visible characters, not as markup.
    doc.setBodyInnerHtml(doc.bodyInnerHtml());
    // Reparsing the escaped text creates no b element.
    EXPECT_TRUE(doc.elementsByTag(u"b").empty());
    // The entities are decoded once, back to the characters that were inserted.
    EXPECT_EQ(utf8(Document::innerText(*doc.body())), "<b>1</b>&nbsp;");
}

TEST(HtmlDocument, SetBodyInnerHtmlReplacesThePage) {
    Document doc;
    doc.setBodyInnerHtml(q("<input name=a1 tag=1>"));
    doc.setBodyInnerHtml(q("<p><input name=b1 tag=2></p>"));

    EXPECT_EQ(doc.findByName(u"a1"), nullptr);
    const Node* b1 = doc.findByName(u"b1");
    ASSERT_NE(b1, nullptr);
    ASSERT_NE(b1->parent, nullptr);
    // b1 sits inside the new p, which is a direct child of the body.
    EXPECT_EQ(b1->parent->parent, doc.body());
    EXPECT_EQ(utf8(doc.bodyInnerHtml()), "<p><input name=b1 tag=2></p>");

    // An empty string clears the body and leaves the head in place.
    doc.setBodyInnerHtml(QString());
    EXPECT_EQ(utf8(doc.serialize()), "<html><head></head><body></body></html>");
}

TEST(HtmlDocument, InnerAndOuterHtmlOfAnElement) {
    Document doc;
    doc.setBodyInnerHtml(q("<table><tr><td id=c>old</td></tr></table>a<br>b<style>p{}</style>"));
    Node* td = doc.elementsByTag(u"td").front();

    Document::setInnerHtml(*td, q("<b>7</b>&nbsp;个"));
    EXPECT_EQ(utf8(Document::innerHtml(*td)), "<b>7</b>&nbsp;个");
    EXPECT_EQ(utf8(Document::outerHtml(*td)), "<td id=c><b>7</b>&nbsp;个</td>");
    // innerText decodes &nbsp; into U+00A0.
    EXPECT_EQ(utf8(Document::innerText(*td)), "7\u00a0个");
    EXPECT_EQ(td->children.front()->parent, td);
    // Line breaks count as new lines; style sheets are not text on the page.
    EXPECT_EQ(utf8(Document::innerText(*doc.body())), "7\u00a0个a\nb");

    // A style sheet's content is text: entities in it are not decoded.
    Node* style = doc.elementsByTag(u"style").front();
    // Inside style the given text is kept as written, so "&amp;" is stored and written back
    // unchanged.
    Document::setInnerHtml(*style, q("td > b { content: \"&amp;\" }"));
    EXPECT_EQ(utf8(Document::outerHtml(*style)), "<style>td > b { content: \"&amp;\" }</style>");
}

TEST(HtmlDocument, ValueAndCheckedAreAttributes) {
    Document doc;
    doc.setBodyInnerHtml(q("<input type=radio name=r1 value=A tag=A><input class=text name=a1 value=1 tag=12>"));
    Node* radio = doc.findByName(u"r1");
    Node* box = doc.findByName(u"a1");
    ASSERT_NE(radio, nullptr);
    ASSERT_NE(box, nullptr);

    EXPECT_FALSE(Document::checked(*radio));
    Document::setChecked(*radio, true);
    // Setting checked twice still yields a single bare checked attribute, as the next check shows.
    Document::setChecked(*radio, true);
    EXPECT_TRUE(Document::checked(*radio));
    EXPECT_EQ(utf8(Document::outerHtml(*radio, forView)), "<input type=radio name=r1 value=A checked>");
    Document::setChecked(*radio, false);
    EXPECT_FALSE(Document::checked(*radio));
    EXPECT_EQ(utf8(Document::outerHtml(*radio, forView)), "<input type=radio name=r1 value=A>");

    // A typed value replaces the old one in place and keeps the attribute order.
    Document::setValue(*box, q("1 2"));
    EXPECT_EQ(utf8(Document::value(*box)), "1 2");
    // The value is quoted because it holds a space, and it keeps the spot the old value held,
    // before tag.
    EXPECT_EQ(utf8(Document::outerHtml(*box)), "<input class=text name=a1 value=\"1 2\" tag=12>");

    // removeAttribute matches the name without regard to case.
    box->removeAttribute(u"VALUE");
    EXPECT_EQ(utf8(Document::outerHtml(*box)), "<input class=text name=a1 tag=12>");
}
