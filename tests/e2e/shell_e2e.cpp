// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands in the real window: every toolbar button, the display-mode group, the
// shortcuts, the options and password dialogs, printing to PDF, the clock panel, the thinking
// time in the status bar, the navigation filter, and the layout and its remembered geometry.
#include "app/form1.h"
#include "dialogs/password_file.h"
#include "e2e_support.h"
#include "shell/clock_panel_widget.h"
#include "shell/web_page_view.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEngineView>

namespace tf::e2e {

// The slots run in the order they are declared, all against the one window started in
// initTestCase, so each test inherits the state the previous ones leave: the display mode, the
// options, the printer's PDF output format and the current tab all carry over.
class ShellCommands : public QObject {
    Q_OBJECT

    shell::MainWindow& window() { return harness_.window(); }
    // Reads the page text once, with no waiting, so it suits only checks on text that must already
    // be on the page.
    QString bodyText() { return harness_.js(QStringLiteral("document.body.innerText")).toString(); }
    // Polls for up to 20 seconds. The text is placed inside a single-quoted script literal, so
    // callers pass words with no apostrophe or backslash.
    bool bodyShows(const QString& text) {
        return harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('%1') >= 0").arg(text), 20000);
    }
    // Toolbar actions are found by their object name, here "w1" to "w14", and this reports whether
    // the toggle is pressed.
    bool checked(const char* key) { return window().toolbarAction(QString::fromLatin1(key))->isChecked(); }

private slots:
    // Every later test assumes the advanced user's rights set up here and starts from the help
    // page, whose version text is the first thing checked.
    void initTestCase() {
        harness_.start(0, QStringLiteral("579"));
        QVERIFY(harness_.window().form().isAdvancedUser());
        QVERIFY(bodyShows(QStringLiteral("TallyfernV39.0")));
    }

    // Separators are dropped before comparing, so only the order and captions of the real buttons
    // count, and a new button or a reordering fails the count or the name at its position.
    void toolbarButtonsInOrder() {
        // "打印练习卷" stands next to "打印".
        const char* keys[] = {"w1", "w2", "w3", "w6", "w7", "w8", "w9", "w11", "w12", "w14", "w13"};
        const char16_t* captions[] = {u"密码", u"选项", u"帮助", u"普通", u"竖式", u"最大",
                                      u"成绩", u"登陆", u"打印", u"打印练习卷", u"错题本"};
        auto* bar = window().findChild<QToolBar*>(QStringLiteral("Toolbar1"));
        QList<QAction*> shown;
        for (QAction* a : bar->actions())
            if (!a->isSeparator()) shown << a;
        // The cast gives both sides of QCOMPARE the same type, which it requires.
        QCOMPARE(shown.size(), qsizetype(std::size(keys)));
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QCOMPARE(shown[i]->objectName(), QString::fromLatin1(keys[i]));
            QCOMPARE(shown[i]->text(), QString::fromUtf16(captions[i]));
        }
        QCOMPARE(window().toolbarAction(QStringLiteral("w8"))->toolTip(),
                 QStringLiteral("不等式运算，在文本框里添入使不等式成立的最大整数"));
        // At start only "普通" is pressed, which is the state the display-mode test starts from.
        QVERIFY(checked("w6") && !checked("w7") && !checked("w8"));
    }

    // "竖式" and "最大" each write a hint into the page. "普通" writes none, so the "最大" hint must still
    // be on the page after "普通" is pressed.
    void displayModesAreExclusiveAndTwoWriteHints() {
        QVERIFY(harness_.clickToolbar(QStringLiteral("w7")));
        QVERIFY(bodyShows(QStringLiteral("竖式只针对整数的加减！")));
        QVERIFY(!checked("w6") && checked("w7") && !checked("w8"));
        QCOMPARE(window().form().displayMode, DisplayMode::Vertical);
        QVERIFY(harness_.clickToolbar(QStringLiteral("w8")));
        QVERIFY(bodyShows(QStringLiteral("填入使这个不等式成立的最大整数！")));
        QVERIFY(!checked("w6") && !checked("w7") && checked("w8"));
        QVERIFY(harness_.clickToolbar(QStringLiteral("w8")));  // pressing the pressed one keeps it down
        QVERIFY(checked("w8"));
        QVERIFY(harness_.clickToolbar(QStringLiteral("w6")));
        // A check that nothing was written cannot be polled, so a fixed pause gives any write time
        // to land before the text is read.
        QTest::qWait(300);
        QVERIFY(checked("w6") && !checked("w7") && !checked("w8"));
        QCOMPARE(window().form().displayMode, DisplayMode::Normal);
        QVERIFY(bodyText().contains(QStringLiteral("填入使这个不等式成立的最大整数！")));  // "普通" writes nothing
    }

