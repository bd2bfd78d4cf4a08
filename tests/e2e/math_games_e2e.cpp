// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "数学游戏" in the real window: the 24-point page marks the child's own expressions
// (typed with "×" and "÷") and lists every solution; the memory page covers its cards after the
// countdown and marks the typed values; every small game loads in the second view without a
// script error and keeps running when played; three of them are played to their end.
#include "app/form1.h"
#include "catalogue/tabs.h"
#include "e2e_support.h"
#include "shell/web_page_view.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

namespace tf::e2e {

// Slots run in declaration order. initTestCase must install the error catcher on the second view
// before any game page loads there.
class MathGames : public QObject {
    Q_OBJECT

    QWebEngineView* second() { return harness_.window().pageView().browser2(); }

    // The words are placed inside a single-quoted JavaScript string, so they must not contain a
    // single quote.
    bool shows(const QString& words, int timeoutMs = 60000) {
        return harness_.waitFor(QStringLiteral("document.body.innerText.indexOf('%1') >= 0").arg(words), timeoutMs);
    }

    // Runs a script in the second view and waits for its value. If nothing comes back within 10 s,
    // the result is an invalid QVariant, which reads as false or empty.
    QVariant js2(const QString& script) {
        QVariant result;
        bool done = false;
        QEventLoop loop;
        second()->page()->runJavaScript(script, [&](const QVariant& v) {
            result = v;
            done = true;
            loop.quit();
        });
        // The done flag covers a callback that already ran. Calling quit before exec would not
        // stop a loop that starts afterwards.
        if (!done) {
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return result;
    }

    // Polls every 100 ms until the script yields true or timeoutMs passes. Each poll can itself
    // block for up to 10 s inside js2.
    bool waitFor2(const QString& script, int timeoutMs = 30000) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            if (js2(script).toBool()) return true;
            QTest::qWait(100);
        }
        return false;
    }

    // Opens a game node and waits for its page, loaded afresh, in front.
    bool openGame(const QString& key, const QString& caption) {
        if (!harness_.clickTreeNode(key)) return false;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 60000) {
            // Three conditions must hold at once. The second view must be in front, its document
            // must be complete with a title equal to the tree caption (&& yields the title
            // string), and __tfErrors must exist, which shows the catcher ran for this fresh load.
            if (harness_.window().pageView().currentWidget() == second() &&
                js2(QStringLiteral("document.readyState == 'complete' && document.title")).toString() == caption &&
                js2(QStringLiteral("Array.isArray(window.__tfErrors)")).toBool())
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    // An empty error list serialises to "[]", which is what the slots compare against.
    QString errors() { return js2(QStringLiteral("JSON.stringify(window.__tfErrors)")).toString(); }

    // A real mouse click in the second view at the centre of the element the selector finds.
    bool clickIn2(const QString& selector) {
        // The selector goes inside double quotes in the script. A missing element yields an empty
        // list; otherwise the element is scrolled to the middle and the list holds its centre in
        // CSS pixels.
        const QVariantList r =
            js2(QStringLiteral("(function(){var e=document.querySelector(\"%1\");if(!e)return [];"
                               "e.scrollIntoView({block:'center'});var b=e.getBoundingClientRect();"
                               "return [b.left+b.width/2,b.top+b.height/2];})()")
                    .arg(selector))
                .toList();
        if (r.size() != 2) return false;
        // CSS pixels are scaled by the zoom factor to get widget pixels. For example, x = 100 at
        // zoom 1.5 becomes 150.
        const qreal zoom = second()->zoomFactor();
        const QPoint p(qRound(r[0].toDouble() * zoom), qRound(r[1].toDouble() * zoom));
        // Mouse and key events go to the view's focus proxy, the widget that receives its input.
        QWidget* target = second()->focusProxy();
        QTest::mousePress(target, Qt::LeftButton, {}, p);
        // The short pause between press and release and the longer one after give the page time to
        // handle each event.
        QTest::qWait(30);
        QTest::mouseRelease(target, Qt::LeftButton, {}, p);
        QTest::qWait(150);
        return true;
    }

    void key2(Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // A 40 ms pause follows each key so the page sees each press separately.
            QTest::keyClick(second()->focusProxy(), key);
            QTest::qWait(40);
        }
    }
    void type2(const QString& text) {
        // Typed text goes to whatever element has focus in the second view, so a box must be
        // focused first.
        QTest::keyClicks(second()->focusProxy(), text);
        QTest::qWait(50);
    }

private slots:
    void initTestCase() {
        harness_.start(0, QStringLiteral("579"));
        // Every page of the second view records its script errors from its first line on.
        QWebEngineScript catcher;
        catcher.setName(QStringLiteral("tf-error-catcher"));
        // DocumentCreation makes the catcher run before any page script. MainWorld lets the page's
        // own scripts see __tfErrors and call the wrapped console.error.
        catcher.setInjectionPoint(QWebEngineScript::DocumentCreation);
        catcher.setWorldId(QWebEngineScript::MainWorld);
        catcher.setSourceCode(QStringLiteral(
            "window.__tfErrors = [];"
            "window.addEventListener('error', function (e) { window.__tfErrors.push(String(e.message)); });"
            "window.addEventListener('unhandledrejection', function (e) { window.__tfErrors.push('rejection ' + e.reason); });"
            "(function () { var original = console.error; console.error = function () {"
            "  window.__tfErrors.push('console.error ' + Array.prototype.join.call(arguments, ' '));"
            "  return original.apply(console, arguments); }; })();"));
        // The script is added to the page's collection, so it is injected again into every later
        // document of the second view.
        second()->page()->scripts().insert(catcher);
        QVERIFY(harness_.clickTab(catalogue::tabIndex(catalogue::Tab::Games)));
        QVERIFY(shows(QStringLiteral("奖牌")));
    }

