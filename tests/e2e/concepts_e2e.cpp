// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "基础概念" in the real window: a bank grows the tree and its entry is read aloud, a
// formula sheet shows its picture, a true-or-false set is marked in the page area, and a word
// list opens the trainer at its own term in the second view.
#include "app/form1.h"
#include "e2e_support.h"
#include "shell/web_page_view.h"

#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace tf::e2e {

class Concepts : public QObject {
    Q_OBJECT

    static constexpr int kConceptsTab = 5;

    QString text() { return harness_.js(QStringLiteral("document.body.innerText")).toString(); }

    // A script in the second view (the harness reads the first).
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
    bool waitFor2(const QString& script) {
        for (int waited = 0; waited < 60000; waited += 100) {
            if (js2(script).toBool()) return true;
            QTest::qWait(100);
        }
        return false;
    }

private slots:
    void initTestCase() {
        harness_.start(0, QStringLiteral("579"));
        QVERIFY(harness_.clickTab(kConceptsTab));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('奖牌') >= 0")));
    }

    void aBankEntryIsShownAndReadAloud() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q6002")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('个知识点') >= 0")));
        // The entries are in the tree widget, shown under their group.
        QTreeWidgetItem* entry = nullptr;
        for (QTreeWidgetItemIterator it(harness_.window().tree()); *it; ++it)
            if ((*it)->text(0) == QStringLiteral("自然数")) entry = *it;
        QVERIFY(entry);
        QVERIFY(entry->parent() && entry->parent()->isExpanded());

        QVERIFY(harness_.clickTreeNode(QStringLiteral("q6002001")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('最小的自然数是 0') >= 0")));
        QVERIFY(harness_.window().soundPlayer().source().endsWith(QStringLiteral("/sound/自然数.mp3")));
        harness_.saveScreenshot(QStringLiteral("concepts-entry"));
    }

    void aFormulaSheetShowsItsPicture() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q601302")));
        QVERIFY(
            harness_.waitFor(QStringLiteral("document.images.length == 1 && document.images[0].complete && "
                                            "document.images[0].naturalWidth > 500")));
        // Moving on silences the reading.
        QVERIFY(harness_.window().soundPlayer().source().isEmpty());
        harness_.saveScreenshot(QStringLiteral("concepts-formulas"));
    }

    void aTrueFalseSetIsMarkedInThePage() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q668781")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.getElementsByName('answer10').length == 1")));
        QCOMPARE(harness_.js(QStringLiteral("document.querySelectorAll('[tag]').length")).toInt(), 0);
        // Set 1: 错 对 对 错 错 对 错 对 错 对. A cross and a tick stand for the first two; the 9th
        // is wrong. Chinese cannot be sent as key presses here: the values are written into the
        // boxes, and the view reports them with the click as it does typed ones.
        QVERIFY(harness_.clickElement(QStringLiteral("answer1")));
        const QStringList answers{"×", "√", "对", "错", "错", "对", "错", "对", "对", "对"};
        for (int n = 1; n <= 10; ++n)
            QVERIFY(harness_
                        .js(QStringLiteral("document.getElementsByName('answer%1')[0].value = '%2'; true")
                                .arg(n)
                                .arg(answers[n - 1]))
                        .toBool());
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('你的得分是90分') >= 0")));
        const QString shown = text();
        QCOMPARE(shown.count(QStringLiteral("(√)")), 9);
        QVERIFY(shown.contains(QStringLiteral("(×，正确答案：错)")));
        harness_.saveScreenshot(QStringLiteral("concepts-true-false"));
    }

    void aWordListOpensTheTrainerAtItsTerm() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q6011")));  // PEP 三年级第一学期
        QVERIFY(
            waitFor2(QStringLiteral("location.hash == '#g3a' && document.getElementById('term') != null && "
                                    "document.getElementById('term').value == 'g3a'")));
        QCOMPARE(harness_.window().pageView().currentWidget(), harness_.window().pageView().browser2());
        harness_.saveScreenshot(QStringLiteral("concepts-english"));
        // Back to a page of the first view.
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q6003")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('小数的意义') >= 0")));
        QCOMPARE(harness_.window().pageView().currentWidget(), harness_.window().pageView().browser1());
    }

private:
    Harness harness_;
};

}  // namespace tf::e2e

QTEST_MAIN(tf::e2e::Concepts)
#include "concepts_e2e.moc"