    // "竖式" first moves the page away from help, so the F1 press below is seen to bring help back.
    // "普通" then resets the mode so later tests start in normal mode.
    void helpByButtonAndByF1() {
        QVERIFY(harness_.clickToolbar(QStringLiteral("w3")));
        QVERIFY(bodyShows(QStringLiteral("TallyfernV39.0")));
        QVERIFY(harness_.clickToolbar(QStringLiteral("w7")));
        QVERIFY(bodyShows(QStringLiteral("竖式只针对整数的加减！")));
        QVERIFY(harness_.clickToolbar(QStringLiteral("w6")));
        // The key event goes to the web view's focus proxy, the widget that takes its keys, and
        // the window is activated first so it has focus.
        window().activateWindow();
        QTest::keyClick(window().pageView().browser1()->focusProxy(), Qt::Key_F1);
        QVERIFY(bodyShows(QStringLiteral("TallyfernV39.0")));
    }

    void recordsPage() {
        QVERIFY(harness_.clickToolbar(QStringLiteral("w9")));
        QVERIFY(bodyShows(QStringLiteral("下面是学生做题的记录")));
    }

    void loginAgain() {
        bool shown = false;
        // The hook returns false for any other modal widget, which it passes over, and true once
        // the login form is handled.
        Harness::whenModal([&shown](QWidget* w) {
            if (w->objectName() != QStringLiteral("Form2")) return false;
            shown = true;
            static_cast<QDialog*>(w)->reject();  // closed with the close box: nothing changes
            return true;
        });
        QVERIFY(harness_.clickToolbar(QStringLiteral("w11")));
        QTRY_VERIFY(shown);
        QVERIFY(window().form().isAdvancedUser());
    }

    // "option0_2" picks 50 questions and "option3_2" the large font, seen as Font1Size "9" and as
    // a size-9 font tag in the page.
    void optionsDialogSetsTheNextPage() {
        bool shown = false;
        Harness::whenModal([&shown](QWidget* w) {
            if (w->objectName() != QStringLiteral("frmOption")) return false;
            shown = true;
            // The short wait lets the dialog paint before its screenshot is taken.
            QTest::qWait(200);
            Harness::saveWidgetShot(w, QStringLiteral("options-dialog"));
            QTest::mouseClick(w->findChild<QRadioButton*>(QStringLiteral("option0_2")), Qt::LeftButton);  // 50道题
            QTest::mouseClick(w->findChild<QRadioButton*>(QStringLiteral("option3_2")), Qt::LeftButton);  // 大
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
            return true;
        });
        QVERIFY(harness_.clickToolbar(QStringLiteral("w2")));
        QTRY_VERIFY(shown);
        QCOMPARE(window().form().defaultTiCount, 50);
        QCOMPARE(window().form().Font1Size, QStringLiteral("9"));
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q11")));  // a ten-within node: 50 becomes 20
        QCOMPARE(window().form().defaultTiCount, 20);
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerHTML.indexOf('<font size=\"9\">') >= 0"), 20000));

        // Opened again it shows the defaults; "确定" at once restores them.
        bool defaults = false;
        // The dialog always reopens on its defaults of 10 questions and font "3", so pressing "确定"
        // straight away puts the form back to them and undoes the earlier choice for the tests
        // that follow.
        Harness::whenModal([&defaults](QWidget* w) {
            if (w->objectName() != QStringLiteral("frmOption")) return false;
            defaults = w->findChild<QRadioButton*>(QStringLiteral("option0_0"))->isChecked() &&
                       w->findChild<QRadioButton*>(QStringLiteral("option1_1"))->isChecked() &&
                       w->findChild<QRadioButton*>(QStringLiteral("option3_0"))->isChecked();
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
            return true;
        });
        QVERIFY(harness_.clickToolbar(QStringLiteral("w2")));
        QTRY_VERIFY(defaults);
        QCOMPARE(window().form().defaultTiCount, 10);
        QCOMPARE(window().form().Font1Size, QStringLiteral("3"));
    }

