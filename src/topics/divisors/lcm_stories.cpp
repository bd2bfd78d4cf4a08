// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/divisors/lcm_stories.h"

#include "marking/marking_run.h"
#include "marking/selection.h"
#include "page/builtin_texts.h"
#include "page/page_format.h"
#include "topics/divisors/gcd_lcm_drills.h"
#include "topics/divisors/story_bank.h"

namespace tf::topics {
namespace {

constexpr int kGroup = 8005;
// Child "{8005" + NNN shows entry NNN - 1.
constexpr int kEntryBase = 8005001;

QStringList bankEntries() { return splitBracketText(builtinText(18)); }

}  // namespace

// Accepts the group 8005 or a child from 8005002 to 8005999. 8005001 itself is excluded because
// the comparison is strict.
bool isLcmStoryCode(int n) { return n == kGroup || (n > kEntryBase && n <= kEntryBase + 998); }

// A group click builds the children from the bank without adding any page text unless the bank
// yields none. A child click shows its caption, its problem and the "查看答案" button.
void lcmStoryPage(page::PageContext& ctx) {
    const QStringList entries = bankEntries();
    if (ctx.tagNumber == kGroup) {
        std::vector<catalogue::TopicNode> children =
            storyChildren(entries, QStringLiteral("q8005"), QStringLiteral("{8005"), 3);
        if (children.empty()) {
            ctx.pageHtml += QStringLiteral("<h2>这里还没有应用题。</h2>");
            return;
        }
        // The bank children use image 2 in both states, unlike the three-digit keys set by
        // storyChildren's callers elsewhere.
        for (catalogue::TopicNode& c : children) c.image = c.selectedImage = 2;
        ctx.requests.addChildren = page::ChildNodes{page::LoadedFlag::LcmBank, std::move(children)};
        return;
    }
    const std::optional<StoryEntry> entry = storyEntry(entries, ctx.tagNumber - kEntryBase);
    if (!entry) {
        ctx.pageHtml += missingStoryPage();
        return;
    }
    ctx.pageHtml += storyPage(ctx.node.text, entry) + page::viewAnswerBlock();
}

// Length 8 is "q8005" plus three digits, so the group "q8005" itself does not match.
bool isLcmStory(const Selection& s) { return s.keyStarts(QStringLiteral("q8005")) && s.keyLength() == 8; }

// The bank is read again at marking time. A missing entry passes no answer on to
// revealStoryAnswer.
void lcmStoryRule(MarkingRun& run) {
    const std::optional<StoryEntry> entry = storyEntry(bankEntries(), run.selection.number - kEntryBase);
    revealStoryAnswer(run, entry ? entry->answer : std::nullopt);
}

bool isDivisorStory(const Selection& s) { return s.keyIsOneOf({u"q7005", u"q7006"}); }

// divisorStoryAnswer gives nothing outside 7005..7006 or when the story has no stored answer.
void divisorStoryRule(MarkingRun& run) { revealStoryAnswer(run, divisorStoryAnswer(run.selection.number)); }

}  // namespace tf::topics
