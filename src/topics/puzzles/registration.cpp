// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "智力题": brain teasers, the bank "智力体操", the practice test "标准智力测试题", the 86
// stored maths puzzles; also the geometry puzzles "?801" .. "?808" whose texts live with the
// teasers, and the routing of the stored papers and lessons opened by number.
#include "page/builtin_texts.h"
#include "page/page_format.h"
#include "topics/all_topics.h"
#include "topics/puzzles/bracket_bank.h"
#include "topics/puzzles/puzzle_rules.h"
#include "topics/puzzles/puzzle_tree.h"
#include "topics/puzzles/sxqt_nav.h"
#include "topics/puzzles/teasers.h"

namespace tf::topics {
namespace {

constexpr int kBankBase = 59001;
// After every other "?" row: the button goes under whatever page they built.
constexpr int kAfterThePage = 2;

bool isTeaserNumber(int n) { return inRange(n, 11, 78) || inRange(n, 801, 808); }
bool isBankEntryNumber(int n) { return inRange(n, 59002, 59999); }

void teaser(PageContext& ctx) { ctx.pageHtml += teaserPage(ctx.tagNumber); }

// The first click on "智力体操" adds its entries; its own page stays empty.
void puzzleBankGroup(PageContext& ctx) {
    const QStringList entries = splitBracketBank(builtinText(15));
    ctx.requests.addChildren = page::ChildNodes{page::LoadedFlag::PuzzleBank,
                                                bracketBankChildren(entries, QStringLiteral("q59"), QStringLiteral("?59"))};
}

void puzzleBankEntry(PageContext& ctx) {
    ctx.pageHtml += bracketEntryPage(ctx.node.text, splitBracketBank(builtinText(15)), ctx.tagNumber - kBankBase);
}

// The practice test scores itself with its own script, so it is shown as it is.
void practiceTest(PageContext& ctx) {
    ctx.requests.navigate = page::Navigation{PageArea::Browser2, QStringLiteral("zimu/iq/index.htm")};
}

// Every "?" page whose number has two or more digits ends with the "查看答案" button.
void viewAnswerButton(PageContext& ctx) { ctx.pageHtml += page::viewAnswerBlock(); }

bool isPracticeTestNode(const Selection& s) { return s.key == QStringLiteral("q52"); }

}  // namespace

Registration puzzleRegistration() {
    using namespace marking_order;
    return {
        "puzzles",
        {{catalogue::Tab::Puzzles, buildPuzzleTab}},
        {
            {u'?', isTeaserNumber, teaser, "puzzles.teaser"},
            {u'?', [](int n) { return n == 5; }, puzzleBankGroup, "puzzles.bank"},
            {u'?', isBankEntryNumber, puzzleBankEntry, "puzzles.bank-entry"},
            {u'?', [](int n) { return n == 2; }, practiceTest, "puzzles.practice-test"},
            {u'?', [](int n) { return n >= 10; }, viewAnswerButton, "puzzles.view-answer", kAfterThePage},
            {u'#', [](int n) { return inRange(n, 5356501, 5356586); }, sxqtNav, "puzzles.sxqt"},
            {u'#', isPromotionPaper, promotionPaperPage, "puzzles.promotion-paper"},
            {u'#', isQuestionBankPaper, questionBankPage, "puzzles.question-bank"},
            {u'#', isOlympiadLesson, olympiadLessonPage, "puzzles.olympiad-lesson"},
        },
        {
            {kBankPuzzle, "puzzles.bank-answer", isPuzzleBankEntry, puzzleBankRule},
            {kPuzzleWithAnswer, "puzzles.teaser-answer", isTeaserNode, teaserAnswerRule},
            {kPuzzleWithAnswer, "puzzles.group-hint", isPuzzleGroupNode, puzzleGroupRule, MarkingFlow::RevealOnly},
        },
        {
            {"puzzles.practice-test", isPracticeTestNode, BindingKind::NoSubmitButton},
        },
        {},
    };
}

}  // namespace tf::topics
