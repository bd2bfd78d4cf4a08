// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/qiu_bu_shu.h"

#include "app/form1.h"
#include "exercises/page_format.h"
#include "generators/stored_lesson.h"
#include "platform/number_text.h"
#include "platform/random_source.h"

namespace tf::generators {

namespace page = exercises::page;

QString QiuBuShu(Form1& f, int code) {
    // This code opens the stored lesson in place of questions, so the page text it returns is
    // empty.
    if (code == 7787701) {
        showStoredLesson(f, QStringLiteral("zimu/补数.htm"));
        return {};
    }
    int whole = 0;
    // The other three codes fix the whole, and any other code yields an empty text.
    switch (code) {
    case 7787702: whole = 100; break;
    case 7787703: whole = 1000; break;
    case 7787704: whole = 10000; break;
    default: return {};
    }
    // The part taken away runs from 3 to whole - 3: never a trivial 100 - 1 or 100 - 98.
    QString html;
    for (int i = 1; i <= f.defaultTiCount; ++i) {
        // With whole 100, x runs 3 .. 97, so the expected answer 100 - x also runs 3 .. 97.
        const int x = drawInt(f.platform.random, 3, whole - 3);
        const QString question = numText(whole) + QStringLiteral(" - ") + numText(x) + QStringLiteral(" = ");
        // The answer box gets the expected text numText(whole - x).
        html += page::questionBlock(i, question, page::answerBox(f, i, numText(whole - x)));
    }
    return html + page::submitBlock();
}

}  // namespace tf::generators
