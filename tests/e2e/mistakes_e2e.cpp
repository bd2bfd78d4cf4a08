// SPDX-License-Identifier: GPL-3.0-or-later
// The mistake book in the real window: a question missed on a drill page comes back the next
// day on the "错题本" page, and answered right there it is marked like any drill.
#include "app/form1.h"
#include "e2e_support.h"
#include "mistakes/mistake_book.h"
#include "platform/headless/fixed_clock.h"

#include <QFile>
#include <QTest>

namespace tf::e2e {

class Mistakes : public QObject {
    Q_OBJECT

    Form1& form() { return harness_.window().form(); }
    QString tag(const QString& name) { return form().page.tag(name); }
    QString text() { return harness_.js(QStringLiteral("document.body.innerText")).toString(); }

private slots:
    void initTestCase() {
        clock_.date = QDate(2026, 3, 2);
        harness_.useClock(clock_);
        harness_.start(0, QStringLiteral("579"));
    }

    void aMissedQuestionComesBackTheNextDayAndIsMarked() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q11")));  // 10以内加法
        QVERIFY(harness_.waitFor(QStringLiteral("document.getElementsByName('finish').length == 1")));
        const int count = form().defaultTiCount;
        const QString missed = tag(QStringLiteral("answer1"));
        const QString wrongAnswer = QString::number(missed.toInt() + 1);
        for (int n = 1; n <= count; ++n) {
            const QString box = QStringLiteral("answer") + QString::number(n);
            QVERIFY2(harness_.typeInto(box, n == 1 ? wrongAnswer : tag(box)), qPrintable(box));
        }
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('你的得分是90分') >= 0")));
        // The book is a file in the data folder, written as the page was marked.
        QVERIFY(QFile::exists(harness_.programFolder() + QStringLiteral("/mistakes.sqlite")));
        QCOMPARE(form().mistakeBook->size(), 1);
        // The first question as shown, without its mark: "5+3=".
        const QString question = text()
                                     .section(QStringLiteral("第2题："), 0, 0)
                                     .section(QStringLiteral("第1题："), 1)
                                     .section(QStringLiteral("(×"), 0, 0)
                                     .trimmed();
        QVERIFY2(question.endsWith(u'='), qPrintable(question));

        // The same day it is not due; the next day it is.
        QVERIFY(harness_.clickToolbar(QStringLiteral("w13")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('今天没有要复习的题') >= 0")));
        clock_.date = clock_.date.addDays(1);
        QVERIFY(harness_.clickToolbar(QStringLiteral("w13")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.getElementsByName('finish').length == 1")));
        QVERIFY2(text().contains(QStringLiteral("今天要复习1道题，已经学会了0道题。")), qPrintable(text()));
        QVERIFY2(text().contains(QStringLiteral("第1题：") + question), qPrintable(text()));
        QCOMPARE(harness_.js(QStringLiteral("document.querySelectorAll('[tag]').length")).toInt(), 0);

        // Right this time: a full score, so the medal's upload question comes; no upload.
        QString asked;
        harness_.answerNextMessageBox(QStringLiteral("No"), &asked);
        QVERIFY(harness_.typeInto(QStringLiteral("answer1"), missed));
        harness_.saveScreenshot(QStringLiteral("mistake-book"));
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('非常不错！你的得分是100分') >= 0")));
        QVERIFY(text().contains(QStringLiteral("(√)")));
        harness_.saveScreenshot(QStringLiteral("mistake-book-marked"));
        // Back in three days, not tomorrow.
        QCOMPARE(form().mistakeBook->dueCount(), 0);
        clock_.date = clock_.date.addDays(3);
        QCOMPARE(form().mistakeBook->dueCount(), 1);
    }

private:
    headless::FixedClock clock_;
    Harness harness_;
};

}  // namespace tf::e2e

QTEST_MAIN(tf::e2e::Mistakes)
#include "mistakes_e2e.moc"
