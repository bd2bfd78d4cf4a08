// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-written pages on a chosen topic node, submitted the way the view reports a press of the
// button: mouse-down, then click.
#pragma once

#include "html/html_document.h"
#include "marking/records.h"
#include "page/page_format.h"
#include "platform/gbk.h"
#include "support/session_fixture.h"

#include <QDir>
#include <utility>
#include <vector>

namespace tf::testing {

struct NodeRow {
    const char16_t* parentKey;
    const char16_t* key;
    const char16_t* text;
};

class MarkingTest : public SessionTest {
protected:
    // Replaces the tree by these nodes (for topics whose tab has no catalogue here).
    void useNodes(std::initializer_list<NodeRow> rows) {
        form().tree.clear();
        for (const NodeRow& r : rows)
            form().tree.add(QString::fromUtf16(r.parentKey), QString::fromUtf16(r.key), QString::fromUtf16(r.text),
                            QStringLiteral("$1"));
    }

    // What a page build leaves behind for marking: the node selected, the page pending, the
    // clock running, the page in the body. `seconds` is the thinking time so far.
    void showPage(const QString& key, const QString& pageHtml, int seconds = 12) {
        ASSERT_TRUE(form().tree.select(key)) << key.toStdString();
        form().pageState.answersPending = true;
        form().pageState.bodyBindPending = false;
        form().pageState.elapsedSeconds = seconds;
        form().Timer1->setEnabled(true);
        form().writeBody(page::fontWrapped(form().pageSettings(), pageHtml));
    }

    // A drill page: one styled box per tag, then the submit button.
    QString drillPage(const QStringList& tags) {
        QString html;
        for (int n = 1; n <= tags.size(); ++n)
            html +=
                page::questionBlock(n, QStringLiteral("?="), page::answerBox(form().pageSettings(), n, tags[n - 1]));
        return html + page::submitBlock();
    }

    void type(const QString& name, const QString& value) { form().page.applyUserInput({{name, value}}, {}); }
    void typeAll(const QStringList& values) {
        for (int n = 1; n <= values.size(); ++n) type(QStringLiteral("answer") + QString::number(n), values[n - 1]);
    }

    void press() {
        form().pageMouseDown(QStringLiteral("finish"));
        form().pageClick(QStringLiteral("finish"));
    }
    // The two draws of a record's name.
    void scriptRecordDraws(int r1 = 52, int r2 = 337) {
        draws->pushInt(1, 999, r1);
        draws->pushInt(1, 999, r2);
    }

    // The text directly behind an element (a mark), or "" when the next node is not text.
    QString textAfter(const QString& name) {
        const html::Node* n = form().page.find(name);
        if (!n || !n->parent) return {};
        const auto& siblings = n->parent->children;
        for (std::size_t i = 0; i + 1 < siblings.size(); ++i)
            if (siblings[i].get() == n) {
                const html::Node& next = *siblings[i + 1];
                return next.kind == html::NodeKind::Text ? next.text : QString();
            }
        return {};
    }
    // What follows the submit button in the body, up to the end of the page's own "<br><br>".
    QString afterButton() {
        const QString body = form().page.bodyHtml();
        const qsizetype at = body.indexOf(QStringLiteral("tag=十>"));
        return at < 0 ? QString() : body.mid(at + 6);
    }

    QStringList historyFiles() { return QDir(dir.filePath(kHistoryFolder)).entryList(QDir::Files, QDir::Name); }
    QByteArray historyBytes(const QString& name) {
        QFile f(dir.filePath(kHistoryFolder + u'/' + name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace tf::testing
