// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/patterns/squares_and_cubes.h"

#include "page/page_format.h"
#include "platform/number_text.h"

namespace tf::topics {

// The code fixes both the table and the first number. For 7598902, first is 11, so question 10
// asks for 20 squared with the answer 400.
QString QiuLiFang(const page::PageSettings& f, int code) {
    int first = 1;
    bool cubes = false;
    QString intro = QStringLiteral("我们应该背下20以内的平方结果。<br><br>");
    switch (code) {
    case 7598901: break;
    case 7598902: first = 11; break;
    case 7598903:
        cubes = true;
        intro = QStringLiteral("我们应该背下10以内的立方结果。<br><br>");
        break;
    // An unknown code yields the submit block with no questions and no intro.
    default: return page::submitBlock();
    }
    return page::questionPage(intro, 10, [&](int i) {
        // The question number i starts at 1. For the cubes, i = 4 gives n = 4 and the answer 64.
        const int n = first + i - 1;
        const int answer = cubes ? n * n * n : n * n;
        const QString question = numText(n) + (cubes ? QStringLiteral("的立方 = ") : QStringLiteral("的平方 = "));
        return page::questionBlock(i, question, page::answerBox(f, i, numText(answer)));
    });
}

}  // namespace tf::topics
