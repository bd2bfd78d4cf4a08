// SPDX-License-Identifier: GPL-3.0-or-later
#include "mistakes/question_capture.h"

#include "html/html_document.h"
#include "marking/marking_row.h"
#include "marking/marking_rules.h"
#include "marking/marking_run.h"
#include "marking/selection.h"
#include "page/page_document.h"
#include "page/page_format.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace tf::mistakes {
namespace {

// Appends the decimal number to the stem, so ("answer", 3) gives "answer3" and ("answerleft", 12)
// gives "answerleft12"; every box name in this file is built this way.
QString numbered(const char* stem, int n) { return QString::fromLatin1(stem) + QString::number(n); }

// Elements that make a question more than text: the book cannot show them again.
bool holdsNonText(const html::Node& node) {
    // The node is tested before its children, and the test recurses through the whole subtree, so
    // a refused tag at any depth refuses the question. A text node has no children and gives
    // false.
    if (node.isElement()) {
        // Built once, on the first call. contains() compares case-sensitively, so a tag matches
        // only when spelled exactly as listed here.
        static const QStringList kRefused{QStringLiteral("img"),    QStringLiteral("input"),  QStringLiteral("script"),
                                          QStringLiteral("iframe"), QStringLiteral("object"), QStringLiteral("embed"),
                                          QStringLiteral("svg"),    QStringLiteral("canvas"), QStringLiteral("select"),
                                          QStringLiteral("textarea")};
        if (kRefused.contains(node.tagName)) return true;
    }
    return std::any_of(node.children.begin(), node.children.end(), [](const auto& c) { return holdsNonText(*c); });
}

// Wraps plain text in a throwaway text node and serializes it. The result is then in the same form
// as the sibling nodes serialized after it in readQuestionText.
QString textHtml(const QString& text) {
    html::Node n;
    n.kind = html::NodeKind::Text;
    n.text = text;
    return html::serializeNode(n);
}

// The words of a unit as shown: no blanks around them.
QString unitWords(QString t) {
    // Every non-breaking space, inside the words as well as at the ends, becomes an ordinary space
    // before trimming.
    t.replace(QChar(0x00A0), u' ');
    return t.trimmed();
}
// A null pointer or an element gives an empty string; only a text node's text is used.
QString unitWords(const html::Node* node) {
    return node && node->kind == html::NodeKind::Text ? unitWords(node->text) : QString();
}

// The page's words directly behind a question's last box (its second unit, say), or nothing when
// no text follows. A page that may be marked again (minutes to hours) already carries the earlier
// mark there, "(×，正确答案：1小时48分)": that is not part of the question.
std::optional<QString> wordsBehind(const std::vector<std::unique_ptr<html::Node>>& siblings, qsizetype from) {
    // Walks forward from `from`, and the first non-text sibling ends the search with nothing. From
    // each text node, leading "(√…)" or "(×…)" groups are cut off up to the first ASCII ')'. An
    // earlier mark with no ')' empties the text.
    for (auto i = from; i < static_cast<qsizetype>(siblings.size()); ++i) {
        const html::Node& node = *siblings[static_cast<std::size_t>(i)];
        if (node.kind != html::NodeKind::Text) return std::nullopt;
        QString t = node.text;
        while (t.startsWith(QStringLiteral("(√")) || t.startsWith(QStringLiteral("(×"))) {
            const qsizetype close = t.indexOf(u')');
            t = close < 0 ? QString() : t.mid(close + 1);
        }
        // Non-empty words are returned at once. So is a node that was empty to begin with, which
        // returns an empty string and not nullopt. A node made only of earlier marks is skipped,
        // and the search goes on to the next sibling.
        if (!t.isEmpty() || t == node.text) return t;
    }
    return std::nullopt;
}

// Removes at most one ordinary space; a non-breaking space or a second blank stays.
void dropTrailingBlank(QString& html) {
    if (html.endsWith(u' ')) html.chop(1);
}

// The first and last box of a question in page order; for a single box both point to the same
// node.
struct Boxes {
    const html::Node* first = nullptr;
    const html::Node* last = nullptr;
};

// A missing element gives a null pointer, which readQuestionText refuses. For an inequality the
// visible "Qanswer" box comes first and "answer" last.
Boxes boxesOf(const PageDocument& page, int n, BoxKind kind) {
    switch (kind) {
    case BoxKind::Single: return {page.find(numbered("answer", n)), page.find(numbered("answer", n))};
    case BoxKind::Inequality: return {page.find(numbered("Qanswer", n)), page.find(numbered("answer", n))};
    case BoxKind::TwoBoxes: return {page.find(numbered("answerleft", n)), page.find(numbered("answerright", n))};
    }
    // Reached only for a value outside the three enumerators; both pointers stay null.
    return {};
}

// Fills the question's HTML around its boxes; false when it cannot be asked again from text.
bool readQuestionText(const PageDocument& page, int n, Mistake& m) {
    const Boxes b = boxesOf(page, n, m.kind);
    // The question is cut from one run of siblings, so both boxes must exist and share a parent.
    if (!b.first || !b.last || !b.first->parent || b.first->parent != b.last->parent) return false;
    const auto& siblings = b.first->parent->children;
    // A linear search by pointer. Both boxes were found under this parent, so each index lies
    // inside siblings.
    const auto indexOf = [&](const html::Node* node) {
        return std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == node; }) -
               siblings.begin();
    };
    const auto first = indexOf(b.first);
    const auto last = indexOf(b.last);
    // Boxes in reverse order cannot enclose the question's text.
    if (first > last) return false;

    // Back to the text that begins the question with "第n题：".
    const QString prefix = page::questionPrefix(n);
    // Searches backwards from the node just before the first box. Each node passed on the way is
    // checked for non-text content, so the nodes later copied into `before` are already vetted.
    // `at` keeps the prefix's position within the node where the search stops.
    auto start = first - 1;
    qsizetype at = -1;
    for (; start >= 0; --start) {
        const html::Node& node = *siblings[static_cast<std::size_t>(start)];
        if (node.kind == html::NodeKind::Text && (at = node.text.indexOf(prefix)) >= 0) break;
        if (holdsNonText(node)) return false;
    }
    // No sibling before the box holds this question's prefix.
    if (start < 0) return false;
    // Keeps only the text after the prefix: a node "第3题：12+5=" followed by the box gives "12+5=".
    // Every node from there up to the first box follows in serialized form.
    m.before = textHtml(siblings[static_cast<std::size_t>(start)]->text.mid(at + prefix.size()));
    for (auto i = start + 1; i < first; ++i) m.before += html::serializeNode(*siblings[static_cast<std::size_t>(i)]);
    // For a single box first equals last, so this loop does not run and `between` stays empty.
    for (auto i = first + 1; i < last; ++i) {
        const html::Node& node = *siblings[static_cast<std::size_t>(i)];
        if (holdsNonText(node)) return false;
        m.between += html::serializeNode(node);
    }
    // The usual boxes bring their own leading blank: the page text before them ends with it.
    if (m.kind != BoxKind::Inequality) dropTrailingBlank(m.before);
    if (m.kind == BoxKind::TwoBoxes) dropTrailingBlank(m.between);
    // Words directly behind the last box belong to the question (the second unit).
    const std::optional<QString> behind = wordsBehind(siblings, last + 1);
    // With nothing behind, `after` keeps the value it had.
    if (behind) m.after = textHtml(*behind);
    const int size = b.first->attribute(u"size").toInt();
    // Only 11 and 27 are kept. A missing or non-numeric attribute (toInt gives 0), or any other
    // width, becomes 7.
    m.boxSize = size == 11 || size == 27 ? size : 7;
    if (m.kind == BoxKind::TwoBoxes) {
        // first + 1 is at most last here, because the two boxes are distinct elements and first <
        // last. When the boxes are adjacent this is the right box itself, an element, so the unit
        // is empty.
        m.leftUnit = unitWords(b.first->parent->children[static_cast<std::size_t>(first + 1)].get());
        m.rightUnit = behind ? unitWords(*behind) : QString();
    }
    return true;
}

}  // namespace

