// SPDX-License-Identifier: GPL-3.0-or-later
// What a child and a parent do without the mouse, or with an input method: the tab strip and the
// tree by keyboard, one key press on the button, full-width digits, and the display sizes.
#include "app/form1.h"
#include "e2e_support.h"
#include "shell/web_page_view.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QWebEngineView>
#include <QTest>
#include <QTreeWidget>

namespace tf::e2e {

class Keyboard : public QObject {
    Q_OBJECT

    Form1& form() { return harness_.window().form(); }
    QString text() { return harness_.js(QStringLiteral("document.body.innerText")).toString(); }

private slots:
    void initTestCase() { harness_.start(0, QStringLiteral("579")); }

    void theArrowKeysOnTheTabStripChangeTheSubject() {
        QTabBar* tabs = harness_.window().tabs();
        QVERIFY(harness_.clickTab(0));
        tabs->setFocus();
        QTest::keyClick(tabs, Qt::Key_Right);
        QTRY_COMPARE(form().selectedTab, 1);
        QVERIFY(form().tree.find(QStringLiteral("q78")) != nullptr);  // the time tab's tree
        QVERIFY(harness_.window().tree()->topLevelItemCount() > 0);
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('奖牌') >= 0")));
    }

    void enterOnTheTreeOpensTheHighlightedTopic() {
        QVERIFY(harness_.clickTab(0));
        QTreeWidget* tree = harness_.window().tree();
        tree->setFocus();
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == QStringLiteral("q12")) tree->setCurrentItem(*it);
        QTest::qWait(200);
        QVERIFY(!text().contains(QStringLiteral("第1题")));  // moving the highlight builds nothing
        QTest::keyClick(tree, Qt::Key_Return);
        QVERIFY(harness_.waitFor(QStringLiteral("document.getElementsByName('finish').length == 1")));
        QCOMPARE(form().tree.selected()->key, QStringLiteral("q12"));
    }

    void fullWidthDigitsBecomeAsciiAndOneKeyPressMarks() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q11")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.getElementsByName('finish').length == 1")));
        const int count = form().defaultTiCount;
        for (int n = 2; n <= count; ++n) {
            const QString box = QStringLiteral("answer") + QString::number(n);
            QVERIFY(harness_.typeInto(box, form().page.tag(box)));
        }
        // The first answer comes from an input method in full-width mode, with a blank behind it:
        // the input event the method's commit raises reaches the page's handler.
        QString fullWidth = form().page.tag(QStringLiteral("answer1"));
        for (QChar& c : fullWidth) c = QChar(c.unicode() + 0xFEE0);
        fullWidth += QChar(0x3000);
        harness_.js(QStringLiteral("var b = document.getElementsByName('answer1')[0]; b.focus(); b.value = '%1';"
                                   "b.dispatchEvent(new InputEvent('input', {bubbles: true})); 1")
                        .arg(fullWidth));
        QCOMPARE(harness_.js(QStringLiteral("document.getElementsByName('answer1')[0].value")).toString(),
                 form().page.tag(QStringLiteral("answer1")) + u' ');
        // The full score asks whether to send it to the ranking page: not now.
        Harness::whenModal([](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->button(QMessageBox::No)) return false;
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
            return true;
        });
        // Tab to the button, then one press of the space bar.
        harness_.js(QStringLiteral("document.getElementsByName('finish')[0].focus(); 1"));
        QTest::keyClick(harness_.window().pageView().browser1()->focusProxy(), Qt::Key_Space);
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('你的得分是100分') >= 0")));
        harness_.saveScreenshot(QStringLiteral("keyboard-marked"));
    }

    void theDisplaySizesChangeTheAnswerBoxes() {
        int previous = 0;
        for (const char* height : {"21", "30", "40"}) {
            form().Input1Height = QString::fromLatin1(height);
            QVERIFY(harness_.clickTreeNode(QStringLiteral("q13")));
            QVERIFY(harness_.waitFor(QStringLiteral("document.getElementsByName('finish').length == 1")));
            const int shown = harness_.js(QStringLiteral("document.getElementsByName('answer1')[0].offsetHeight")).toInt();
            QVERIFY2(shown > previous, height);
            previous = shown;
            harness_.saveScreenshot(QStringLiteral("box-height-") + QString::fromLatin1(height));
        }
        form().Input1Height = QStringLiteral("21");
    }

private:
    Harness harness_;
};

}  // namespace tf::e2e

QTEST_MAIN(tf::e2e::Keyboard)
#include "keyboard_e2e.moc"
