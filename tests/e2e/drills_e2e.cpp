// SPDX-License-Identifier: GPL-3.0-or-later
// Drill pages in the real window: a click shows a fresh page at once, without its answers.
#include "app/form1.h"
#include "e2e_support.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace tf::e2e {

// The slots share one window in order. The last slot changes the tab, and the toolbar slot
// triggers w6 at its end for the slots that follow.
class Drills : public QObject {
    Q_OBJECT

    int count(const QString& selector) {
        return harness_.js(QStringLiteral("document.querySelectorAll(\"%1\").length").arg(selector)).toInt();
    }

private slots:
    void initTestCase() { harness_.start(0, QStringLiteral("579")); }

    // The default count gives 10 boxes, and no element carries a tag attribute.
    void tenWithinAdditionShowsTenQuestionsAndTheButton() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q11")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.getElementsByName('finish').length == 1")));
        QCOMPARE(count(QStringLiteral("input[name^=answer]")), 10);
        QVERIFY(harness_.js(QStringLiteral("document.body.innerText.indexOf('第10题：') >= 0")).toBool());
        QCOMPARE(count(QStringLiteral("[tag]")), 0);  // the answers stay in the program
        const QString first = harness_.js(QStringLiteral("document.body.innerText")).toString();
        // A second click on the same node gives a new page.
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q11")));
        // Turns the first text into a JavaScript string literal: a compact JSON array of one
        // string, minus its brackets. The wait ends when the new body text differs from it.
        QVERIFY(harness_.waitFor(
            QStringLiteral("document.body.innerText != %1")
                .arg(QString::fromLatin1(QJsonDocument(QJsonArray{first}).toJson(QJsonDocument::Compact))
                         .mid(1)
                         .chopped(1))));
    }

    // w7 shows the vertical-layout hint, and q13 then draws dashed columns.
    void verticalLayoutFromTheToolbar() {
        harness_.window().toolbarAction(QStringLiteral("w7"))->trigger();
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('竖式只针对整数的加减！') >= 0")));
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q13")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('---------') >= 0")));
        harness_.saveScreenshot(QStringLiteral("vertical-addition"));
        harness_.window().toolbarAction(QStringLiteral("w6"))->trigger();
    }

    // On tab 2, q33's first question must have one decimal digit in each factor.
    void decimalTabGivesDecimalQuestions() {
        QVERIFY(harness_.clickTab(2));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('奖牌') >= 0")));
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q33")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.getElementsByName('finish').length == 1")));
        QVERIFY(harness_.js(QStringLiteral("/第1题：\\d+\\.\\d×\\d+\\.\\d=/.test(document.body.innerText)")).toBool());
    }

private:
    Harness harness_;
};

}  // namespace tf::e2e

QTEST_MAIN(tf::e2e::Drills)
#include "drills_e2e.moc"
