// SPDX-License-Identifier: GPL-3.0-or-later
// A full score sent from the real window to the program's own server: with no server address
// set, the upload reaches the server the window starts for itself, the window shows the
// server's answer with the child's rank, and the result is in the family's results file.
#include "app/form1.h"
#include "catalogue/tabs.h"
#include "e2e_support.h"
#include "server/score_store.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace tf::e2e {

class ServerE2E : public QObject {
    Q_OBJECT
    Harness harness_;
    Form1& form() { return harness_.window().form(); }

private slots:
    void initTestCase() { harness_.start(0, QStringLiteral("579")); }

    void aFullScoreIsSentToTheProgramsOwnServer() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q11")));
        QVERIFY(harness_.waitFor(QStringLiteral("document.getElementsByName('finish').length == 1")));
        for (int n = 1; n <= form().defaultTiCount; ++n) {
            const QString box = QStringLiteral("answer") + QString::number(n);
            QVERIFY(harness_.typeInto(box, form().page.tag(box)));
        }
        // Yes to "upload?", then the upload window: details filled in and sent. The window closes
        // itself a second after the server's answer, so its status is watched while it is open.
        QString answerShown;
        bool sent = false;
        Harness::whenModal([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                if (QAbstractButton* yes = box->button(QMessageBox::Yes)) QTest::mouseClick(yes, Qt::LeftButton);
                return false;
            }
            if (w->objectName() != QStringLiteral("Form5") || sent) return false;
            w->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("小明"));
            w->findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentText(QStringLiteral("北京"));
            w->findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentText(QStringLiteral("三年级"));
            w->findChild<QRadioButton*>(QStringLiteral("Option2"))->setChecked(true);
            auto* status = w->findChild<QLabel*>(QStringLiteral("status"));
            auto* watch = new QTimer(w);
            QObject::connect(watch, &QTimer::timeout, [status, &answerShown] {
                if (status->text().contains(QStringLiteral("排第"))) answerShown = status->text();
            });
            watch->start(20);
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
            Harness::saveWidgetShot(w, QStringLiteral("server-upload-window"));
            sent = true;
            return true;
        });
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        QTRY_VERIFY_WITH_TIMEOUT(sent, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!answerShown.isEmpty(), 20000);
        QVERIFY2(answerShown.contains(QStringLiteral("小明，你在“")), qPrintable(answerShown));
        QVERIFY(answerShown.contains(QStringLiteral("/10以内加法【")));
        QVERIFY(answerShown.contains(QStringLiteral("现在排第1名")));
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == nullptr, 10000);

        QString error;
        auto store =
            server::ScoreStore::open(QDir(harness_.programFolder()).filePath(QStringLiteral("scores.sqlite")), &error);
        QVERIFY2(store, qPrintable(error));
        QCOMPARE(store->totalResults(), 1);
    }
};

}  // namespace tf::e2e

QTEST_MAIN(tf::e2e::ServerE2E)
#include "server_e2e.moc"
