// SPDX-License-Identifier: GPL-3.0-or-later
// `Form1`: the main window's logic object. It holds the public settings and the shared state of
// a run and forwards events to the subsystem that owns them. No widget lives here.
#pragma once

#include "app/clock_panel.h"
#include "app/toolbar.h"
#include "catalogue/tabs.h"
#include "catalogue/topic_tree.h"
#include "games/level/level_game.h"
#include "marking/page_bindings.h"
#include "page/page_context.h"
#include "page/page_document.h"
#include "page/page_settings.h"
#include "page/page_state.h"
#include "platform/platform.h"
#include "marking/two_box_units.h"
#include "progress/extra_series.h"

#include <QString>
#include <functional>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tf {
namespace dispatch {
struct Tables;
}
namespace mistakes {
class MistakeBook;
}

using page::DisplayMode;

// What the view reports of the document's active element with an event (record links).
struct ActiveElement {
    QString tagName;
    QString innerText;
    QString outerHtml;
};

class Form1 {
public:
    explicit Form1(Platform& platform);
    ~Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    Platform& platform;
    // The topics' tables the window dispatches, marks and binds with: the program's own, or a
    // test's.
    const dispatch::Tables* tables;

    // ---- public settings (the dialogs write them, page builders read them when they build) ----
    QString Font1Size = QStringLiteral("3");
    QString Input1Height = QStringLiteral("21");
    QString Input1Fontsize = QStringLiteral("12");
    QString WangluoChengji1, WangluoChengji2, WangluoChengji3;
    int defaultTiCount = 10;
    int YouXiMiao = 5;
    QString Password;
    QString PassWordOld;
    bool passwordFileWarned = false;  // told the parent this run that the password file was unreadable
    int XiaoShuWeiShu = 1;

    bool isAdvancedUser() const { return Password == PassWordOld; }

    // ---- shared state of a run ----
    int medalCount = 0;
    // The welcome text waits for the page document (Form_Load); any page written first wins.
    bool welcomePending = false;
    int levelGameInterval = 9000;
    QStringList topicListLines;
    std::array<bool, page::kLoadedFlagCount> contentLoadedFlags{};
    catalogue::TopicTree tree;
    int selectedTab = 0;  // 0-based index into the 16 tabs
    catalogue::Tab tab() const { return catalogue::tabAt(selectedTab); }
    DisplayMode displayMode = DisplayMode::Normal;
    PageDocument page;  // the document of `WebBrowser1`
    PageBindings bindings;

    PageState pageState;  // the shown page's state, reset as a whole by every node click
    // What the last node click opened besides its page (a file or address), if anything.
    std::optional<page::Navigation> shownNavigation;

    // `List1`, the hidden list box: the 24-point solutions of the shown hand, in list order.
    QStringList List1;
    // `Text1` slots 0 .. 3 and `Text2`: the card values and the suit of the shown hand.
    std::array<int, 4> Text1{};
    int Text2 = 0;
    // The page (body generation) that earned the last medal: one page earns at most one.
    std::optional<std::uint64_t> medalPageGeneration;
    games::LevelGameState levelGame;  // the arithmetic level game (games/level/level_game.h)

    ClockPanel clockPanel;  // `Picture2`: the clock's geometry, hands, boxes and check box

    // The program's server (score uploads, worked word problems) as given on the command line;
    // empty: the settings store decides (app/server_address.h).
    QString scoreServerAddress;
    // When no address is set anywhere: starts the program's own server (at the first need, so
    // start-up does not wait for it) and gives its address; empty when it could not start.
    std::function<QString()> ownServer;

    std::unique_ptr<Timer> Timer1, Timer2, Timer3, Timer4, Timer5, Timer6;

    // The mistake book (mistakes/); none when the platform keeps no book.
    std::unique_ptr<mistakes::MistakeBook> mistakeBook;
    // The book's page while it is shown: its body generation, and behind question n the
    // book's entry ids[n - 1] with the units of its two-box answer.
    struct ShownBookPage {
        std::uint64_t generation = 0;
        std::vector<qint64> ids;
        std::vector<TwoBoxUnits> units;
    };
    std::optional<ShownBookPage> shownBookPage;

    // ---- procedures ----
    void Form_Load();
    void TabStrip1_Click(int index);
    void TreeView1_NodeClick(const QString& key);
    void Toolbar1_ButtonClick(const QString& key);  // a key the toolbar does not know does nothing
    void Toolbar1_ButtonClick(ToolbarCommand command);
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

    // The view has loaded the page document: it gets the whole current body, or the welcome
    // text when start-up is still waiting to write it.
    void pageDocumentReady();
    // Events of the shown page, after the view's typed values went into the model.
    void pageMouseDown(const QString& targetName);
    void pageClick(const QString& targetName);
    void pageMouseUp(const QString& targetName, const ActiveElement& active);

    QString tabCaption() const;
    // What page builders read of the settings, as they stand now.
    page::PageSettings pageSettings() const;
    // The level game's view of the window.
    games::LevelGameHost levelGameHost();
    // Writes a page into the body (binds `bd` first).
    void writeBody(const QString& html);
    // The welcome text of `Text5` with its line breaks as "<br>".
    QString welcomePage() const;
    // Where "help.htm" is, for a view that starts loading it early.
    QString pageDocumentPath() const;
    // Loads "help.htm" from the program folder (or a minimal page document) into `WebBrowser1`.
    void loadPageDocument();
    void openLoginDialog();
    void openOptionsDialog();
    void openChangePasswordDialog();
    // A new page starts: its state reset as a whole, its clock from 0.
    void resetPageState();

    // The parent's progress window (from the records page); refused without the parent's login.
    void openProgressWindow();

    // Figures other parts of the program add to the progress window's chart.
    std::vector<progress::ExtraSeries> progressSeries;

private:
    void loadMedalCount();
    // What a page asked of the window besides its text: a bank's children (the first time in
    // this visit of the tab), a recording.
    void addChildNodes(const QString& parentKey, const page::ChildNodes& children);
    void playRecording(const QString& relativePath);
};

}  // namespace tf
