// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "分数和比例" in the real window: a fraction page typed into its numerator and
// denominator boxes and marked question by question (one wrong fraction, one not reduced), a
// proportion page marked box by box, and the lesson on ratios in the second view.
#include "app/form1.h"
#include "e2e_support.h"
#include "shell/web_page_view.h"

#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace tf::e2e {

class Fractions : public QObject {
    Q_OBJECT

    static constexpr int kFractionsTab = 4;

    QString tag(const QString& name) { return harness_.window().form().page.tag(name); }
    QString text() { return harness_.js(QStringLiteral("document.body.innerText")).toString(); }
    // Each question's mark is read from its cell, whose id is fenshupl followed by the question
    // number.
    QString cellText(int n) {
        return harness_.js(QStringLiteral("document.getElementById('fenshupl%1').innerText").arg(n)).toString();
    }
    // Writes an answer into a box; the view reports it with the next click, as it does typed ones.
    bool setValue(const QString& name, const QString& value) {
        // Setting the value by script sends no key events. The value is put inside single quotes
        // in the script.
        return harness_.js(QStringLiteral("document.getElementsByName('%1')[0].value = '%2'; true").arg(name, value))
            .toBool();
    }
    void openTopic(const QString& key) {
        QVERIFY(harness_.clickTreeNode(key));
        QVERIFY(harness_.waitFor(QStringLiteral("document.getElementsByName('finish').length == 1")));
        QCOMPARE(harness_.js(QStringLiteral("document.querySelectorAll('[tag]').length")).toInt(), 0);
    }

private slots:
    void initTestCase() {
        harness_.start(0, QStringLiteral("579"));
        QVERIFY(harness_.clickTab(kFractionsTab));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('奖牌') >= 0")));
    }

    void aFractionPageIsMarkedQuestionByQuestion() {
        openTopic(QStringLiteral("q5008"));  // 简单分子任意分数加法
        const int count = harness_.window().form().defaultTiCount;
        // The page holds one table per question.
        QCOMPARE(harness_.js(QStringLiteral("document.getElementsByTagName('table').length")).toInt(), count);
        QVERIFY(!text().contains(QStringLiteral("nbsp")));  // the cells beside the questions are blank
        harness_.saveScreenshot(QStringLiteral("fractions-page"));
        // Each fraction has a numerator box answerup<n> and a denominator box answerdown<n>.
        const auto up = [](int n) { return QStringLiteral("answerup") + QString::number(n); };
        const auto down = [](int n) { return QStringLiteral("answerdown") + QString::number(n); };
        const QString p1 = tag(up(1)), q1 = tag(down(1)), p2 = tag(up(2)), q2 = tag(down(2)), p3 = tag(up(3)),
                      q3 = tag(down(3));
        // Question 1 right, question 2 in larger terms (both parts doubled), question 3 wrong:
        // typed with the keyboard.
        QVERIFY(harness_.typeInto(up(1), p1));
        QVERIFY(harness_.typeInto(down(1), q1));
        // Doubling both parts keeps the value but not the lowest terms; for example, 1/3 is typed
        // as 2/6, which must be marked as not reduced.
        QVERIFY(harness_.typeInto(up(2), QString::number(2 * p2.toInt())));
        QVERIFY(harness_.typeInto(down(2), QString::number(2 * q2.toInt())));
        QVERIFY(harness_.typeInto(up(3), QString::number(p3.toInt() + 1)));
        QVERIFY(harness_.typeInto(down(3), q3));
        // The remaining boxes are filled by script, which is quicker than typing, and carry their
        // expected answers.
        for (int n = 4; n <= count; ++n) {
            QVERIFY(setValue(up(n), tag(up(n))));
            QVERIFY(setValue(down(n), tag(down(n))));
        }
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        // Each question is worth 100 / count in whole numbers, and two of them are marked wrong.
        // With 10 questions the score is 100 − 2·10 = 80; with 12 it is 100 − 2·8 = 84.
        const int score = 100 - 2 * (100 / count);
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('你的得分是%1分') >= 0").arg(score)));
        QCOMPARE(cellText(1), QStringLiteral("(√)"));
        QCOMPARE(cellText(2), QStringLiteral("(×，结果要约分，正确答案：") + p2 + u'/' + q2 + u')');
        QCOMPARE(cellText(3), QStringLiteral("(×，正确答案：") + p3 + u'/' + q3 + u')');
        QCOMPARE(cellText(count), QStringLiteral("(√)"));
        QCOMPARE(text().count(QStringLiteral("(√)")), count - 2);
        // Scrolling back to the top before the screenshot shows the score and the first marks.
        QVERIFY(harness_.js(QStringLiteral("window.scrollTo(0, 0); true")).toBool());
        QTest::qWait(200);
        harness_.saveScreenshot(QStringLiteral("fractions-marked"));
    }

    void aProportionPageIsMarkedBoxByBox() {
        openTopic(QStringLiteral("q9872502"));  // 解比例-简单: always ten questions
        QVERIFY(harness_.clickElement(QStringLiteral("answer1")));
        for (int n = 1; n <= 10; ++n) {
            const QString box = QStringLiteral("answer") + QString::number(n);
            // Box 7 gets 1 and all others their expected answers, so the 90 below requires 1 not
            // to be box 7's right answer.
            QVERIFY(setValue(box, n == 7 ? QStringLiteral("1") : tag(box)));
        }
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('你的得分是90分') >= 0")));
        QVERIFY(text().contains(QStringLiteral("(×，正确答案：") + tag(QStringLiteral("answer7")) + u')'));
        QCOMPARE(text().count(QStringLiteral("(√)")), 9);
        harness_.saveScreenshot(QStringLiteral("fractions-proportions"));
    }

    void theLessonOpensInTheSecondView() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q9872501")));
        QWebEngineView* second = harness_.window().pageView().browser2();
        // QTRY polls the second view's title for up to 60 s. After that, the page view must be
        // showing the second view.
        QTRY_VERIFY_WITH_TIMEOUT(second->title() == QStringLiteral("比和比例"), 60000);
        QCOMPARE(harness_.window().pageView().currentWidget(), second);
        harness_.saveScreenshot(QStringLiteral("fractions-lesson"));
    }

private:
    Harness harness_;
};

}  // namespace tf::e2e

QTEST_MAIN(tf::e2e::Fractions)
#include "fractions_e2e.moc"
