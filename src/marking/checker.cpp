// SPDX-License-Identifier: GPL-3.0-or-later
// The answer checker: marks the page in place with the rule it is given, writes the score line,
// hands a full score to the window for its medal, and closes the page.
#include "marking/checker.h"

#include "marking/marking_row.h"
#include "marking/marking_run.h"
#include "page/page_document.h"
#include "platform/number_text.h"
#include "platform/prompts.h"

namespace tf {
namespace {

const QString kRefusal = QStringLiteral("你的密码不对，不能查看答案！请向高级用户咨询密码！");

void writeScoreLine(MarkingRun& run, MarkingSink& sink) {
    const QString seconds = numText(run.elapsedSeconds);
    if (run.pageScore == 100) {
        run.page.insertHtmlAfter(QStringLiteral("finish"), QStringLiteral("<br>非常不错！你的得分是") + numText(100) +
                                                               QStringLiteral("分，用时") + seconds +
                                                               QStringLiteral("秒！<br><img src=zimu\\jb.gif>"));
        sink.awardMedal(run.selection);
    } else {
        run.page.insertHtmlAfter(QStringLiteral("finish"), QStringLiteral("<br>你的得分是") + numText(run.pageScore) +
                                                               QStringLiteral("分，用时") + seconds +
                                                               QStringLiteral("秒！"));
    }
}

}  // namespace

void markPage(MarkingRun& run, const MarkingRow* row, bool advancedUser, Prompts& prompts, MarkingSink& sink) {
    if (!advancedUser) {
        // The page stays pending: after logging in with the right password it can be marked.
        prompts.message(kRefusal);
        return;
    }
    const MarkingFlow flow = row ? row->flow : MarkingFlow::Finish;
    if (row) row->mark(run);
    switch (flow) {
    case MarkingFlow::RevealOnly: return;
    case MarkingFlow::ScoreOnly: writeScoreLine(run, sink); return;
    case MarkingFlow::Finish: break;
    }
    if (run.scoreLine) writeScoreLine(run, sink);
    sink.pageFinished(run.selection, run.pageScore);
}

}  // namespace tf
