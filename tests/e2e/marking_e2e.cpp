// SPDX-License-Identifier: GPL-3.0-or-later
// Marking in the real window: a child types into the page and presses the button once; the
// marks, the score line and the records page appear in the view.
#include "app/form1.h"
#include "e2e_support.h"
#include "shell/web_page_view.h"

#include <QTest>

namespace tf::e2e {

// The slots share one Harness, and Qt Test runs private slots in declaration order. The records
// slot expects the first link to carry the first drill's topic and score, so it depends on the two
// drills before it.
class Marking : public QObject {
    Q_OBJECT

    QString tag(const QString& name) { return harness_.window().form().page.tag(name); }
    // Returns the page's visible text as the first view renders it. The checks below search this
    // text for marks and score lines.
    QString text() { return harness_.js(QStringLiteral("document.body.innerText")).toString(); }

    // Opens a topic and waits until its page (with the button) is in the view.
    void openTopic(int tab, const QString& key) {
        // Tab, tree node and button are waited for in turn, because the tree node can only be
        // clicked once the tab's page is showing.
        QVERIFY(harness_.clickTab(tab));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('奖牌') >= 0")));
        QVERIFY(harness_.clickTreeNode(key));
        // The page is ready only when exactly one element named finish exists.
        QVERIFY(harness_.waitFor(QStringLiteral("document.getElementsByName('finish').length == 1")));
    }

private slots:
    // Runs once before every slot. The window it starts stays open, so each slot begins where the
    // previous one left off.
    void initTestCase() { harness_.start(0, QStringLiteral("579")); }

    void aDrillIsMarkedByOnePressOfTheButton() {
        openTopic(1, QStringLiteral("q71"));  // 时转分（简单）
        // The view never holds the expected answers.
        QCOMPARE(harness_.js(QStringLiteral("document.querySelectorAll('[tag]').length")).toInt(), 0);
        // The expected score of 90 and the count - 1 ticks below both assume exactly one wrong box
        // among this many.
        const int count = harness_.window().form().defaultTiCount;
        for (int n = 1; n <= count; ++n) {
            const QString box = QStringLiteral("answer") + QString::number(n);
            // One answer wrong, and one typed as markup that must stay text.
            const QString answer = n == 2 ? QStringLiteral("<b>1</b>") : tag(box);
            // A failure message names the box and dumps the page text, so a box missing from the
            // page shows up at once.
            QVERIFY2(harness_.typeInto(box, answer), qPrintable(box + u' ' + text()));
        }
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('你的得分是90分') >= 0")));
        const QString shown = text();
        // Every box but answer2 was given its own expected value, so exactly count - 1 boxes are
        // ticked.
        QCOMPARE(shown.count(QStringLiteral("(√)")), count - 1);
        // The wrong mark shows the model's expected answer for box 2, followed by a closing
        // parenthesis.
        QVERIFY(shown.contains(QStringLiteral("(×，正确答案：") + tag(QStringLiteral("answer2")) + u')'));
        // Typed markup is still the child's text, not bold text.
        QCOMPARE(harness_.js(QStringLiteral("document.getElementsByName('answer2')[0].value")).toString(),
                 QStringLiteral("<b>1</b>"));
        // No b element exists anywhere, including in the marked text, so the typed markup was
        // never rendered.
        QCOMPARE(harness_.js(QStringLiteral("document.querySelectorAll('b').length")).toInt(), 0);
        harness_.saveScreenshot(QStringLiteral("marked-drill"));
        // A second press changes nothing.
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        // A fixed wait, because a press that changes nothing leaves nothing to wait for. The score
        // line must still appear only once.
        QTest::qWait(300);
        QCOMPARE(text().count(QStringLiteral("你的得分是")), 1);
    }

    void aTwoBoxPageNamesBothParts() {
        // Each question has a left box and a right box. Only answerright1 gets a wrong value (99),
        // so one question in count is wrong again.
        openTopic(1, QStringLiteral("q75"));  // 分转时（简单）: hours and minutes
        const int count = harness_.window().form().defaultTiCount;
        for (int n = 1; n <= count; ++n) {
            const QString m = QString::number(n);
            QVERIFY(harness_.typeInto(QStringLiteral("answerleft") + m, tag(QStringLiteral("answerleft") + m)));
            QVERIFY(harness_.typeInto(QStringLiteral("answerright") + m,
                                      n == 1 ? QStringLiteral("99") : tag(QStringLiteral("answerright") + m)));
        }
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('你的得分是90分') >= 0")));
        // The wrong mark joins both expected parts around the hours and minutes words, in
        // left-then-right order.
        QVERIFY(text().contains(QStringLiteral("(×，正确答案：") + tag(QStringLiteral("answerleft1")) +
                                QStringLiteral("小时") + tag(QStringLiteral("answerright1")) + QStringLiteral("分)")));
    }

    void theRecordsPageShowsAndDeletesRecords() {
        // The toolbar action is triggered directly rather than clicked through the mouse.
        harness_.window().toolbarAction(QStringLiteral("w9"))->trigger();
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('下面是学生做题的记录') >= 0")));
        QCOMPARE(harness_.js(QStringLiteral("document.links.length")).toInt(), 2);  // one record, two links
        const QString label = harness_.js(QStringLiteral("document.links[0].innerText")).toString();
        QVERIFY2(label.contains(QStringLiteral("__时间转换__时转分（简单）__90分")), qPrintable(label));
        harness_.saveScreenshot(QStringLiteral("records"));

        // The link is given a name so that clickElement, which the slots always call with an
        // element name, can reach it.
        QVERIFY(harness_.js(QStringLiteral("document.links[0].setAttribute('name','rec'); true")).toBool());
        QVERIFY(harness_.clickElement(QStringLiteral("rec")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('题目最后完成时间') >= 0")));
        QVERIFY(text().contains(QStringLiteral("你的得分是90分")));
        // A stored record has no button named finish, so it cannot be marked again.
        QCOMPARE(harness_.js(QStringLiteral("document.getElementsByName('finish').length")).toInt(), 0);

        // Reopens the records page. The wait is on the link count because the page reloads from
        // scratch.
        harness_.window().toolbarAction(QStringLiteral("w9"))->trigger();
        QVERIFY(harness_.waitFor(QStringLiteral("document.links.length == 2")));
        // The second link of the record is the one that deletes it.
        QVERIFY(harness_.js(QStringLiteral("document.links[1].setAttribute('name','del'); true")).toBool());
        QVERIFY(harness_.clickElement(QStringLiteral("del")));
        // After deletion no links remain, and the page shows its bold empty-records text instead.
        QVERIFY(harness_.waitFor(
            QStringLiteral("document.links.length == 0 && document.body.innerHTML.indexOf('<b>每当') >= 0")));
    }

private:
    Harness harness_;
};

}  // namespace tf::e2e

QTEST_MAIN(tf::e2e::Marking)
#include "marking_e2e.moc"