    void theIntroductionTellsWhatEachGameIs() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q6")));
        QVERIFY(shows(QStringLiteral("数学游戏乐园")));
    }

    void twentyFourMarksTheChildsExpressionsAndListsEverySolution() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q61")));
        QVERIFY(shows(QStringLiteral("种答案！")));
        const Form1& f = harness_.window().form();
        // List1 holds the solutions the form computed. The first one is typed below, so an empty
        // list would leave nothing to type.
        QVERIFY(!f.List1.isEmpty());
        // Waits until all four card images have loaded with a real width, so the screenshot shows
        // them.
        QVERIFY(harness_.waitFor(QStringLiteral("document.images.length == 4 && "
                                                "Array.prototype.every.call(document.images, function (i) {"
                                                "  return i.complete && i.naturalWidth > 0; })"),
                                 10000));
        // The first solution as a child writes it: times and division signs, blanks.
        QString mine = f.List1.first();
        // For example, a solution written 6*4 is typed as 6 × 4.
        mine.replace(u'*', QStringLiteral(" × ")).replace(u'/', QStringLiteral(" ÷ "));
        QVERIFY(harness_.typeInto(QStringLiteral("answer1"), mine));
        // A second box is filled only when there is more than one solution. It gets 1+2 so that a
        // cross is expected as well as a tick.
        const bool twoBoxes = f.List1.size() > 1;
        if (twoBoxes) QVERIFY(harness_.typeInto(QStringLiteral("answer2"), QStringLiteral("1+2")));
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        QVERIFY(shows(QStringLiteral("正确答案:"), 10000));
        QVERIFY(shows(QStringLiteral("(√)"), 5000));
        if (twoBoxes) QVERIFY(shows(QStringLiteral("(×)"), 5000));
        const QString text = harness_.js(QStringLiteral("document.body.innerText")).toString();
        // Every solution in List1 must appear in the marked page.
        for (const QString& s : f.List1) QVERIFY2(text.contains(s), qPrintable(s));
        harness_.saveScreenshot(QStringLiteral("games-24-points"));
    }

    void memoryCoversTheCardsAndMarksTheTypedValues() {
        QVERIFY(harness_.clickTreeNode(QStringLiteral("q62")));
        QVERIFY(shows(QStringLiteral("秒记忆下面的牌")));
        // Eight images, the last of them loaded, means every card is drawn.
        QVERIFY(harness_.waitFor(QStringLiteral("document.images.length == 8 && document.images[7].naturalWidth > 0"),
                                 10000));
        harness_.saveScreenshot(QStringLiteral("games-memory-cards"));
        // The countdown is over once the miao field reads 0 and img8 shows the covering image.
        // Only then is the answer typed.
        QVERIFY(harness_.waitFor(
            QStringLiteral("document.getElementsByName('miao')[0].value == '0' && "
                           "document.getElementsByName('img8')[0].innerHTML.indexOf('pp.gif') >= 0"),
            15000));
        // The expected card values come from the model, because the view now shows covered cards.
        const QString cards = harness_.window().form().page.tag(QStringLiteral("answer"));
        // On a busy machine the last tick of the countdown may redraw the cards just after the
        // typing began: type again until the box holds the whole answer.
        const QString holds =
            QStringLiteral("document.getElementsByName('answer')[0].value == '%1'").arg(cards);
        // At most three retries. Each one empties the box first, so a redrawn page cannot leave
        // half an answer.
        for (int attempt = 0; attempt < 3 && !harness_.js(holds).toBool(); ++attempt) {
            harness_.js(QStringLiteral("document.getElementsByName('answer')[0].value = ''"));
            QVERIFY(harness_.typeInto(QStringLiteral("answer"), cards));
        }
        QVERIFY2(harness_.js(holds).toBool(), qPrintable(cards));
        QVERIFY(harness_.clickElement(QStringLiteral("finish")));
        QVERIFY(shows(QStringLiteral("(√)"), 10000));
        QVERIFY(shows(QStringLiteral("正确答案:")));
        harness_.saveScreenshot(QStringLiteral("games-memory-marked"));
    }

    // Each small game: loaded without a script error, started with a click, played a moment
    // with the keyboard, still without an error.
    void everySmallGameLoadsAndPlaysWithoutAScriptError() {
        int opened = 0;
        // The games are the children of the first top-level tree item, and each one's key is
        // stored under Qt::UserRole.
        for (int i = 0; i < harness_.window().tree()->topLevelItem(0)->childCount(); ++i) {
            QTreeWidgetItem* item = harness_.window().tree()->topLevelItem(0)->child(i);
            const QString key = item->data(0, Qt::UserRole).toString();
            // The 24-point and memory pages are tested in their own slots and are not small games.
            if (key == QStringLiteral("q61") || key == QStringLiteral("q62")) continue;
            const QString caption = item->text(0);
            QVERIFY2(openGame(key, caption), qPrintable(caption));
            QVERIFY2(errors() == QStringLiteral("[]"), qPrintable(caption + u' ' + errors()));
            // querySelector takes the first element in document order matching any of these
            // selectors, whichever kind of control the game uses.
            QVERIFY(clickIn2(QStringLiteral("canvas, #pad, #panel, button, td")));
            for (Qt::Key k : {Qt::Key_Space, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_1})
                key2(k, 3);
            // Lets the game run for a while after the keys so that errors from its timers show up
            // too.
            QTest::qWait(1200);
            QVERIFY2(errors() == QStringLiteral("[]"), qPrintable(caption + u' ' + errors()));
            if (key == QStringLiteral("q606")) harness_.saveScreenshot(QStringLiteral("games-hockey"));
            if (key == QStringLiteral("q607")) harness_.saveScreenshot(QStringLiteral("games-cave"));
            ++opened;
        }
        // Counts the games opened besides the two skipped; it must be exactly 18.
        QCOMPARE(opened, 18);
    }

    // Ten questions answered with the keyboard: every answer typed right makes 100.
    void mentalArithmeticPlayedToItsEndWithTheKeyboard() {
        QVERIFY(openGame(QStringLiteral("q65"), QStringLiteral("测试心算能力")));
        QVERIFY(clickIn2(QStringLiteral("button[data-level='0']")));
        // Typing goes to the focused element, so the answer box must have focus first.
        QVERIFY(waitFor2(QStringLiteral("document.activeElement && document.activeElement.id == 'answer'"), 5000));
        // The minus sign is U+2212, not the ASCII hyphen, as the page writes it. static compiles
        // the pattern once.
        static const QRegularExpression question(QStringLiteral("^(\\d+) ([+−×÷]) (\\d+) =$"));
        for (int n = 0; n < 10; ++n) {
            const auto m = question.match(js2(QStringLiteral("document.getElementById('question').textContent")).toString());
            QVERIFY(m.hasMatch());
            const int a = m.captured(1).toInt(), b = m.captured(3).toInt();
            const QString op = m.captured(2);
            // ÷ uses integer division. For example, "7 − 2 =" gives 5 and "12 ÷ 3 =" gives 4.
            const int answer = op == u"+" ? a + b : op == u"−" ? a - b : op == u"×" ? a * b : a / b;
            type2(QString::number(answer));
            // Return submits the answer. The next question is read right after, once key2's short
            // wait has passed.
            key2(Qt::Key_Return);
        }
        QVERIFY(waitFor2(QStringLiteral("document.getElementById('result').innerText.indexOf('得分：100') >= 0"), 5000));
        QCOMPARE(errors(), QStringLiteral("[]"));
    }

    // Halving the range finds the number from 1 to 100 in at most seven guesses.
    void guessTheNumberPlayedToItsEndWithTheKeyboard() {
        QVERIFY(openGame(QStringLiteral("q69"), QStringLiteral("猜数的大小")));
        QVERIFY(clickIn2(QStringLiteral("#guess")));
        // Eight guesses are allowed, one more than halving needs. For a target of 100 the guesses
        // are 50, 75, 88, 94, 97, 99 and 100: seven in all.
        int low = 1, high = 100, guesses = 0;
        bool found = false;
        while (!found && guesses < 8) {
            const int mid = (low + high) / 2;
            type2(QString::number(mid));
            key2(Qt::Key_Return);
            ++guesses;
            // The hint names which way the guess was off. Any other text fails the test at once.
            const QString hint = js2(QStringLiteral("document.getElementById('hint').textContent")).toString();
            if (hint.contains(QStringLiteral("猜对了")))
                found = true;
            else if (hint.contains(QStringLiteral("大了")))
                high = mid - 1;
            else if (hint.contains(QStringLiteral("小了")))
                low = mid + 1;
            else
                QFAIL(qPrintable(hint));
            // #guess is clicked again before the next guess so that the typed digits go to it.
            if (!found) QVERIFY(clickIn2(QStringLiteral("#guess")));
        }
        QVERIFY(found);
        QVERIFY(js2(QStringLiteral("document.getElementById('result').innerText")).toString().contains(
            QStringLiteral("你一共猜了")));
        QCOMPARE(errors(), QStringLiteral("[]"));
    }

    // Peg solitaire clicked move by move until no peg can jump: the game says how many are left.
    void pegSolitairePlayedToItsEndWithTheMouse() {
        QVERIFY(openGame(QStringLiteral("q64"), QStringLiteral("智力跳棋")));
        // For up to 40 moves, each cell is clicked in turn. If any cell gets the class can, the
        // first such cell is clicked to jump; otherwise the cell is clicked again to deselect it.
        // The script returns the left count, or an empty string if the result never shows.
        const QString left = js2(QStringLiteral(
                                     "(function () { var tds = document.querySelectorAll('#board td');"
                                     "  var result = document.getElementById('result');"
                                     "  for (var k = 0; k < 40 && result.classList.contains('hidden'); k++) {"
                                     "    var moved = false;"
                                     "    for (var i = 0; i < tds.length && !moved; i++) {"
                                     "      tds[i].click(); var can = document.querySelectorAll('#board td.can');"
                                     "      if (can.length) { can[0].click(); moved = true; } else tds[i].click(); }"
                                     "    if (!moved) break; }"
                                     "  return result.classList.contains('hidden') ? '' : document.getElementById('left').textContent; })()"))
                                 .toString();
        // An empty string converts to 0 and fails the range check.
        QVERIFY2(left.toInt() >= 1 && left.toInt() <= 31, qPrintable(left));
        harness_.saveScreenshot(QStringLiteral("games-peg-solitaire"));
        QCOMPARE(errors(), QStringLiteral("[]"));
    }

private:
    Harness harness_;
};

}  // namespace tf::e2e

QTEST_MAIN(tf::e2e::MathGames)
#include "math_games_e2e.moc"
