// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/puzzles/sxqt_nav.h"

#include "catalogue/topic_tree.h"

namespace tf::topics {
namespace {

// Tag 5356507 minus this base gives puzzle 7.
constexpr int kPuzzleBase = 5356500;

// The file is named by the whole tag number: 63667605 opens "test/63667605.htm" in the second
// view.
void openSecond(page::PageContext& ctx, const QString& folder) {
    ctx.requests.navigate =
        page::Navigation{PageArea::Browser2, folder + QString::number(ctx.tagNumber) + QStringLiteral(".htm")};
}

}  // namespace

QString wrongPasswordMessage() { return QStringLiteral("你的密码不对，不能查看答案！请向高级用户咨询密码！"); }

void sxqtNav(page::PageContext& ctx) {
    const int i = ctx.tagNumber - kPuzzleBase;
    const QString plain = QString::number(i);
    // This is padded the same way as the keys the tree builds, so the key comparison below
    // matches.
    const QString padded = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    // The folder number is not padded, the node key is: answer 7 is key qa5356507, folder 7.
    const QString folder = QStringLiteral("zimu/sxqt/") + plain + u'/';
    // The whole key is compared, so the question node "q5356507" falls through to index.htm.
    if (ctx.node.key == QStringLiteral("qa53565") + padded) {
        // Without the advanced user setting, only the message is set and no navigation is
        // requested.
        if (!ctx.settings.advancedUser) {
            ctx.requests.message = wrongPasswordMessage();
            return;
        }
        ctx.requests.navigate = page::Navigation{PageArea::Browser1, folder + QStringLiteral("indexa.htm")};
        return;
    }
    ctx.requests.navigate = page::Navigation{PageArea::Browser1, folder + QStringLiteral("index.htm")};
}

bool isPromotionPaper(int n) { return n >= 63667601 && n <= 63667620; }
// The bank's list may hold a thousand lines (counters 000 .. 999): every paper it lists opens.
bool isQuestionBankPaper(int n) { return n >= 86389000 && n <= 86389999; }
bool isOlympiadLesson(int n) { return n >= 867890300 && n <= 867890799; }

void promotionPaperPage(page::PageContext& ctx) { openSecond(ctx, QStringLiteral("test/")); }
void questionBankPage(page::PageContext& ctx) { openSecond(ctx, QStringLiteral("zimu/tk/")); }
void olympiadLessonPage(page::PageContext& ctx) { openSecond(ctx, QStringLiteral("zimu/aoshulesson/")); }

}  // namespace tf::topics
