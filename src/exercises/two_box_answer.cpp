// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/two_box_answer.h"

#include "exercises/page_format.h"
#include "platform/number_text.h"

namespace tf::exercises::page {

// Each box is named by its side plus the question number and carries its expected value, followed
// by its unit text: n = 3, left 2, right 15 gives "answerleft3" expecting 2 and "answerright3"
// expecting 15.
QString twoBoxAnswer(const Form1& form, int n, int left, const QString& leftUnit, int right,
                     const QString& rightUnit) {
    const QString num = numText(n);
    return styledBox(form, QStringLiteral("answerleft") + num, numText(left)) + leftUnit +
           styledBox(form, QStringLiteral("answerright") + num, numText(right)) + rightUnit;
}

}  // namespace tf::exercises::page
