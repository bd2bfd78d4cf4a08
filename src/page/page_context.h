// SPDX-License-Identifier: GPL-3.0-or-later
// One page being built: what the builder reads (settings, node, tag, tab, random source) and what
// it hands back (the page text, and what the window should do besides showing it).
#pragma once

#include "catalogue/tabs.h"
#include "catalogue/topic_tree.h"
#include "page/loaded_flags.h"
#include "page/page_settings.h"
#include "platform/page_view.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace tf {
class ProgramFolder;
class RandomSource;
}  // namespace tf

namespace tf::page {

// A file or address to open instead of (or beside) the generated page. `target` is relative to
// the program folder, or a full address.
struct Navigation {
    PageArea area = PageArea::Browser2;
    QString target;
};

// Nodes a bank adds under the clicked node, once per tab visit: the window adds them only while
// the flag is clear, then sets it.
struct ChildNodes {
    LoadedFlag flag;
    std::vector<catalogue::TopicNode> nodes;  // parentKey is the clicked node's key
};

// The 24-point page's hand: the card values (`Text1` slots 0 .. 3), the suit (`Text2`) and the
// solutions (`List1`). The window keeps it until the next hand, for the checker.
struct CardHand {
    std::array<int, 4> values{};
    int suit = 1;
    QStringList solutions;
};

// What a builder asks of the window besides its page text; the window carries it out after the
// builders have run.
struct PageRequests {
    std::optional<Navigation> navigate;
    bool showClockPanel = false;
    QString startLevelGame;  // the level game's kind ("511102" …) to start, or empty
    std::optional<ChildNodes> addChildren;
    // A recording to read the page aloud (relative to the program folder); a missing file stays
    // silent.
    QString playSound;
    // A message box ("提示", one OK button) shown before the page is written, or empty.
    QString message;
    std::optional<CardHand> cardHand;
    // The memory game's memorise countdown (`Timer2`) starts with the page.
    bool startCountdown = false;
};

struct PageContext {
    const PageSettings& settings;
    // A copy: families that add child nodes grow the tree, which would leave a reference into
    // it dangling.
    catalogue::TopicNode node;
    QString tagHead;
    int tagNumber = 0;
    catalogue::Tab tab = catalogue::Tab::Arithmetic;
    RandomSource& random;
    QString pageHtml;   // the page being built; written into the body at the end
    QString usedPairs;  // "[a|b]" of every question placed, so none repeats on a page
    PageRequests requests;
    // The program folder, for the pages kept there as data files (lessons a teacher may edit);
    // none in tests of families that need no files.
    const ProgramFolder* folder = nullptr;

    int questionCount() const { return settings.questionCount; }

    // The pair history is text because other families keep it in the same "[a|b]" form.
    static QString pairText(int first, int second);
    bool pairUsed(int first, int second) const;
    void rememberPair(int first, int second);
};

using Family = void (*)(PageContext&);

}  // namespace tf::page
