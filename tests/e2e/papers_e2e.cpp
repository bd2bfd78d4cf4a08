// SPDX-License-Identifier: GPL-3.0-or-later
// The tabs "各年级试卷", "学习奥数" and "奥数试卷" in the real window: a group lists what it holds,
// a term paper opens in the second view and prints from there on A4 pages, a lesson and a
// question-bank paper open there too, and a worked olympiad problem is taken into the page area
// without its answers.
#include "app/form1.h"
#include "catalogue/tabs.h"
#include "e2e_support.h"
#include "shell/web_page_view.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

namespace tf::e2e {

class Papers : public QObject {
    Q_OBJECT

    shell::WebPageView& view() { return harness_.window().pageView(); }
    bool shows(const QString& words) {
        return harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('%1') >= 0").arg(words));
    }
    void openTab(catalogue::Tab tab) {
        QVERIFY(harness_.clickTab(catalogue::tabIndex(tab)));
        QVERIFY(shows(QStringLiteral("奖牌")));
    }
    // The node's file is loaded in the second view, which is in front, and has a title.
    void opensInSecondView(const QString& key, const QString& file) {
        QVERIFY(harness_.clickTreeNode(key));
        QTRY_VERIFY_WITH_TIMEOUT(view().currentWidget() == view().browser2(), 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(view().browser2()->url().path().endsWith(file), qPrintable(file), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!view().browser2()->title().isEmpty() &&
                                     !view().browser2()->title().endsWith(QStringLiteral(".htm")),
                                 20000);
    }

private slots:
    void initTestCase() { harness_.start(0, QStringLiteral("579")); }

    void aGroupListsWhatItHolds() {
        openTab(catalogue::Tab::Papers);
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q2000")));
        QVERIFY(shows(QStringLiteral("试卷答案")));
        QVERIFY(shows(QStringLiteral("6年级2学期期末考答案")));
        QVERIFY(shows(QStringLiteral("点击左边目录里的标题")));
    }

    void aTermPaperOpensInTheSecondViewAndPrintsOnA4() {
        opensInSecondView(QStringLiteral("q2001"), QStringLiteral("test/11.htm"));
        QCOMPARE(view().browser2()->title(), QStringLiteral("一年级上册数学期中测试卷"));
        harness_.saveScreenshot(QStringLiteral("papers-term-paper"));

        // The print command prints what is in front: the paper alone, not the window.
        const QString pdf = harness_.programFolder() + QStringLiteral("/paper.pdf");
        harness_.window().printer().setOutputFormat(QPrinter::PdfFormat);
        harness_.window().printer().setOutputFileName(pdf);
        QSignalSpy printed(&harness_.window(), &shell::MainWindow::pagePrinted);
        Harness::whenModal([](QWidget* w) {
            auto* dialog = qobject_cast<QPrintDialog*>(w);
            if (!dialog) return false;
            dialog->accept();
            return true;
        });
        QVERIFY(harness_.clickToolbar(QStringLiteral("w12")));
        QTRY_VERIFY_WITH_TIMEOUT(printed.count() == 1, 60000);
        QVERIFY(printed.at(0).at(0).toBool());
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const qsizetype pages = QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")));
        qInfo("the paper printed on %lld pages", static_cast<long long>(pages));
        // A whole paper of six parts does not fit one page; A4 is 595 by 842 points.
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
        const QRegularExpression a4(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+595(\\.\\d+)?\\s+84[12]"));
        QVERIFY(a4.match(QString::fromLatin1(bytes)).hasMatch());
    }

    void aLessonOpensInTheSecondView() {
        openTab(catalogue::Tab::Olympiad);
        QVERIFY(harness_.window().form().tree.find(QStringLiteral("q867890300")));  // grade 3's list was read
        opensInSecondView(QStringLiteral("q129910"), QStringLiteral("zimu/aoshulesson/129910.htm"));  // 鸡兔同笼
        harness_.saveScreenshot(QStringLiteral("papers-lesson"));
    }

    void aWorkedProblemIsTakenIntoThePageAreaWithoutItsAnswers() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q66788001")));
        QTRY_VERIFY_WITH_TIMEOUT(view().currentWidget() == view().browser1(), 10000);
        QVERIFY(harness_.waitFor(QStringLiteral("document.getElementsByName('finish').length == 1")));
        QVERIFY(harness_.js(QStringLiteral("document.body.innerText.length > 30")).toBool());
        QVERIFY(!harness_.js(QStringLiteral("document.body.innerText.indexOf('打不开') >= 0")).toBool());
        QCOMPARE(harness_.js(QStringLiteral("document.querySelectorAll('[tag]').length")).toInt(), 0);
        // The model keeps the explanation for the checker.
        QVERIFY(!harness_.window().form().page.tag(QStringLiteral("finish")).isEmpty());
        harness_.saveScreenshot(QStringLiteral("papers-worked-problem"));
    }

    void aQuestionBankPaperOpensInTheSecondView() {
        openTab(catalogue::Tab::OlympiadPapers);
        const auto chapters = harness_.window().form().tree.children(QStringLiteral("q86389"));
        QVERIFY(!chapters.empty());
        const auto papers = harness_.window().form().tree.children(chapters.front()->key);
        QVERIFY(!papers.empty());
        const QString key = papers.front()->key;
        opensInSecondView(key, QStringLiteral("zimu/tk/") + key.mid(1) + QStringLiteral(".htm"));
        harness_.saveScreenshot(QStringLiteral("papers-bank-paper"));
        // An olympiad paper too.
        opensInSecondView(QStringLiteral("q2024"), QStringLiteral("test/1991.htm"));
    }

private:
    Harness harness_;
};

}  // namespace tf::e2e

QTEST_MAIN(tf::e2e::Papers)
#include "papers_e2e.moc"
