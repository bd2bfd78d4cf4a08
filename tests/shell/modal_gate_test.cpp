// SPDX-License-Identifier: GPL-3.0-or-later
// Timer ticks and modal prompts: a tick never runs behind an open message box, the ticks that
// fell due meanwhile come out as one after it closes, and a window's own timer keeps running.
#include "shell/modal_gate.h"
#include "shell/qt_prompts.h"
#include "shell/qt_seams.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace tf::shell {

namespace {

void closeOpenBox() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
}

}  // namespace

class ModalGateTest : public QObject {
    Q_OBJECT

private slots:
    void ticksWaitAndComeOutOnceAfterTheBoxCloses() {
        ModalGate gate;
        QtTimerFactory timers(gate);
        QtPrompts prompts(gate);
        int ticks = 0;
        auto timer = timers.create([&] { ++ticks; });
        timer->setInterval(20);
        timer->setEnabled(true);
        QTRY_VERIFY(ticks >= 2);

        int innerTicks = 0;
        std::unique_ptr<Timer> inner;
        int ticksWhileOpen = -1;
        const int before = ticks;
        // While the box is open: a timer started now (the box's own) runs; the older one waits.
        QTimer::singleShot(50, this, [&] {
            inner = timers.create([&] { ++innerTicks; });
            inner->setInterval(20);
            inner->setEnabled(true);
        });
        QTimer::singleShot(400, this, [&] {
            ticksWhileOpen = ticks;
            closeOpenBox();
        });
        prompts.message(QStringLiteral("请稍等"));
        QCOMPARE(ticksWhileOpen, before);
        QVERIFY(innerTicks >= 5);
        QCOMPARE(ticks, before);  // not while the code that opened the box still runs
        QCOMPARE(gate.depth(), 0);

        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(ticks, before + 1);       // about twenty ticks fell due: one is delivered
        QTRY_VERIFY(ticks >= before + 3);  // and the timer goes on as before
    }

    void aStoppedTimerOwesNothing() {
        ModalGate gate;
        QtTimerFactory timers(gate);
        QtPrompts prompts(gate);
        int ticks = 0;
        auto timer = timers.create([&] { ++ticks; });
        timer->setInterval(10);
        timer->setEnabled(true);
        QTimer::singleShot(150, this, [&] {
            timer->setEnabled(false);  // as marking stops the thinking-time count
            closeOpenBox();
        });
        prompts.message(QStringLiteral("x"));
        const int after = ticks;
        QTest::qWait(100);
        QCOMPARE(ticks, after);
    }

    // The level game restarts its question timer after "你答错了": a tick held back while that
    // box was open belongs to the old question and must not bring question 1 the moment the box
    // closes. A new interval, or a stop and start, drops it.
    void aRestartedTimerDropsItsHeldTick() {
        ModalGate gate;
        QtTimerFactory timers(gate);
        QtPrompts prompts(gate);
        for (const bool viaInterval : {true, false}) {
            int ticks = 0;
            auto timer = timers.create([&] { ++ticks; });
            timer->setInterval(10);
            timer->setEnabled(true);
            QTimer::singleShot(100, this, closeOpenBox);
            prompts.message(QStringLiteral("你答错了，只好从头开始了！"));  // ticks fell due meanwhile
            if (viaInterval) {
                timer->setInterval(300);
            } else {
                timer->setEnabled(false);
                timer->setInterval(300);
                timer->setEnabled(true);
            }
            QTest::qWait(150);
            QCOMPARE(ticks, 0);              // nothing held back came out
            QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, 1000);  // the new interval's tick comes in its time
        }
    }

    // Ticks that open message boxes (the level game's question timer and its countdown) never
    // stack a second box over the first, however long the child takes to close it. (Qt itself
    // only keeps one timer from re-entering its own handler, not a second timer.)
    void ticksThatAskDoNotPileUpBoxes() {
        ModalGate gate;
        QtTimerFactory timers(gate);
        QtPrompts prompts(gate);
        int asked = 0;
        int deepest = 0;
        auto ask = [&] {
            ++asked;
            deepest = std::max(deepest, gate.depth() + 1);
            if (gate.depth() > 0) return;  // seen: a tick behind an open box (no need to stack more)
            prompts.message(QStringLiteral("时间到！"));
        };
        auto questions = timers.create(ask);
        auto countdown = timers.create(ask);
        questions->setInterval(15);
        countdown->setInterval(25);
        questions->setEnabled(true);
        countdown->setEnabled(true);
        QTimer closer;  // a plain QTimer runs inside the box's loop, as the child's click would
        connect(&closer, &QTimer::timeout, this, closeOpenBox);
        closer.start(120);
        QTest::qWait(1000);
        questions->setEnabled(false);
        countdown->setEnabled(false);
        QTRY_COMPARE(gate.depth(), 0);
        closer.stop();
        QVERIFY(asked >= 3);
        QCOMPARE(deepest, 1);
        // Each box held back the ticks behind it: far fewer boxes than the ~100 ticks due.
        QVERIFY(asked <= 20);
    }
};

}  // namespace tf::shell

QTEST_MAIN(tf::shell::ModalGateTest)
#include "modal_gate_test.moc"
