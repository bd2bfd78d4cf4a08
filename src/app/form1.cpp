// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form1.h"

#include "app/mistake_book_page.h"
#include "app/page_events.h"
#include "app/page_navigation.h"
#include "app/records_page.h"
#include "app/server_address.h"
#include "app/worksheet_command.h"
#include "catalogue/tag.h"
#include "dialogs/login_form.h"
#include "dialogs/option_form.h"
#include "dialogs/password_form.h"
#include "dispatch/dispatch.h"
#include "marking/records.h"
#include "marking/settings_keys.h"
#include "mistakes/mistake_book.h"
#include "page/builtin_texts.h"
#include "page/opened_page.h"
#include "platform/number_text.h"
#include "topics/arithmetic/arithmetic_tree.h"

#include <algorithm>
#include <limits>

namespace tf {
namespace {

const QString kPageDocument = QStringLiteral("help.htm");

}  // namespace

Form1::Form1(Platform& p) : platform(p), tables(&dispatch::tables()), page(p.page) {
    Timer1 = p.timers.create([this] { Timer1_Timer(); });
    Timer2 = p.timers.create([this] { Timer2_Timer(); });
    Timer3 = p.timers.create([this] { Timer3_Timer(); });
    Timer4 = p.timers.create([this] { DrawClock(*this); });
    Timer5 = p.timers.create([this] { games::Timer5_Timer(levelGameHost()); });
    Timer6 = p.timers.create([this] { games::Timer6_Timer(levelGameHost()); });
    Timer1->setInterval(1000);
    Timer2->setInterval(1000);
    Timer3->setInterval(500);
    Timer4->setInterval(1000);
    Timer6->setInterval(1000);
    if (p.mistakeStore) {
        mistakeBook = std::make_unique<mistakes::MistakeBook>(*p.mistakeStore, p.clock, p.prompts);
        // The parent's progress window can draw how many questions the book held each day.
        progressSeries.push_back({QStringLiteral("错题本里的题数"), [this](const QDate& first, int days) {
                                      std::vector<double> values(std::max(days, 0),
                                                                 std::numeric_limits<double>::quiet_NaN());
                                      if (days <= 0) return values;
                                      for (const auto& d : mistakeBook->bookSizePerDay(first, first.addDays(days - 1))) {
                                          const qint64 at = first.daysTo(d.day);
                                          if (at >= 0 && at < days) values[static_cast<std::size_t>(at)] = d.size;
                                      }
                                      return values;
                                  }});
    }
}

Form1::~Form1() = default;

void Form1::Form_Load() {
    openLoginDialog();
    defaultTiCount = 10;
    YouXiMiao = 5;
    XiaoShuWeiShu = 1;
    Font1Size = QStringLiteral("3");
    Input1Height = QStringLiteral("21");
    Input1Fontsize = QStringLiteral("12");
    levelGameInterval = 9000;
    loadMedalCount();
    loadPageDocument();
    tree.clear();
    topics::buildInitialTree(tree);
    platform.window.treeRebuilt();
    // The clock runs from the start, whether or not its panel is shown.
    clockPanel.Check1 = false;
    Timer4->setEnabled(true);
    // The welcome page is written as soon as the view reports the page document loaded
    // (pageDocumentReady). Half a second is the latest it waits: a view that never reports
    // still gets it, and one that reports later is handed the body written by then.
    welcomePending = true;
    Timer3->setEnabled(true);
}

void Form1::loadMedalCount() {
    const QString v = platform.settings.read(kSettingsApp, kSettingsSection, kMedalCountKey);
    // A damaged store must not make a negative count, nor one so large that the medal table
    // (one row per medal) would never finish.
    constexpr int kMostMedals = 100000;
    const int n = v.isEmpty() ? 0 : roundHalfEven(leadingNumber(v));
    if (n >= 0 && n <= kMostMedals) {
        medalCount = n;
        return;
    }
    // The descriptions are still there: count the medals they describe, so the next medal is
    // added after them instead of overwriting the first.
    medalCount = 0;
    while (medalCount < kMostMedals &&
           !platform.settings.read(kSettingsApp, kSettingsSection, medalKey(medalCount + 1)).isEmpty())
        ++medalCount;
}

void Form1::openLoginDialog() {
    dialogs::LoginForm login(*this);
    platform.prompts.showLogin(login);
}

void Form1::openOptionsDialog() {
    dialogs::OptionForm options(*this);
    platform.prompts.showOptions(options);
}

void Form1::openChangePasswordDialog() {
    dialogs::PasswordForm change(*this);
    platform.prompts.showChangePassword(change);
}

void Form1::loadPageDocument() {
    const auto bytes = platform.folder.read(kPageDocument);
    page.load(bytes ? QString::fromUtf8(*bytes) : fallbackPageDocument(), pageDocumentPath());
    bindings = PageBindings{};
}

QString Form1::pageDocumentPath() const { return platform.folder.absolutePath(kPageDocument); }

void Form1::pageDocumentReady() {
    if (welcomePending) {
        writeBody(welcomePage());  // sends the whole body
        return;
    }
    page.resync();
}

QString Form1::tabCaption() const { return catalogue::tabCaption(selectedTab); }

page::PageSettings Form1::pageSettings() const {
    page::PageSettings s;
    s.fontSize = Font1Size;
    s.inputHeight = Input1Height;
    s.inputFontSize = Input1Fontsize;
    s.questionCount = defaultTiCount;
    s.decimalPlaces = XiaoShuWeiShu;
    s.mode = displayMode;
    s.levelGameInterval = levelGameInterval;
    s.memoriseSeconds = YouXiMiao;
    s.advancedUser = isAdvancedUser();
    s.serverAddress = serverAddressForPages(*this);
    return s;
}

games::LevelGameHost Form1::levelGameHost() {
    return {page,
            *Timer5,
            *Timer6,
            platform.random,
            platform.prompts,
            levelGame,
            pageState.levelGameKind,
            levelGameInterval,
            [this](const QString& html) { writeBody(html); },
            [this] {
                const catalogue::TopicNode* node = tree.selected();
                return node ? node->key : QString();
            }};
}

void Form1::writeBody(const QString& html) {
    // A page written before the welcome text (a quick first click) must not be replaced by it.
    Timer3->setEnabled(false);
    welcomePending = false;
    bindings.bdBound = true;
    page.setBody(html);
}

QString Form1::welcomePage() const {
    QString text = builtinText(5);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    return text;
}

void Form1::TabStrip1_Click(int index) {
    selectedTab = index;
    tree.clear();
    contentLoadedFlags.fill(false);
    Timer2->setEnabled(false);
    pageState.countdownTicks = 0;
    platform.sound.stop();
    loadPageDocument();
    dispatch::buildTabTree(*tables, tab(), tree, &platform.folder);
    platform.window.treeRebuilt();
    platform.window.tabSelected(index);
    platform.page.bringToFront(PageArea::Browser1);
    writeBody(medalSummary(platform.settings, medalCount, Heading::Plain));
}

void Form1::TreeView1_NodeClick(const QString& key) {
    if (!tree.select(key)) return;
    platform.window.treeSelectionChanged();
    const catalogue::TopicNode* node = tree.selected();
    if (!node) return;
    resetPageState();
    shownNavigation.reset();
    // A lesson read aloud ends when the child moves on.
    platform.sound.stop();
    platform.page.bringToFront(PageArea::Browser1);
    const catalogue::Tag tag = catalogue::parseTag(node->tag);
    pageState.tagHead = tag.head;
    pageState.tagNumber = tag.number;
    // The setting itself is lowered, as the page shows it.
    defaultTiCount = page::questionCountFor(tag.number, defaultTiCount);
    const dispatch::BuiltPage built =
        dispatch::buildPage(*tables, *node, tab(), pageSettings(), platform.random, &platform.folder);
    if (built.groupNode) {
        bindings.bdBound = true;
        if (!built.html.isEmpty()) writeBody(built.html);
        return;
    }
    shownNavigation = built.requests.navigate;
    // The node pointer does not survive adding nodes: keep the key.
    const QString clickedKey = node->key;
    if (built.requests.addChildren) addChildNodes(clickedKey, *built.requests.addChildren);
    if (!built.requests.playSound.isEmpty()) playRecording(built.requests.playSound);
    if (!built.requests.message.isEmpty()) platform.prompts.message(built.requests.message);
    if (built.requests.showClockPanel) platform.page.bringToFront(PageArea::ClockPanel);
    if (const auto& hand = built.requests.cardHand) {
        Text1 = hand->values;
        Text2 = hand->suit;
        List1 = hand->solutions;
    }
    if (built.requests.startCountdown) Timer2->setEnabled(true);
    if (!built.requests.startLevelGame.isEmpty()) games::startLevelGame(levelGameHost(), built.requests.startLevelGame);
    // A stored page opened in the first view is the page: the node's own (empty) text must not
    // replace it.
    if (shownNavigation && shownNavigation->area == PageArea::Browser1) {
        openTarget(*this, *shownNavigation);
        return;
    }
    if (shownNavigation) openTarget(*this, *shownNavigation);
    writeBody(built.html);
}

void Form1::addChildNodes(const QString& parentKey, const page::ChildNodes& children) {
    bool& loaded = contentLoadedFlags.at(page::flagIndex(children.flag));
    if (loaded) return;
    loaded = true;
    for (const catalogue::TopicNode& n : children.nodes)
        tree.add(parentKey, n.key, n.text, n.tag, n.image, n.selectedImage);
    // The new entries are what the child came for: show them at once.
    tree.expand(parentKey);
    platform.window.treeNodesAdded();
}

void Form1::playRecording(const QString& relativePath) {
    // The name comes from a caption: it must not lead out of the program folder.
    if (!page::isSafeRelativePath(relativePath) || !platform.folder.exists(relativePath)) return;
    platform.sound.play(platform.folder.absolutePath(relativePath));
}

void Form1::resetPageState() {
    pageState = PageState{};
    pageState.answersPending = true;
    Timer1->setEnabled(true);
    Timer2->setEnabled(false);
    Timer6->setEnabled(false);
}

void Form1::Toolbar1_ButtonClick(const QString& key) {
    if (const auto command = toolbarCommand(key)) Toolbar1_ButtonClick(*command);
}

void Form1::Toolbar1_ButtonClick(ToolbarCommand command) {
    switch (command) {
    case ToolbarCommand::Normal: displayMode = DisplayMode::Normal; break;
    case ToolbarCommand::Vertical: displayMode = DisplayMode::Vertical; break;
    case ToolbarCommand::Max: displayMode = DisplayMode::Max; break;
    default: break;
    }
    if (isDisplayModeCommand(command)) platform.window.displayModeChanged();

    switch (command) {
    case ToolbarCommand::ChangePassword:
        if (isAdvancedUser()) {
            openChangePasswordDialog();
        } else {
            platform.prompts.message(QStringLiteral("必须已高级用户身份登陆才可以修改密码！软件最初设定的密码是579"));
        }
        break;
    case ToolbarCommand::Options: openOptionsDialog(); break;
    case ToolbarCommand::Login: openLoginDialog(); break;
    case ToolbarCommand::Welcome:
        writeBody(welcomePage());
        platform.page.bringToFront(PageArea::Browser1);
        break;
    case ToolbarCommand::Vertical:
        platform.page.bringToFront(PageArea::Browser1);
        writeBody(QStringLiteral("竖式只针对整数的加减！"));
        break;
    case ToolbarCommand::Max:
        platform.page.bringToFront(PageArea::Browser1);
        writeBody(QStringLiteral("填入使这个不等式成立的最大整数！"));
        break;
    case ToolbarCommand::Records: showRecordsPage(*this); break;
    case ToolbarCommand::Print: platform.window.printPage(); break;
    case ToolbarCommand::MistakeBook: showMistakeBook(*this); break;
    case ToolbarCommand::PrintWorksheet:
        // The window asks how many pages and where to print; a topic must be chosen first.
        if (!tree.selected())
            platform.prompts.message(kChooseTopicFirst);
        else
            platform.window.printWorksheet();
        break;
    case ToolbarCommand::Normal: break;
    }
}

void Form1::Timer1_Timer() {
    ++pageState.elapsedSeconds;
    platform.window.statusText(QString::number(pageState.elapsedSeconds) + QStringLiteral("秒"));
}

void Form1::Timer2_Timer() {
    ++pageState.countdownTicks;
    const int remaining = YouXiMiao - pageState.countdownTicks;
    page.setValue(QStringLiteral("miao"), QString::number(remaining));
    if (remaining <= 0) {
        QString cover;
        for (int i = 0; i < 8; ++i) cover += QStringLiteral("<img src=24/pp.gif>");
        page.setInnerHtml(QStringLiteral("img8"), cover);
        Timer2->setEnabled(false);
        pageState.countdownTicks = 0;
    }
}

void Form1::Timer3_Timer() {
    Timer3->setEnabled(false);
    writeBody(welcomePage());
}

void Form1::pageMouseDown(const QString& targetName) { routeMouseDown(*this, targetName); }
void Form1::pageClick(const QString& targetName) {
    if (pageState.bodyBindPending && targetName == kProgressButton) {
        openProgressWindow();
        return;
    }
    routeClick(*this, targetName);
}

void Form1::openProgressWindow() {
    // The window shows the child's marks and mistakes: it is the parent's.
    if (!isAdvancedUser()) {
        platform.prompts.message(kProgressNeedsParent);
        return;
    }
    platform.window.showProgress();
}
void Form1::pageMouseUp(const QString& targetName, const ActiveElement& active) {
    routeMouseUp(*this, targetName, active);
}

}  // namespace tf
