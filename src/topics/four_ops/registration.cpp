// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "四则运算": chains of additions and subtractions, bracket expressions, linear equations.
#include "marking/marking_rules.h"
#include "platform/expression_evaluator.h"
#include "topics/all_topics.h"
#include "topics/four_ops/bracket_expressions.h"
#include "topics/four_ops/chains.h"
#include "topics/four_ops/equations.h"
#include "topics/four_ops/four_ops_tree.h"

namespace tf::topics {
namespace {

void chainPage(PageContext& ctx) { ctx.pageHtml = SiZeYunSuan(ctx.settings, ctx.random, ctx.tagNumber); }

void expressionPage(PageContext& ctx) {
    const auto page = bracketExpressionPage(ctx.settings, ctx.random, ctx.tagNumber, standardEvaluator());
    if (page) {
        ctx.pageHtml = *page;
    } else {
        // Better no page than a page whose answers the program could not work out.
        ctx.pageHtml.clear();
        ctx.requests.message = QStringLiteral("这一页的题目没有出好，请再点一次。");
    }
}

// Runs after the interval page that every "$" node starts from, and replaces it.
void equationPage(PageContext& ctx) { ctx.pageHtml = QiuFangCheng(ctx.settings, ctx.random, ctx.tagNumber); }

// The chain and expression nodes ("q9…") are marked by the row every "q9" key meets.
bool isEquationNode(const Selection& s) { return s.keyStarts(QStringLiteral("q7968")); }

}  // namespace

Registration fourOpsRegistration() {
    using namespace marking_order;
    return {
        "four_ops",
        {{catalogue::Tab::FourOperations, buildFourOpsTab}},
        {
            {u'{', isChainCode, chainPage, "four_ops.chain"},
            {u'{', isBracketExpressionCode, expressionPage, "four_ops.expression"},
            {u'$', [](int n) { return numberStartsWith(n, u"7968"); }, equationPage, "four_ops.equation"},
        },
        {
            {kGeneratedTopic, "four_ops.equation", isEquationNode, perQuestionRule},
        },
        {},
        {},
    };
}

}  // namespace tf::topics
