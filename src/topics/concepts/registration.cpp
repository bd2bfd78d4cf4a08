// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "基础概念": knowledge banks, formula sheets, shapes, true-or-false sets and English.
#include "topics/all_topics.h"
#include "topics/concepts/concept_pages.h"
#include "topics/concepts/concepts_tree.h"
#include "topics/concepts/knowledge_banks.h"
#include "topics/concepts/true_false_rule.h"

namespace tf::topics {

// Registers the concepts tab: its tree builder, page rows that pick a builder by a tag's leading
// character and a test on its number, and one marking rule.
Registration conceptsRegistration() {
    using namespace marking_order;
    // The true-or-false sets appear twice. They are a '#' page row for 668781..668785, and, under
    // the same name "concepts.true-false", a marking rule applied to selections whose parent key
    // is "q66878".
    return {
        "concepts",
        {{catalogue::Tab::Concepts, jiChuGaiNian}},
        {
            {u'{', isConceptsGroupCode, conceptsGroup, "concepts.group"},
            {u'#', isConceptsGroupCode, conceptsGroup, "concepts.group"},
            {u'{', isKnowledgeBankCode, knowledgeBankPage, "concepts.knowledge"},
            {u'{', [](int n) { return n == 6009; }, shapesPage, "concepts.shapes"},
            {u'{', [](int n) { return inRange(n, 601301, 601305); }, formulaSheet, "concepts.formulas"},
            {u'#', [](int n) { return inRange(n, 668781, 668785); }, trueFalseSet, "concepts.true-false"},
            {u'{', isEnglishTermCode, englishWords, "concepts.english-words"},
            {u'{', [](int n) { return n == 6007; }, englishSentences, "concepts.english-sentences"},
        },
        {
            {kGeneratedTopic, "concepts.true-false", isTrueFalseSet, trueFalseRule},
        },
        {},
        {},
    };
}

}  // namespace tf::topics