AnsweredQuestion answeredQuestion(const PageDocument& page, int n) {
    AnsweredQuestion q;
    const QString single = numbered("answer", n);
    const QString visible = numbered("Qanswer", n);
    const QString left = numbered("answerleft", n);
    const QString right = numbered("answerright", n);
    // "answer" + n decides first; the two-box names are looked at only when it is absent.
    if (page.exists(single)) {
        q.present = true;
        q.kind = page.exists(visible) ? BoxKind::Inequality : BoxKind::Single;
        // For an inequality the child's answer is read from the visible box, while the expected
        // answer stays in the tag of "answer" + n.
        q.given = page.value(q.kind == BoxKind::Inequality ? visible : single);
        q.right = answerMatches(q.given, page.tag(single));
    } else if (page.exists(left) && page.exists(right)) {
        q.present = true;
        q.kind = BoxKind::TwoBoxes;
        // Joined as "left|right", e.g. "3|5". The question counts as right only when both halves
        // match their own tags.
        q.given = page.value(left) + u'|' + page.value(right);
        q.right = answerMatches(page.value(left), page.tag(left)) && answerMatches(page.value(right), page.tag(right));
    }
    return q;
}

// Counts from 1 and stops at the first gap: with questions 1, 2 and 4 the count is 2, and it is 0
// when question 1 is missing.
int questionCount(const PageDocument& page) {
    int n = 0;
    while (page.exists(numbered("answer", n + 1)) || page.exists(numbered("answerleft", n + 1))) ++n;
    return n;
}

// Compares addresses of the rule objects, so only these two rules qualify and any other mark, or
// null, gives false.
bool keepsMistakes(const MarkingRow& row) { return row.mark == &perQuestionRule || row.mark == &minutesToHoursRule; }

std::vector<Mistake> wrongQuestions(const PageDocument& page, const Selection& selection, const TwoBoxUnits& units) {
    std::vector<Mistake> out;
    const int count = questionCount(page);
    for (int n = 1; n <= count; ++n) {
        const AnsweredQuestion q = answeredQuestion(page, n);
        if (!q.present || q.right) continue;
        Mistake m;
        m.kind = q.kind;
        // With a parent the topic reads "parent/text"; without one it is the selection's own text.
        m.topic = selection.parentText.isEmpty() ? selection.text : selection.parentText + u'/' + selection.text;
        m.topicKey = selection.key;
        m.childAnswer = q.given;
        if (q.kind == BoxKind::TwoBoxes) {
            m.expected = page.tag(numbered("answerleft", n));
            m.expectedRight = page.tag(numbered("answerright", n));
        } else {
            m.expected = page.tag(numbered("answer", n));
        }
        // A question that cannot be cut from text is dropped here, after its answers were already
        // filled in.
        if (!readQuestionText(page, n, m)) continue;
        // The family's units replace those read beside the boxes when either is non-empty. When
        // both are empty, the page's own words stay.
        if (q.kind == BoxKind::TwoBoxes && (!units.left.isEmpty() || !units.right.isEmpty())) {
            m.leftUnit = units.left;
            m.rightUnit = units.right;
        }
        out.push_back(m);
    }
    return out;
}

}  // namespace tf::mistakes