    // The old password is typed key by key while the new one is set directly. The file is read
    // only after the dialog has gone, so the write is finished by then.
    void changePasswordDialogWritesTheFile() {
        bool shown = false;
        Harness::whenModal([&shown](QWidget* w) {
            if (w->objectName() != QStringLiteral("frmPassword")) return false;
            shown = w->windowTitle() == QStringLiteral("更新密码");
            QTest::qWait(200);
            Harness::saveWidgetShot(w, QStringLiteral("password-dialog"));
            QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("Text1")), QStringLiteral("579"));
            w->findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("数学7"));
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
            return true;
        });
        QVERIFY(harness_.clickToolbar(QStringLiteral("w1")));
        QTRY_VERIFY(shown);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QFile file(harness_.programFolder() + QStringLiteral("/kvologin.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A file that fails to decode gives an empty string, which fails the comparison instead of
        // throwing.
        QCOMPARE(dialogs::decodePasswordFile(file.readAll()).value_or(QString()), QStringLiteral("数学7"));
        QVERIFY(window().form().isAdvancedUser());  // this run keeps its right
    }

    // The printer's output goes to a PDF file, so accepting the dialog writes a file and no paper.
    // The help page is loaded first so the printed area has content.
    void printsThePageAreaToPdf() {
        const QString pdf = harness_.programFolder() + QStringLiteral("/page.pdf");
        window().printer().setOutputFormat(QPrinter::PdfFormat);
        window().printer().setOutputFileName(pdf);
        QSignalSpy printed(&window(), &shell::MainWindow::pagePrinted);
        bool dialogShown = false;
        Harness::whenModal([&dialogShown](QWidget* w) {
            auto* dialog = qobject_cast<QPrintDialog*>(w);
            if (!dialog) return false;
            dialogShown = true;
            QTest::qWait(200);
            Harness::saveWidgetShot(w, QStringLiteral("print-dialog"));
            dialog->accept();
            return true;
        });
        QVERIFY(harness_.clickToolbar(QStringLiteral("w3")));
        QVERIFY(bodyShows(QStringLiteral("TallyfernV39.0")));
        QVERIFY(harness_.clickToolbar(QStringLiteral("w12")));
        QTRY_VERIFY(dialogShown);
        QTRY_VERIFY_WITH_TIMEOUT(printed.count() == 1, 60000);
        // The first argument of pagePrinted is the success flag.
        QCOMPARE(printed.at(0).at(0).toBool(), true);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        // The size check confirms the PDF holds more than a bare header.
        QVERIFY(bytes.size() > 1000);
        qInfo("printed the page area to a PDF of %lld bytes", static_cast<long long>(bytes.size()));

        // Ctrl+P opens the same dialog; cancelling prints nothing.
        bool cancelled = false;
        // Cancelling can only be proved by nothing happening, so after the pause the signal count
        // must still be the one from the accepted print.
        Harness::whenModal([&cancelled](QWidget* w) {
            auto* dialog = qobject_cast<QPrintDialog*>(w);
            if (!dialog) return false;
            cancelled = true;
            dialog->reject();
            return true;
        });
        window().activateWindow();
        QTest::keyClick(window().pageView().browser1()->focusProxy(), Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY(cancelled);
        QTest::qWait(300);
        QCOMPARE(printed.count(), 1);
    }

    // Node q77 on tab 1 puts the clock panel in front of the page area. Text8, Text7 and Text6
    // hold the hours, minutes and seconds.
    void clockPanelShowsAndSetsTheTime() {
        QVERIFY(harness_.clickTab(1));
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q77")));
        shell::ClockPanelWidget* panel = window().clockPanel();
        QTRY_COMPARE(window().pageView().currentWidget(), static_cast<QWidget*>(panel));
        auto* hours = panel->findChild<QLineEdit*>(QStringLiteral("Text8"));
        auto* minutes = panel->findChild<QLineEdit*>(QStringLiteral("Text7"));
        auto* seconds = panel->findChild<QLineEdit*>(QStringLiteral("Text6"));
        const QRegularExpression twoDigits(QStringLiteral("^\\d\\d$"));
        // The seconds box may still be empty at first, so the test waits for a two-digit value
        // before taking its reading.
        QTRY_VERIFY(twoDigits.match(seconds->text()).hasMatch());
        const QString before = seconds->text();
        QTRY_VERIFY_WITH_TIMEOUT(seconds->text() != before, 3000);  // the clock runs
        QTest::qWait(300);
        harness_.saveScreenshot(QStringLiteral("clock-panel"));

        // Stopped by the check box, then set by the spinners.
        auto* check = panel->findChild<QCheckBox*>(QStringLiteral("Check1"));
        const QPoint onTheBox(8, check->height() / 2);  // the box itself, at the left of the caption
        QTest::mouseClick(check, Qt::LeftButton, {}, onTheBox);
        QVERIFY(!window().form().Timer4->isEnabled());
        const QString stopped = seconds->text();
        hours->selectAll();
        // Each typed key updates the form's copy of the hours at once, with no focus change
        // needed.
        QTest::keyClicks(hours, QStringLiteral("23"));  // typed into the box
        QCOMPARE(window().form().clockPanel.Text8, QStringLiteral("23"));
        auto* hoursUp =
            panel->findChild<QWidget*>(QStringLiteral("UpDown1"))->findChild<QToolButton*>(QStringLiteral("up"));
        // One step up from 23 wraps to 0, written as "0" with no leading zero.
        QTest::mouseClick(hoursUp, Qt::LeftButton);
        QCOMPARE(hours->text(), QStringLiteral("0"));
        // With the hours at 0 only the minutes move the hour hand: each full 360 of minute angle
        // adds 30 to the hour angle.
        QCOMPARE(window().form().clockPanel.hourAngle,
                 static_cast<float>(window().form().clockPanel.minuteAngle / 360 * 30));
        auto* minutesDown =
            panel->findChild<QWidget*>(QStringLiteral("UpDown2"))->findChild<QToolButton*>(QStringLiteral("down"));
        minutes->selectAll();
        // From an empty box, which counts as 0, one step down wraps to 59.
        QTest::keyClick(minutes, Qt::Key_Backspace);  // an empty box reads as 0
        QTest::mouseClick(minutesDown, Qt::LeftButton);
        QCOMPARE(minutes->text(), QStringLiteral("59"));
        // The wait is longer than one tick, so an unchanged seconds box proves the clock is
        // stopped.
        QTest::qWait(1500);
        QCOMPARE(seconds->text(), stopped);  // no tick while stopped
        harness_.saveScreenshot(QStringLiteral("clock-panel-set"));
        // A second click on the box restarts the clock timer.
        QTest::mouseClick(check, Qt::LeftButton, {}, onTheBox);
        QVERIFY(window().form().Timer4->isEnabled());

        // "打印" with the clock in front prints the clock.
        const QString pdf = harness_.programFolder() + QStringLiteral("/clock.pdf");
        // Only the file name changes. The PDF output format is still the one set in
        // printsThePageAreaToPdf, so this test depends on that one running first.
        window().printer().setOutputFileName(pdf);
        QSignalSpy printed(&window(), &shell::MainWindow::pagePrinted);
        // Any print dialog is accepted, and the return value says whether the widget was one.
        Harness::whenModal([](QWidget* w) {
            auto* dialog = qobject_cast<QPrintDialog*>(w);
            if (dialog) dialog->accept();
            return dialog != nullptr;
        });
        QVERIFY(harness_.clickToolbar(QStringLiteral("w12")));
        QTRY_COMPARE(printed.count(), 1);
        QCOMPARE(printed.at(0).at(0).toBool(), true);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        QVERIFY(file.size() > 1000);
        // The hours box showed "0" a moment ago, so finding two digits again shows the clock has
        // taken up the system time.
        QTRY_VERIFY_WITH_TIMEOUT(twoDigits.match(hours->text()).hasMatch(), 3000);  // following the system time again
    }

    // After node q71 opens a page, the status bar counts the thinking time and should reach "2秒"
    // within five seconds.
    void thinkingTimeInTheStatusBar() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q71")));
        QTRY_COMPARE(window().pageView().currentWidget(), static_cast<QWidget*>(window().pageView().browser1()));
        QTRY_COMPARE_WITH_TIMEOUT(window().statusLabel()->text(), QStringLiteral("2秒"), 5000);
    }

    // Both link targets are written as real files in the program folder, so the only thing that
    // can stop the first link is the filter on error pages.
    void linksToErrorPagesAreNotFollowed() {
        for (const char* name : {"Error.HTM", "fine.htm"}) {
            QFile f(harness_.programFolder() + u'/' + QLatin1String(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<html><body>target page</body></html>");
        }
        QVERIFY(harness_.clickTab(0));
        QVERIFY(bodyShows(QStringLiteral("每当你得到")));
        // writeBody replaces the body of the current page document, which stays at help.htm, so an
        // unchanged address shows the bad link was not followed.
        window().form().writeBody(
            QStringLiteral("<a name=bad href=Error.HTM>坏链接</a><br><br><a name=good href=fine.htm>好链接</a>"));
        QVERIFY(bodyShows(QStringLiteral("坏链接")));
        QVERIFY(harness_.clickElement(QStringLiteral("bad")));
        QTest::qWait(1500);
        QVERIFY(harness_.js(QStringLiteral("location.href")).toString().endsWith(QStringLiteral("help.htm")));
        QVERIFY(bodyShows(QStringLiteral("坏链接")));
        // An ordinary link is followed: the filter is what stopped the first.
        QVERIFY(harness_.clickElement(QStringLiteral("good")));
        QVERIFY(harness_.waitFor(QStringLiteral("location.href.indexOf('fine.htm') >= 0"), 20000));
        QVERIFY(harness_.clickTab(0));  // back to the page document
        QVERIFY(bodyShows(QStringLiteral("每当你得到")));
    }

    // The tree keeps its 209-pixel width at every size, while the page area sits to its right with
    // the same top and height and fills to within 8 pixels of the window's right edge.
    void layoutHoldsAndGeometryIsRemembered() {
        QWidget* tree = window().tree();
        QWidget* area = &window().pageView();
        for (const QSize size : {QSize(640, 480), QSize(1200, 860), QSize(900, 650)}) {
            window().resize(size);
            QTest::qWait(300);
            QCOMPARE(tree->width(), 209);
            QVERIFY(area->geometry().left() > tree->geometry().right());
            QCOMPARE(area->geometry().top(), tree->geometry().top());
            QCOMPARE(area->height(), tree->height());
            QVERIFY(window().centralWidget()->width() - area->geometry().right() < 8);
        }
        // Minimising and restoring must bring back the same layout and not shrink the page area.
        window().showMinimized();
        QTest::qWait(300);
        window().showNormal();
        QTest::qWait(300);
        QCOMPARE(tree->width(), 209);
        QVERIFY(area->width() > 500);
        harness_.saveScreenshot(QStringLiteral("after-resize"));

        window().move(40, 30);
        QTest::qWait(200);
        const QRect kept = window().geometry();
        window().close();
        // A new window on the same program folder reads the geometry the closed one stored, so
        // closing must save the position and size.
        shell::MainWindow again(harness_.programFolder());
        QCOMPARE(again.geometry(), kept);
    }

private:
    // One harness serves every slot, so the window and its program folder live for the whole run.
    Harness harness_;
};

}  // namespace tf::e2e

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this source file.
QTEST_MAIN(tf::e2e::ShellCommands)
#include "shell_e2e.moc"
