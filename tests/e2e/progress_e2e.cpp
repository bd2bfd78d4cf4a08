// SPDX-License-Identifier: GPL-3.0-or-later
// The parent's progress window and the printed worksheet in the real window: a page is marked,
// the records page opens the progress window, whose chart and fact table show that page; then a
// worksheet of the same topic is printed to a PDF file.
#include "app/form1.h"
#include "e2e_support.h"
#include "shell/progress_window.h"

#include <QChart>
#include <QChartView>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineSeries>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QProcess>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace tf::e2e {

class Progress : public QObject {
    Q_OBJECT

    QString tag(const QString& name) { return harness_.window().form().page.tag(name); }
    QString questionText(int n) {
        return harness_
            .js(QStringLiteral("(function(){var t=document.body.innerText;var a=t.indexOf('第%1题：')+('第%1题：').length;"
                               "return t.substring(a, t.indexOf('=', a)+1);})()")
                    .arg(n))
            .toString()
            .simplified()
            .remove(u' ');
    }

private slots:
    void initTestCase() { harness_.start(0, QStringLiteral("579")); }

    void aMarkedPageShowsInTheProgressWindow() {
        QVERIFY(harness_.clickTab(0));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('奖牌') >= 0")));
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q11")));  // 10以内加法
        QVERIFY(harness_.waitFor(QStringLiteral("document.getElementsByName('finish').length == 1")));
        const int count = harness_.window().form().defaultTiCount;
        const QString missed = questionText(2);  // "7+2=": answered wrong below
        QVERIFY2(missed.endsWith(u'='), qPrintable(missed));
        for (int n = 1; n <= count; ++n) {
            const QString box = QStringLiteral("answer") + QString::number(n);
            QVERIFY(harness_.typeInto(box, n == 2 ? QStringLiteral("99") : tag(box)));
        }
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('你的得分是90分') >= 0")));

        harness_.window().toolbarAction(QStringLiteral("w9"))->trigger();
        QVERIFY(harness_.waitFor(QStringLiteral("document.getElementsByName('progress').length == 1")));
        QVERIFY(harness_.clickElement(QStringLiteral("progress")));
        QTRY_VERIFY_WITH_TIMEOUT(harness_.window().progressWindow() && harness_.window().progressWindow()->isVisible(),
                                 20000);
        shell::ProgressWindow* w = harness_.window().progressWindow();

        // Today's point of the chart is the page just marked.
        const auto series = w->chartView()->chart()->series();
        QCOMPARE(series.size(), 1);
        auto* line = qobject_cast<QLineSeries*>(series.first());
        QVERIFY(line && line->count() >= 1);
        QCOMPARE(line->points().constLast().y(), 1.0);  // one page today
        QCOMPARE(w->view().days.back().questions, count);

        // The fact answered wrong heads the table, coloured apart from those answered right.
        QTableWidget* facts = w->factsTable();
        QCOMPARE(facts->rowCount(), count);
        const QString fact = missed.chopped(1);
        QCOMPARE(facts->item(0, 0)->text(), fact);
        QCOMPARE(facts->item(0, 2)->text(), QStringLiteral("1"));
        QVERIFY(facts->item(0, 0)->background() != facts->item(count - 1, 0)->background());
        Harness::saveWidgetShot(w, QStringLiteral("progress-window"));

        const QString csv = harness_.programFolder() + QStringLiteral("/facts.csv");
        QVERIFY(w->exportCsv(csv));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(file.readAll()).contains(fact + QStringLiteral(",1,1,100.0\r\n")));

        // While the window asks where to save, the main window's timers wait, as for every prompt.
        int gateWhileAsking = -1;
        Harness::whenModal([&](QWidget* m) {
            auto* ask = qobject_cast<QFileDialog*>(m);
            if (!ask) return false;
            gateWhileAsking = harness_.window().modalGate().depth();
            ask->reject();
            return true;
        });
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("exportCsv")), Qt::LeftButton);
        QCOMPARE(gateWhileAsking, 1);
        QCOMPARE(harness_.window().modalGate().depth(), 0);
        w->close();
    }

    void aWorksheetOfTheTopicPrintsToPdf() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q11")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.getElementsByName('finish').length == 1")));
        const QString pdf = harness_.programFolder() + QStringLiteral("/worksheet.pdf");
        harness_.window().printer().setOutputFormat(QPrinter::PdfFormat);
        harness_.window().printer().setOutputFileName(pdf);
        QSignalSpy printed(&harness_.window(), &shell::MainWindow::worksheetPrinted);
        Harness::whenModal([](QWidget* w) {
            if (auto* ask = qobject_cast<QInputDialog*>(w)) {
                ask->setIntValue(2);
                ask->accept();
                return false;  // the print dialog follows
            }
            auto* dialog = qobject_cast<QPrintDialog*>(w);
            if (!dialog) return false;
            dialog->accept();
            return true;
        });
        QVERIFY(harness_.clickToolbar(QStringLiteral("w14")));
        QTRY_VERIFY_WITH_TIMEOUT(printed.count() == 1, 60000);

        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY2(text.waitForFinished(30000), "pdftotext (poppler-utils) did not run");
        // The PDF's text map gives "页" as the Kangxi radical "⻚" that shares its glyph.
        const QString shown = QString::fromUtf8(text.readAllStandardOutput()).replace(u'⻚', u'页');
        QCOMPARE(shown.count(QStringLiteral("姓名：")), 2);  // two pages of questions
        QVERIFY(shown.contains(QStringLiteral("答案：加法/10以内加法")));
        QVERIFY(shown.contains(QStringLiteral("第2页，共2页")));
        QVERIFY(shown.contains(QStringLiteral("________")));
    }

private:
    Harness harness_;
};

}  // namespace tf::e2e

QTEST_MAIN(tf::e2e::Progress)
#include "progress_e2e.moc"
