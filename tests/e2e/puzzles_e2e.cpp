// SPDX-License-Identifier: GPL-3.0-or-later
// The tabs "智力题" and "讲座和故事" in the real window: a teaser and a bank puzzle reveal their
// answers by one press of the button, a stored puzzle and its answer open in the page area, the
// practice test scores itself in the second view, and the lectures and lessons open there too.
#include "app/form1.h"
#include "catalogue/tabs.h"
#include "e2e_support.h"
#include "shell/web_page_view.h"

#include <QEventLoop>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace tf::e2e {

class Puzzles : public QObject {
    Q_OBJECT

    bool shows(const QString& words, int timeoutMs = 60000) {
        return harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('%1') >= 0").arg(words), timeoutMs);
    }

    // A script run in the second view, which shows its files as they are.
    QVariant js2(const QString& script) {
        QVariant result;
        bool done = false;
        QEventLoop loop;
        harness_.window().pageView().browser2()->page()->runJavaScript(script, [&](const QVariant& v) {
            result = v;
            done = true;
            loop.quit();
        });
        if (!done) {
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return result;
    }
    bool secondShows(const QString& title) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 60000) {
            if (harness_.window().pageView().currentWidget() == harness_.window().pageView().browser2() &&
                js2(QStringLiteral("document.title")).toString() == title)
                return true;
            QTest::qWait(100);
        }
        return false;
    }

private slots:
    void initTestCase() {
        harness_.start(0, QStringLiteral("579"));
        QVERIFY(harness_.clickTab(catalogue::tabIndex(catalogue::Tab::Puzzles)));
        QVERIFY(shows(QStringLiteral("奖牌")));
    }

    void aTeaserRevealsItsAnswerAtTheFirstPress() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q520")));
        QVERIFY(shows(QStringLiteral("半个小时")));
        QVERIFY(!harness_.js(QStringLiteral("document.body.innerText.indexOf('两头同时点着') >= 0")).toBool());
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        QVERIFY(shows(QStringLiteral("把绳子的两头同时点着"), 10000));
        QVERIFY(shows(QStringLiteral("思考用时")));
    }

    void theBankAddsItsPuzzlesAndOneRevealsItsAnswer() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q59")));
        QTRY_COMPARE(harness_.window().form().tree.childCount(QStringLiteral("q59")), 25);
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q59002")));
        QVERIFY(shows(QStringLiteral("鸡兔同笼")));
        QCOMPARE(harness_.js(QStringLiteral("document.getElementsByName('finish').length")).toInt(), 1);
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        QVERIFY(shows(QStringLiteral("鸡6只，兔4只"), 10000));
        harness_.saveScreenshot(QStringLiteral("puzzle-bank-answer"));
    }

    void aStoredPuzzleAndItsAnswerOpenInThePageArea() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q5356507")));
        QVERIFY(shows(QStringLiteral("第 20 盏灯是什么颜色")));
        // Its picture came along: the string of coloured lamps.
        QVERIFY(harness_.js(QStringLiteral("document.querySelectorAll('svg circle').length >= 6")).toBool());
        QVERIFY(!harness_.js(QStringLiteral("document.body.innerText.indexOf('黄色') >= 0")).toBool());
        harness_.saveScreenshot(QStringLiteral("stored-puzzle"));
        QVERIFY(harness_.clickTreeNode(QStringLiteral("qa5356507")));
        QVERIFY(shows(QStringLiteral("黄色")));
        QVERIFY(shows(QStringLiteral("解题过程")));
    }

    void thePracticeTestScoresItselfInTheSecondView() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q52")));
        QVERIFY(secondShows(QStringLiteral("标准智力测试题")));
        QVERIFY(js2(QStringLiteral("document.body.innerText.indexOf('不是真正的智力测验') >= 0")).toBool());
        // Answer the first two right and hand in.
        js2(QStringLiteral("document.querySelector('input[name=q1][value=B]').checked = true;"
                           "document.querySelector('input[name=q2][value=D]').checked = true;"
                           "document.getElementById('submitBtn').click(); true"));
        QTRY_VERIFY_WITH_TIMEOUT(
            js2(QStringLiteral("document.getElementById('result').innerText")).toString().contains(
                QStringLiteral("一共 27 道题，你答对了 2 道")),
            10000);
        harness_.saveScreenshot(QStringLiteral("practice-test"));
    }

    void lecturesLessonsAndStoriesOpenInTheSecondView() {
        QVERIFY(harness_.clickTab(catalogue::tabIndex(catalogue::Tab::Lectures)));
        QVERIFY(shows(QStringLiteral("奖牌")));
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q1001")));
        QVERIFY(secondShows(QStringLiteral("添运算符号")));
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q3001")));
        QVERIFY(secondShows(QStringLiteral("画图法")));
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q4005")));
        QVERIFY(secondShows(QStringLiteral("韩信点兵")));
        harness_.saveScreenshot(QStringLiteral("maths-story"));
        // A click on a lecture node's group brings the page area back in front.
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q100")));
        QTRY_VERIFY(harness_.window().pageView().currentWidget() == harness_.window().pageView().browser1());
    }

private:
    Harness harness_;
};

}  // namespace tf::e2e

QTEST_MAIN(tf::e2e::Puzzles)
#include "puzzles_e2e.moc"
