// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form1.h"

#include "app/builtin_texts.h"
#include "catalogue/tabs.h"
#include "dialogs/login_form.h"
#include "dialogs/option_form.h"
#include "dialogs/password_form.h"
#include "exercises/dispatch.h"
#include "marking/records.h"
#include "marking/settings_keys.h"
#include "platform/number_text.h"

namespace tf {
namespace {

const QString kPageDocument = QStringLiteral("help.htm");

// Used when "help.htm" is missing: a page document with the two classes the pages rely on.
const QString kFallbackPageDocument = QStringLiteral(
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>"
    ".text{font-size:18px}.button{font-size:18px;padding:4px 16px}"
    "</style></head><body></body></html>");

}  // namespace

Form1::Form1(Platform& p) : platform(p), page(p.page) {
    Timer1 = p.timers.create([this] { Timer1_Timer(); });
    Timer2 = p.timers.create([this] { Timer2_Timer(); });
    Timer3 = p.timers.create([this] { Timer3_Timer(); });
    Timer4 = p.timers.create([this] { DrawClock(*this); });
    Timer5 = p.timers.create([this] { tf::Timer5_Timer(*this); });
    Timer6 = p.timers.create([this] { tf::Timer6_Timer(*this); });
    Timer1->setInterval(1000);
    Timer2->setInterval(1000);
    Timer3->setInterval(500);
    Timer4->setInterval(1000);
    Timer6->setInterval(1000);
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
    catalogue::buildInitialTree(tree);
    platform.window.treeRebuilt();
    // The clock runs from the start, whether or not its panel is shown.
    clockPanel.Check1 = false;
    Timer4->setEnabled(true);
    // The welcome page follows half a second later; if the view is slower, its load hands it
    // the body written by then (pageDocumentReady), so nothing is lost either way.
    Timer3->setEnabled(true);
}

void Form1::loadMedalCount() {
    const QString v = platform.settings.read(kSettingsApp, kSettingsSection, kMedalCountKey);
    // A damaged store must not make a negative count, nor one so large that the medal table
    // (one row per medal) would never finish: such values are read as no medals.
    constexpr int kMostMedals = 100000;
    const int n = v.isEmpty() ? 0 : roundHalfEven(leadingNumber(v));
    medalCount = (n < 0 || n > kMostMedals) ? 0 : n;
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
    page.load(bytes ? QString::fromUtf8(*bytes) : kFallbackPageDocument, platform.folder.absolutePath(kPageDocument));
    bindings = PageBindings{};
}

void Form1::pageDocumentReady() { page.resync(); }

QString Form1::tabCaption() const { return catalogue::tabCaption(selectedTab); }

void Form1::writeBody(const QString& html) {
    // A page written before the welcome timer fired (a quick first click) must not be replaced
    // by the welcome text half a second later.
    Timer3->setEnabled(false);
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
    countdownTicks = 0;
    loadPageDocument();
    catalogue::buildTabTree(tabCaption(), *this);
    platform.window.treeRebuilt();
    platform.window.tabSelected(index);
    writeBody(medalSummary(*this, Heading::Plain));
}

void Form1::TreeView1_NodeClick(const QString& key) {
    if (!tree.select(key)) return;
    platform.window.treeSelectionChanged();
    exercises::TreeView1_NodeClick(*this);
}

void Form1::Toolbar1_ButtonClick(const QString& key) {
    if (key == QStringLiteral("w6") || key == QStringLiteral("w7") || key == QStringLiteral("w8")) {
        displayMode = key == QStringLiteral("w6")   ? DisplayMode::Normal
                      : key == QStringLiteral("w7") ? DisplayMode::Vertical
                                                    : DisplayMode::Max;
        platform.window.displayModeChanged();
    }
    if (key == QStringLiteral("w1")) {
        if (isAdvancedUser()) {
            openChangePasswordDialog();
        } else {
            platform.prompts.message(QStringLiteral("必须已高级用户身份登陆才可以修改密码！软件最初设定的密码是579"));
        }
    } else if (key == QStringLiteral("w2")) {
        openOptionsDialog();
    } else if (key == QStringLiteral("w11")) {
        openLoginDialog();
    } else if (key == QStringLiteral("w3")) {
        writeBody(welcomePage());
        platform.page.bringToFront(PageArea::Browser1);
    } else if (key == QStringLiteral("w7")) {
        writeBody(QStringLiteral("竖式只针对整数的加减！"));
    } else if (key == QStringLiteral("w8")) {
        writeBody(QStringLiteral("填入使这个不等式成立的最大整数！"));
    } else if (key == QStringLiteral("w9")) {
        showRecordsPage(*this);
    } else if (key == QStringLiteral("w12")) {
        platform.window.printPage();
    }
}

void Form1::Timer1_Timer() {
    ++elapsedSeconds;
    platform.window.statusText(QString::number(elapsedSeconds) + QStringLiteral("秒"));
}

void Form1::Timer2_Timer() {
    ++countdownTicks;
    const int remaining = YouXiMiao - countdownTicks;
    page.setValue(QStringLiteral("miao"), QString::number(remaining));
    if (remaining <= 0) {
        QString cover;
        for (int i = 0; i < 8; ++i) cover += QStringLiteral("<img src=24/pp.gif>");
        page.setInnerHtml(QStringLiteral("img8"), cover);
        Timer2->setEnabled(false);
        countdownTicks = 0;
    }
}

void Form1::Timer3_Timer() {
    Timer3->setEnabled(false);
    writeBody(welcomePage());
}

void Form1::pageMouseDown(const QString& targetName) { routeMouseDown(*this, targetName); }
void Form1::pageClick(const QString& targetName) { routeClick(*this, targetName); }
void Form1::pageMouseUp(const QString& targetName, const ActiveElement& active) {
    routeMouseUp(*this, targetName, active);
}

}  // namespace tf
