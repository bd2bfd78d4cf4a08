// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "同步教学" in the real window: a unit's lesson with its answers shown on the button, a
// term summary in the second view, and a unit a parent has just added to a grade file.
#include "app/form1.h"
#include "e2e_support.h"
#include "platform/gbk.h"
#include "shell/web_page_view.h"

#include <QFile>
#include <QTest>
#include <QWebEngineView>

namespace tf::e2e {

class Teaching : public QObject {
    Q_OBJECT

    QString text() { return harness_.js(QStringLiteral("document.body.innerText")).toString(); }
    void openTab() {
        QVERIFY(harness_.clickTab(6));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('奖牌') >= 0")));
    }

private slots:
    void initTestCase() { harness_.start(0, QStringLiteral("579")); }

    void aLessonShowsItsAnswersOnlyWhenAsked() {
        openTab();
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q533302011")));  // 20以内的进位加法
        QVERIFY(harness_.waitFor(QStringLiteral("document.getElementsByName('finish').length == 1")));
        QVERIFY(text().contains(QStringLiteral("凑十法")));
        QCOMPARE(harness_.js(QStringLiteral("document.querySelectorAll('[tag]').length")).toInt(), 0);
        QCOMPARE(harness_.js(QStringLiteral("document.getElementsByName('daan1')[0].innerText")).toString(), QString());
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        QVERIFY(harness_.waitFor(
            QStringLiteral("document.getElementsByName('daan1')[0].innerText.indexOf('答案：16') >= 0")));
        QVERIFY(text().contains(QStringLiteral("答案：8+4=12（本）")));
        QVERIFY(text().contains(QStringLiteral("思考用时")));
        harness_.saveScreenshot(QStringLiteral("teaching-lesson"));
    }

    void aTermSummaryOpensInTheSecondView() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q522207")));  // 小学3年级下
        shell::WebPageView& view = harness_.window().pageView();
        QTRY_VERIFY_WITH_TIMEOUT(view.currentWidget() == view.browser2(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(view.browser2()->title(), QStringLiteral("三年级下册 数学知识点总结"), 20000);
        harness_.saveScreenshot(QStringLiteral("teaching-summary"));
        // The next unit brings the page area back in front.
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q533303001")));
        QTRY_VERIFY_WITH_TIMEOUT(view.currentWidget() == view.browser1(), 10000);
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('长度单位') >= 0")));
    }

    void aUnitAddedByHandShowsAtTheNextTabClick() {
        // A parent adds an empty line and a unit, without a final line break, to grade 1's list.
        QFile list(harness_.programFolder() + QStringLiteral("/1.txt"));
        QVERIFY(list.open(QIODevice::Append));
        list.write(gbk::encode(QStringLiteral("\r\n复习与整理")));
        list.close();
        openTab();
        const catalogue::TopicNode* added = harness_.window().form().tree.find(QStringLiteral("q533302022"));
        QVERIFY(added);
        QCOMPARE(added->text, QStringLiteral("复习与整理"));
        QVERIFY(!harness_.window().form().tree.find(QStringLiteral("q533302021")));
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q533302022")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('这个单元的课文还没有写好') >= 0")));
        QVERIFY(text().contains(QStringLiteral("复习与整理")));
        harness_.saveScreenshot(QStringLiteral("teaching-new-unit"));
    }

private:
    Harness harness_;
};

}  // namespace tf::e2e

QTEST_MAIN(tf::e2e::Teaching)
#include "teaching_e2e.moc"
