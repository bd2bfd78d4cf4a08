// SPDX-License-Identifier: GPL-3.0-or-later
// Views that only remember what they were told: what a window would have shown.
#pragma once

#include "platform/page_view.h"
#include "platform/window_view.h"

#include <QStringList>

namespace tf::headless {

// Each call appends one line to log, in call order. Only bodyReplaced and bringToFront keep a
// value of their own, so tests read body for content and log for order.
class RecordingPageView final : public PageView {
public:
    void loadPageDocument(const QString& path) override { log << QStringLiteral("load ") + path; }
    void bodyReplaced(const QString& html) override {
        body = html;
        log << QStringLiteral("body");
    }
    // isHtml chooses the prefix, so inserting the text "x" after answer1 logs "text after answer1
    // x".
    void insertedAfter(const QString& name, const QString& content, bool isHtml) override {
        log << (isHtml ? QStringLiteral("html after ") : QStringLiteral("text after ")) + name + u' ' + content;
    }
    void innerHtmlSet(const QString& name, const QString& html) override {
        log << QStringLiteral("inner ") + name + u' ' + html;
    }
    void valueSet(const QString& name, const QString& value) override {
        log << QStringLiteral("value ") + name + u' ' + value;
    }
    void checkedSet(const QString& name, bool on) override {
        // The flag is written as " 1" or " 0", so ticking box c logs "checked c 1".
        log << QStringLiteral("checked ") + name + (on ? QStringLiteral(" 1") : QStringLiteral(" 0"));
    }
    void navigateSecond(const QString& address) override { log << QStringLiteral("second ") + address; }
    void navigateFirst(const QString& address) override { log << QStringLiteral("first ") + address; }
    // Unlike the other calls it writes nothing to log; front keeps only the last area, starting at
    // Browser1.
    void bringToFront(PageArea area) override { front = area; }

    QString body;  // the last full body sent (without expected answers)
    QStringList log;
    PageArea front = PageArea::Browser1;
};

// Most notifications only increase a counter. tabSelected and statusText keep just their last
// argument, and treeSelectionChanged is ignored entirely.
class RecordingWindowView final : public WindowView {
public:
    void treeRebuilt() override { ++treeRebuilds; }
    void treeNodesAdded() override { ++treeAdds; }
    void treeSelectionChanged() override {}
    void tabSelected(int index) override { tab = index; }
    void displayModeChanged() override { ++modeChanges; }
    void statusText(const QString& text) override { status = text; }
    void clockChanged() override { ++clockRedraws; }
    void printPage() override { ++prints; }
    void printWorksheet() override { ++worksheetPrints; }
    void showProgress() override { ++progressWindows; }

    int treeRebuilds = 0;
    int treeAdds = 0;
    int tab = 0;
    int modeChanges = 0;
    int clockRedraws = 0;
    int prints = 0;
    int worksheetPrints = 0;
    int progressWindows = 0;
    QString status;
};

}  // namespace tf::headless
