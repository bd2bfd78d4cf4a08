// SPDX-License-Identifier: GPL-3.0-or-later
// The program in its real window: start-up, login, welcome page, tab click.
#include "app/form1.h"
#include "e2e_support.h"
#include "shell/web_page_view.h"

#include <QElapsedTimer>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace tf::e2e {

// QTest runs the slots in order on one shared window. initTestCase logs in once, and the tab test
// starts from the state the first test left.
class Foundation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        clock_.start();
        // Account row 0 and this password are expected to log in as an advanced user, which the
        // first test checks.
        harness_.start(0, QStringLiteral("579"));
    }

    void startsWithLoginTitleTabsAndWelcome() {
        QVERIFY(harness_.window().form().isAdvancedUser());
        QCOMPARE(harness_.window().windowTitle(), QStringLiteral("TallyfernV39.0"));
        // Sixteen tabs, and the last one, index 15, carries the caption checked next.
        QCOMPARE(harness_.window().tabs()->count(), 16);
        QCOMPARE(harness_.window().tabs()->tabText(15), QStringLiteral("奥数试卷"));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('TallyfernV39.0') >= 0")));
        // The start-up time and memory are only logged, never compared.
        qInfo("welcome page shown %lld ms after process start; process tree resident memory %lld KiB",
              static_cast<long long>(msSinceProcessStart()), static_cast<long long>(processTreeRssKb()));
        // After login there are five top-level tree items, and the current one already has this
        // caption.
        QCOMPARE(harness_.window().tree()->topLevelItemCount(), 5);
        QVERIFY(harness_.window().tree()->currentItem());
        QCOMPARE(harness_.window().tree()->currentItem()->text(0), QStringLiteral("加法"));
        // The page document's style classes are there for the pages.
        QVERIFY(harness_.js(QStringLiteral("document.documentElement.outerHTML.indexOf('.button') >= 0")).toBool());
        harness_.saveScreenshot(QStringLiteral("welcome"));
    }

    void tabClickRebuildsTreeAndShowsMedalSentence() {
        QVERIFY(harness_.clickTab(1));
        QCOMPARE(harness_.window().form().tabCaption(), QStringLiteral("时间转换"));
        int count = 0;
        for (QTreeWidgetItemIterator it(harness_.window().tree()); *it; ++it) ++count;
        // The iterator walks every item at every depth, so 26 counts nested items too.
        QCOMPARE(count, 26);
        QVERIFY(harness_.waitFor(
            QStringLiteral("document.body.innerText.indexOf('每当你得到一个100分的时候，就会得到一块奖牌。') == 0")));
        harness_.saveScreenshot(QStringLiteral("tab-time"));
        QVERIFY(harness_.clickTab(0));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('每当你得到') == 0")));
    }

private:
    QElapsedTimer clock_;
    Harness harness_;
};

}  // namespace tf::e2e

QTEST_MAIN(tf::e2e::Foundation)
#include "foundation_e2e.moc"
