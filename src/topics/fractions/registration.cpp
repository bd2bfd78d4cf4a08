// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "分数和比例": fraction drills, ratios and proportions, fractions to decimals.
#include "marking/marking_rules.h"
#include "topics/all_topics.h"
#include "topics/fractions/fraction_drill.h"
#include "topics/fractions/fraction_rule.h"
#include "topics/fractions/fraction_to_decimal.h"
#include "topics/fractions/fractions_tree.h"
#include "topics/fractions/proportions.h"

namespace tf::topics {
namespace {

bool isProportionCode(int number) { return numberStartsWith(number, u"98725"); }
bool isFractionToDecimalNode(const Selection& s) { return s.keyStarts(QStringLiteral("q76976")); }

}  // namespace

// The proportion pages ("q98725…") are marked by the per-question row of every "q9" node, which
// the pattern tab registers.
Registration fractionsRegistration() {
    using namespace marking_order;
    return {
        "fractions",
        {{catalogue::Tab::Fractions, buildFractionsTab}},
        {
            {u'{', isFractionDrillCode, fractionDrill, "fractions.drill"},
            {u'{', isFractionToDecimalCode, fractionToDecimalDrill, "fractions.to-decimal"},
            {u'$', isProportionCode, proportionPage, "fractions.proportion"},
        },
        {
            {kFractionDrill, "fractions.drill", isFractionDrillNode, fractionRule},
            {kGeneratedTopic, "fractions.to-decimal", isFractionToDecimalNode, perQuestionRule},
        },
        {},
        {},
    };
}

}  // namespace tf::topics
