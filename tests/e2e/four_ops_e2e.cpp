// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "四则运算" in the real window: a child types the answers of a bracket expression page
// (one of them wrong) and of an equation page (all right), presses the button, and sees the
// marks, the score, the medal and the records.
#include "app/form1.h"
#include "e2e_support.h"
#include "marking/records.h"

#include <QTest>

namespace tf::e2e {

class FourOps : public QObject {
    Q_OBJECT

    static constexpr int kFourOpsTab = 7;

    // Expected answers come from the form's page object by box name, not from the page document.
    QString tag(const QString& name) { return harness_.window().form().page.tag(name); }
    QString text() { return harness_.js(QStringLiteral("document.body.innerText")).toString(); }

    // A topic has loaded when exactly one finish element exists. The zero count of elements with a
    // tag attribute checks that the expected answers were not written into the page.
    void openTopic(const QString& key) {
        QVERIFY(harness_.clickTreeNode(key));
        QVERIFY(harness_.waitFor(QStringLiteral("document.getElementsByName('finish').length == 1")));
        QCOMPARE(harness_.js(QStringLiteral("document.querySelectorAll('[tag]').length")).toInt(), 0);
    }

    // Types every expected answer, or `wrong` into box `wrongBox`.
    void typeAnswers(int count, int wrongBox = 0, const QString& wrong = QString()) {
        for (int n = 1; n <= count; ++n) {
            const QString box = QStringLiteral("answer") + QString::number(n);
            QVERIFY2(harness_.typeInto(box, n == wrongBox ? wrong : tag(box)), qPrintable(box));
        }
    }

private slots:
    void initTestCase() {
        harness_.start(0, QStringLiteral("579"));
        QVERIFY(harness_.clickTab(kFourOpsTab));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('奖牌') >= 0")));
    }

    void aRoundedExpressionPageIsMarked() {
        openTopic(QStringLiteral("q9009"));  // 结果小数的加减乘除中等
        QVERIFY(text().startsWith(QStringLiteral("请保留2位小数，第3位四舍五入到2位。")));
        QVERIFY(text().contains(QStringLiteral("第10题：")));
        const QString right3 = tag(QStringLiteral("answer3"));
        // Appending a digit makes box 3 differ from its expected answer, for example 3.14 becomes
        // 3.141. That one wrong box among ten gives the 90 checked below.
        typeAnswers(10, 3, right3 + QStringLiteral("1"));
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('你的得分是90分') >= 0")));
        const QString shown = text();
        QCOMPARE(shown.count(QStringLiteral("(√)")), 9);
        QVERIFY(shown.contains(QStringLiteral("(×，正确答案：") + right3 + u')'));
        harness_.saveScreenshot(QStringLiteral("four-ops-expressions"));
    }

    void anEquationPageWithEveryAnswerRightEarnsAMedal() {
        // The medal count is read before this page, so the check can ask for exactly one more.
        const int medals = harness_.window().form().medalCount;
        openTopic(QStringLiteral("q79686"));  // 类型3较难
        QVERIFY(text().contains(QStringLiteral(" x = ")));
        const int count = harness_.window().form().defaultTiCount;
        typeAnswers(count);
        QString asked;
        // Armed before the click so the poll is already running when the full-score question
        // appears. The question's text is kept for the check below.
        harness_.answerNextMessageBox(QStringLiteral("No"), &asked);  // no upload of the result
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('非常不错！你的得分是100分') >= 0")));
        QVERIFY(asked.contains(QStringLiteral("100分成绩")));
        QCOMPARE(text().count(QStringLiteral("(√)")), count);
        QVERIFY(harness_.waitFor(QStringLiteral("document.images.length == 1 && document.images[0].complete && "
                                                "document.images[0].naturalWidth > 0")));
        QCOMPARE(harness_.window().form().medalCount, medals + 1);
        harness_.saveScreenshot(QStringLiteral("four-ops-equations"));

        // The program folder is fresh for this Harness, so the history holds only this run's two
        // pages. That count of two depends on the expression test having run first.
        const QStringList records = harness_.window().form().platform.folder.list(kHistoryFolder);
        QCOMPARE(records.size(), 2);
        QVERIFY(records.filter(QStringLiteral("__四则运算__结果小数的加减乘除中等__90__")).size() == 1);
        QVERIFY(records.filter(QStringLiteral("__一元一次方程__类型3较难__100__")).size() == 1);
    }

private:
    Harness harness_;
};

}  // namespace tf::e2e

QTEST_MAIN(tf::e2e::FourOps)
#include "four_ops_e2e.moc"
