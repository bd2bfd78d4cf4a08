// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "应用题": areas and volumes, the geometry puzzles (their texts and answers live with the
// brain teasers of puzzles/), the word problems of grades 1-3 from template files, and the
// worked problems of grades 4-6 served by the program's server.
#include "marking/marking_rules.h"
#include "marking/marking_run.h"
#include "marking/worked_problem_rule.h"
#include "page/page_document.h"
#include "topics/all_topics.h"
#include "topics/word_problems/areas_volumes.h"
#include "topics/word_problems/word_problem_tree.h"
#include "topics/word_problems/word_templates.h"
#include "topics/word_problems/worked_problems.h"

namespace tf::topics {
namespace {

void areasAndVolumes(PageContext& ctx) { ctx.pageHtml = QiuMT(ctx.settings, ctx.random, ctx.tagNumber); }

void gradeWordProblems(PageContext& ctx) {
    ctx.pageHtml = wordProblemPage(ctx.settings, ctx.random, ctx.folder, templateFileName(ctx.tagNumber));
}

bool isGradeWordProblemNode(const Selection& s) { return s.keyIsOneOf({u"q55", u"q56", u"q57"}); }
bool isAreaVolumeNode(const Selection& s) { return s.keyStarts(QStringLiteral("q57257")); }
bool isWorkedWordProblem(const Selection& s) { return s.parentIsOneOf({u"q558501", u"q558502", u"q558503"}); }
bool isWorkedOlympiadProblem(const Selection& s) { return s.parentKey == QStringLiteral("q66788"); }

// The group "几何题" shows only the "查看答案" button; pressed, it says where the puzzles are.
bool isGeometryGroupNode(const Selection& s) { return s.key == QStringLiteral("q5800"); }
void geometryGroupRule(MarkingRun& run) {
    run.page.insertHtmlAfter(QStringLiteral("finish"),
                             QStringLiteral("<h2>这里是几何题的目录。请在左边的“例题”里选一道题，想好以后再按“查看答案”；"
                                            "“求面积和体积”里有成套的练习。</h2>"));
}

}  // namespace

Registration wordProblemRegistration() {
    using namespace marking_order;
    return {
        "word_problems",
        {{catalogue::Tab::WordProblems, buildWordProblemTab}},
        {
            {u'$', [](int n) { return numberStartsWith(n, u"57257"); }, areasAndVolumes, "words.areas-volumes"},
            {u'?', [](int n) { return !templateFileName(n).isEmpty(); }, gradeWordProblems, "words.templates"},
            {u'#', isWorkedProblemNumber, workedProblemPage, "words.worked-problem"},
            {u'#', isWorkedGroupNumber, workedGroupPage, "words.worked-group"},
        },
        {
            {kGradeWordProblem, "words.grade-word-problem", isGradeWordProblemNode, wordProblemRule},
            {kWorkedWordProblem, "words.worked-problem", isWorkedWordProblem, workedWordProblemRule},
            // The worked olympiad problems belong to the tab "学习奥数"; their rule is the same as
            // the word problems' but scores nothing, and is registered here so it has one home.
            {kWorkedOlympiad, "olympiad.worked-problem", isWorkedOlympiadProblem, workedOlympiadRule},
            {kPuzzleWithAnswer, "words.geometry-hint", isGeometryGroupNode, geometryGroupRule, MarkingFlow::RevealOnly},
            {kGeneratedTopic, "words.areas-volumes", isAreaVolumeNode, perQuestionRule},
        },
        {
            {"words.worked-problem", isWorkedWordProblem, BindingKind::WorkedProblem},
            // The olympiad tab's worked problems choose their answers the same way.
            {"olympiad.worked-problem", isWorkedOlympiadProblem, BindingKind::WorkedProblem},
        },
        {},
    };
}

}  // namespace tf::topics
