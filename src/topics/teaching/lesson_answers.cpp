// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/teaching/lesson_answers.h"

#include "html/html_document.h"
#include "marking/marking_run.h"
#include "page/page_document.h"
#include "platform/number_text.h"

#include <memory>
#include <vector>

namespace tf::topics {
namespace {

using html::Node;
using NodeList = std::vector<std::unique_ptr<Node>>;

// Matches by element and tag name together, so a text or comment node that happens to carry the
// same name never counts.
bool isElement(const Node& n, QStringView name) { return n.isElement() && n.tagName == name; }

// Everything of a <details> but its <summary>: the answer.
QString answerOf(const Node& details) {
    // The answer is every child of the details except its summary elements, serialized and joined
    // in order. For example, <details><summary>看答案</summary> 12 </details> gives "12".
    QString answer;
    for (const auto& child : details.children)
        if (!isElement(*child, u"summary")) answer += html::serializeNode(*child);
    return answer.trimmed();
}

// The place has no children, so it stays empty until the answer rule fills it. Its tb-ans class
// picks up the answer style of the teaching pages, and its parent is the node that held the
// details, or null at the top level.
std::unique_ptr<Node> answerPlace(int n, const QString& answer, Node* parent) {
    auto place = std::make_unique<Node>();
    place->tagName = QStringLiteral("span");
    place->setAttribute(QStringLiteral("class"), QStringLiteral("tb-ans"));
    place->setAttribute(QStringLiteral("name"), answerPlaceName(n));
    place->setAttribute(QStringLiteral("tag"), answer);
    place->parent = parent;
    return place;
}

// Walks depth-first in document order, so the answers are numbered in reading order starting at 1.
// A details is replaced whole and never descended into, so any details inside an answer is not
// numbered on its own.
void hideIn(NodeList& nodes, Node* parent, int& count) {
    for (auto& node : nodes) {
        if (isElement(*node, u"details")) {
            const QString answer = answerOf(*node);
            node = answerPlace(++count, answer, parent);
            continue;
        }
        hideIn(node->children, node.get(), count);
    }
}

}  // namespace

QString answerPlaceName(int n) { return QStringLiteral("daan") + QString::number(n); }

HiddenAnswers hideLessonAnswers(const QString& lessonHtml) {
    NodeList nodes = html::parseFragment(lessonHtml);
    HiddenAnswers out;
    hideIn(nodes, nullptr, out.count);
    out.html = html::serializeNodes(nodes);
    return out;
}

void lessonAnswerRule(MarkingRun& run) {
    bool revealed = false;
    // Stops at the first missing number, so this relies on the places running 1, 2, 3 … without a
    // gap, as hideIn writes them.
    for (int n = 1; run.page.exists(answerPlaceName(n)); ++n) {
        const QString name = answerPlaceName(n);
        const html::Node* place = run.page.find(name);
        // A place with content was filled by an earlier press and is skipped. This is what makes a
        // second press change nothing.
        if (!place->children.empty()) continue;
        run.page.setInnerHtml(name, QStringLiteral("答案：") + run.page.tag(name));
        revealed = true;
    }
    // The thinking time is added only when this press filled some place, so repeated presses never
    // add it twice.
    if (revealed)
        run.page.insertHtmlAfter(QStringLiteral("finish"),
                                 QStringLiteral("<br>思考用时") + numText(run.elapsedSeconds) + QStringLiteral("秒！"));
}

}  // namespace tf::topics
