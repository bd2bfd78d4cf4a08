// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/two_box_answer.h"

#include "page/page_format.h"
#include "platform/number_text.h"

namespace tf::page {

QString twoBoxAnswer(const PageSettings& settings, int n, int left, const QString& leftUnit, int right,
                     const QString& rightUnit) {
    // Both boxes use the Normal size and the same settings; each unit text follows its box
    // directly, with no blank before it.
    const QString num = numText(n);
    return styledBox(settings, QStringLiteral("answerleft") + num, numText(left)) + leftUnit +
           styledBox(settings, QStringLiteral("answerright") + num, numText(right)) + rightUnit;
}

}  // namespace tf::page
