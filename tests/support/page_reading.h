// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a shown page back out of the document model: every input in document order with the
// text written since the input before it. Property tests parse questions from that text.
#pragma once

#include "page/page_document.h"

#include <vector>

namespace tf::testing {

struct PageInput {
    QString name;
    QString type;
    QString tag;
    QString value;
    // Text since the previous input: "<br>" reads as "\n", a no-break space as "_".
    QString textBefore;
};

inline void collectInputs(const html::Node& node, QString& text, std::vector<PageInput>& out) {
    for (const auto& child : node.children) {
        if (child->kind == html::NodeKind::Text) {
            QString t = child->text;
            t.replace(QChar(0x00a0), u'_');
            text += t;
        } else if (child->isElement() && child->tagName == u"br") {
            text += u'\n';
        } else if (child->isElement() && child->tagName == u"input") {
            out.push_back({child->attribute(u"name"), child->attribute(u"type"), child->attribute(u"tag"),
                           child->attribute(u"value"), text});
            text.clear();
        } else if (child->isElement()) {
            collectInputs(*child, text, out);
        }
    }
}

inline std::vector<PageInput> pageInputs(const PageDocument& page) {
    std::vector<PageInput> out;
    QString text;
    collectInputs(*page.model().body(), text, out);
    return out;
}

}  // namespace tf::testing
