// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "约数和倍数" in the real window: a greatest-common-divisor page answered in full earns
// the score line, a medal and a record; a divisor story, a least-common-multiple story and a
// prime-factor word problem (read from its file) reveal their answers; the rate table opens in
// the second view.
#include "app/form1.h"
#include "catalogue/tabs.h"
#include "e2e_support.h"
#include "shell/web_page_view.h"

#include <QDir>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace tf::e2e {

// The slots run in order against one window started in initTestCase. The record check in the first
// slot therefore expects that only its own full score has written a record.
class Divisors : public QObject {
    Q_OBJECT

    Form1& form() { return harness_.window().form(); }
    // Polls the first view until its text contains the words, waiting 60 s by default.
    bool shows(const QString& words, int timeoutMs = 60000) {
        return harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('%1') >= 0").arg(words), timeoutMs);
    }
    // Opens a story node and presses its "查看答案" button.
    void reveal(const QString& key, const QString& problemWords, const QString& answerWords) {
        QVERIFY(harness_.clickTreeNode(key));
        QVERIFY(shows(problemWords));
        QVERIFY(!harness_.js(QStringLiteral("document.body.innerText.indexOf('%1') >= 0").arg(answerWords)).toBool());
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        QVERIFY(shows(answerWords, 10000));
        QVERIFY(shows(QStringLiteral("思考用时")));
    }
    // Runs a script in the second view and waits in a nested event loop for the result. It quits
    // after 10 s and then returns an empty string.
    QString secondTitle() {
        QVariant result;
        QEventLoop loop;
        harness_.window().pageView().browser2()->page()->runJavaScript(QStringLiteral("document.title"),
                                                                     [&](const QVariant& v) {
                                                                         result = v;
                                                                         loop.quit();
                                                                     });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        return result.toString();
    }

private slots:
    void initTestCase() {
        harness_.start(0, QStringLiteral("579"));
        // The tab index comes from catalogue::tabIndex, so a change in tab order does not move the
        // test.
        QVERIFY(harness_.clickTab(catalogue::tabIndex(catalogue::Tab::Divisors)));
        QVERIFY(shows(QStringLiteral("奖牌")));
    }

    void aFullGcdPageEarnsAMedalAndARecord() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q7004")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.getElementsByName('finish').length == 1")));
        QVERIFY(shows(QStringLiteral("的最大公约数 = ")));
        QCOMPARE(harness_.js(QStringLiteral("document.querySelectorAll('[tag]').length")).toInt(), 0);
        const int medals = form().medalCount;
        // Each box gets the answer the program keeps as its own tag for that box. The view holds
        // none of these tags, as the check above shows.
        for (int n = 1; n <= form().defaultTiCount; ++n) {
            const QString box = QStringLiteral("answer") + QString::number(n);
            QVERIFY(harness_.typeInto(box, form().page.tag(box)));
        }
        // The full score asks whether to send it to the ranking page: not now.
        bool asked = false;
        // The handler takes only a message box that has a No button and returns false for any
        // other modal, leaving it alone.
        Harness::whenModal([&asked](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->button(QMessageBox::No)) return false;
            asked = true;
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
            return true;
        });
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        QVERIFY(shows(QStringLiteral("非常不错！你的得分是100分"), 10000));
        // QTRY_VERIFY is used because the question may come after the score line is shown.
        QTRY_VERIFY(asked);
        QCOMPARE(form().medalCount, medals + 1);
        QCOMPARE(harness_.js(QStringLiteral("document.body.innerText.split('(√)').length - 1")).toInt(),
                 form().defaultTiCount);
        const QStringList records = QDir(harness_.programFolder() + QStringLiteral("/history")).entryList(QDir::Files);
        QCOMPARE(records.size(), 1);
        // The record's file name must include __100__ for the full score.
        QVERIFY2(records[0].contains(QStringLiteral("__100__")), qPrintable(records[0]));
        harness_.saveScreenshot(QStringLiteral("divisors-gcd-full-score"));
    }

    void aDivisorStoryRevealsItsAnswer() {
        reveal(QStringLiteral("q7006"), QStringLiteral("长60米，宽36米"), QStringLiteral("能分成15个这样的正方形场地"));
    }

    void aCommonMultipleStoryFromTheBankRevealsItsAnswer() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q8005")));
        // The bank adds its children to the tree after the click, so the test waits for at least
        // 12 before opening one.
        QTRY_VERIFY(form().tree.childCount(QStringLiteral("q8005")) >= 12);
        reveal(QStringLiteral("q8005002"), QStringLiteral("两路公共汽车早上6点同时从车站发车"),
               QStringLiteral("至少再过24分钟"));
        harness_.saveScreenshot(QStringLiteral("divisors-lcm-story"));
    }

    void aWordProblemFromItsFileRevealsItsAnswer() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q8888705")));
        QTRY_VERIFY(form().tree.childCount(QStringLiteral("q8888705")) >= 12);
        reveal(QStringLiteral("q888870504"), QStringLiteral("乘积是231"), QStringLiteral("3岁、7岁和11岁"));
    }

    // Polls for up to 60 s until the second view is current and its title matches.
    void theRateTableOpensInTheSecondView() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q7537508")));
        QElapsedTimer t;
        t.start();
        bool shown = false;
        while (!shown && t.elapsed() < 60000) {
            shown = harness_.window().pageView().currentWidget() == harness_.window().pageView().browser2() &&
                    secondTitle() == QStringLiteral("最新银行利率表");
            if (!shown) QTest::qWait(100);
        }
        QVERIFY(shown);
        harness_.saveScreenshot(QStringLiteral("divisors-rate-table"));
    }

private:
    Harness harness_;
};

}  // namespace tf::e2e

QTEST_MAIN(tf::e2e::Divisors)
#include "divisors_e2e.moc"
