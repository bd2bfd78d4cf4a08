// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern tab and the level game in the real window.
#include "app/form1.h"
#include "e2e_support.h"

#include <QTest>

namespace tf::e2e {

class Games : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { harness_.start(0, QStringLiteral("579")); }

    // Choosing the n3 difficulty must set the form's level game interval to 5000. QTRY polls for
    // up to 5 s.
    void oneLevelGameQuestionAnsweredByClickingTheRightRadio() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q5111")));  // the difficulty page
        QVERIFY(harness_.waitFor(QStringLiteral("document.getElementsByName('n3').length == 1")));
        QVERIFY(harness_.clickElement(QStringLiteral("n3")));
        QTRY_COMPARE_WITH_TIMEOUT(harness_.window().form().levelGameInterval, 5000, 5000);
        QVERIFY(harness_.js(QStringLiteral("document.getElementsByName('n3')[0].checked")).toBool());

        QVERIFY(harness_.clickTreeNode(QStringLiteral("q511102")));  // addition
        QVERIFY(harness_.waitFor(QStringLiteral("document.getElementsByName('R1').length == 1"), 15000));
        const Form1& f = harness_.window().form();
        const QString answer = f.page.tag(QStringLiteral("answerguoguan"));
        QString right;
        // The right radio is whichever of R1 to R4 has the same expected value as answerguoguan.
        // If several match, the last one is used.
        for (int j = 1; j <= 4; ++j)
            if (f.page.tag(QStringLiteral("R") + QString::number(j)) == answer)
                right = QStringLiteral("R") + QString::number(j);
        QVERIFY(!right.isEmpty());
        // The click waits until the countdown span shows its seconds text, so the answer lands
        // while a question is running.
        QVERIFY(
            harness_.waitFor(QStringLiteral("document.getElementById('spanguan').innerText.indexOf('秒') > 0"), 3000));
        QVERIFY(harness_.clickElement(right));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('(√)') >= 0"), 3000));
        harness_.saveScreenshot(QStringLiteral("level-game"));
        // Leaving the game: another node ends it.
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q11")));
        QTest::qWait(6000);
        QVERIFY(harness_.js(QStringLiteral("document.getElementsByName('R1').length == 0")).toBool());
    }

    void aComparisonPageShowsItsPictures() {
        // Tab 3 is opened first; its welcome text with the medal sentence shows it has loaded.
        QVERIFY(harness_.clickTab(3));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('奖牌') >= 0")));
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q81")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.getElementsByName('bj').length == 1")));
        // Every image must have finished loading with a nonzero natural width before the
        // screenshot; a page with no images fails the check.
        QVERIFY(harness_.waitFor(
            QStringLiteral("Array.from(document.images).length > 0 && Array.from(document.images).every(i => "
                           "i.complete && i.naturalWidth > 0)")));
        harness_.saveScreenshot(QStringLiteral("comparison"));
        const QString expected = harness_.window().form().page.tag(QStringLiteral("bj"));
        QVERIFY(harness_.typeInto(QStringLiteral("bj"), expected));
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('(√)') >= 0")));
    }

private:
    Harness harness_;
};

}  // namespace tf::e2e

QTEST_MAIN(tf::e2e::Games)
#include "games_e2e.moc"
