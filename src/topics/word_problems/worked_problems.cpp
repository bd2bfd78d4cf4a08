// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/word_problems/worked_problems.h"

#include "platform/number_text.h"
#include "topics/registration.h"
#include "topics/word_problems/word_problem_tree.h"

namespace tf::topics {
namespace {

// Grade nodes run from this number, one per grade, so a grade is its node number's offset from
// this constant plus 4.
constexpr int kFirstGradeNode = 558501;  // 四年级; 558502 五年级, 558503 六年级

// A problem number holds its grade node above its last three digits: 558502012 / 1000 = 558502,
// minus 558501 is 1, plus 4 gives grade 5.
int gradeOf(int number) { return number / 1000 - kFirstGradeNode + 4; }

const QString kGradeNames[] = {QStringLiteral("四年级"), QStringLiteral("五年级"), QStringLiteral("六年级")};

}  // namespace

bool isWorkedProblemNumber(int number) {
    // The last three digits are the problem's ID on the server, and ID 0 is no problem, so
    // 558502000 is refused.
    return inRange(number, 558501001, 558503999) && inRange(number / 1000, 558501, 558503) && number % 1000 > 0;
}

// Worked example: 558502012 gives "/qorvu/yyts/yyt5.asp?ID=12".
QString workedProblemPath(int number) {
    // The number comes from the node's tag, not from its caption: the address is always one of
    // the server's own.
    return QStringLiteral("/qorvu/yyts/yyt") + numText(gradeOf(number)) + QStringLiteral(".asp?ID=") +
           numText(number % 1000);
}

void workedProblemPage(page::PageContext& ctx) {
    if (ctx.settings.serverAddress.isEmpty()) {
        ctx.pageHtml = QStringLiteral(
            "<h2>这道应用题现在打不开</h2><p>高年级应用题的题目和讲解放在程序的服务器上，"
            "可是还没有设置服务器的地址。请爸爸妈妈或老师设置好服务器的地址以后再来做。</p>");
        return;
    }
    ctx.requests.navigate =
        page::Navigation{PageArea::Browser1, ctx.settings.serverAddress + workedProblemPath(ctx.tagNumber)};
}

bool isWorkedGroupNumber(int number) { return number == 5585 || inRange(number, 558501, 558503); }

void workedGroupPage(page::PageContext& ctx) {
    QString html = QStringLiteral("<h2>高年级应用题练习详解</h2>");
    for (int g = 4; g <= 6; ++g) {
        // The whole group (5585) lists all three grades; a grade node such as 558502 is scaled by
        // 1000 so that gradeOf reads it as grade 5 and only that line is kept.
        if (ctx.tagNumber != 5585 && gradeOf(ctx.tagNumber * 1000) != g) continue;
        html += QStringLiteral("<p>") + kGradeNames[g - 4] + QStringLiteral("：一共") + numText(workedProblemCount(g)) +
                QStringLiteral("道题。</p>");
    }
    ctx.pageHtml = html + QStringLiteral(
                              "<p>请点开左边的年级，选一道题。选择题点一下你认为对的答案，填空题把答案填在框里，"
                              "然后按“提交答案”，就能看到对错和详细的解答。不会做的题，空着按“提交答案”，"
                              "可以直接看解答。</p>");
}

}  // namespace tf::topics
