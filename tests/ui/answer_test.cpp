// Answers typed with real keys, the verdict boxes as the player sees them,
// the end of a set, and Enter held through a verdict.
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include <memory>
#include <stdexcept>

#include "tests/ui/harness.h"

using namespace ossiby;
using namespace ossiby::uitest;

namespace {

// The timer's next tick throws a runtime error with this message inside the
// game's guard, in place of its handler, as a fault in the handler would; the
// ticks after it reach the game as before.
void PlantTickFault(TGameForm& form, TimerId t, const std::string& message) {
    QTimer* timer = form.Timer(t);
    QObject::disconnect(timer, &QTimer::timeout, &form, nullptr);
    auto planted = std::make_shared<bool>(true);
    QObject::connect(timer, &QTimer::timeout, &form, [&form, t, message, planted] {
        if (!*planted) return form.Game().Tick(t);
        *planted = false;
        form.Game().Guarded([&] { throw std::runtime_error(message); });
    });
}

}  // namespace

class AnswerTest : public QObject {
    Q_OBJECT
private slots:
    void rightAnswerShowsItsVerdictBesideTheWindowAndStartsTheNext();
    void wrongAnswerShowsTheProblemAndRefocusesTheBox();
    void verdictIsCentredAlongANegativeAxis();
    void endOfSet();
    void enterHeldThroughARightVerdictOpensNothing();
    void escapeAndTheCloseBoxCloseAVerdict();
    void aTickThatThrowsShowsItsErrorAndTheGameGoesOn();
};

void AnswerTest::rightAnswerShowsItsVerdictBesideTheWindowAndStartsTheNext() {
    BoxCloser boxes;
    auto form = AtTheQuestion();
    QVERIFY(form);
    boxes.answerBox = AnswerBox(*form);
    form->Timer(TimerId::tTimeTaken)->stop();  // the offer holds still while the test reads it
    const int offer = form->Game().State().pointsAvailable;
    QString besidePoints;
    boxes.whileOpen = [&](QMessageBox*) { besidePoints = Label(*form, Control::lCaPts4Prev)->text(); };
    Type(*form, Sum(*form));
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    const SeenBox& box = boxes.seen[0];
    QVERIFY(box.text.startsWith(QStringLiteral("Right ! ")));
    QCOMPARE(box.title, QStringLiteral("Ossiby"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(box.defaultButton, QStringLiteral("OK"));
    QCOMPARE(box.escapeButton, QStringLiteral("OK"));
    QCOMPARE(box.frame.topLeft(), form->frameGeometry().topLeft() + QPoint(155, 60));
    QCOMPARE(besidePoints, QStringLiteral("Pts For That"));
    QCOMPARE(Label(*form, Control::lProbsDone)->text(), QStringLiteral("1"));
    // The next problem's caption says what the value is now.
    QCOMPARE(Label(*form, Control::lCaPts4Prev)->text(), QStringLiteral("Pts For Previous"));
    QCOMPARE(Label(*form, Control::lPts4Prev)->text(), QString::number(offer));
    // The next problem began as the box closed.
    QVERIFY(form->Widget(Control::lWhatDoes)->isVisible());
    QCOMPARE(VisibleTerms(*form), QList<int>{1});
    QVERIFY(!form->Widget(Control::eAns)->isVisible());
    QCOMPARE(form->Game().State().phase, 1);
}

void AnswerTest::wrongAnswerShowsTheProblemAndRefocusesTheBox() {
    BoxCloser boxes;
    auto form = AtTheQuestion();
    QVERIFY(form);
    boxes.answerBox = AnswerBox(*form);
    form->Timer(TimerId::tTimeTaken)->stop();  // the offer holds still while the test reads it
    // Digits of another script are no whole number; the game reads them as typed.
    const QString typed = QString::fromUtf8("\u0663\u0664");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);  // as a keyboard of that script types it
    QApplication::sendEvent(AnswerBox(*form), &press);
    QCOMPARE(form->Caption(Control::eAns), typed.toStdString());
    QTest::keyClick(AnswerBox(*form), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QCOMPARE(boxes.seen[0].text, QStringLiteral("    Wrong"));
    QCOMPARE(boxes.seen[0].answerText, QStringLiteral("0"));  // shown as 0 while the verdict is open
    QCOMPARE(VisibleTerms(*form), (QList<int>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(AnswerBox(*form)->text(), QString());
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
    QCOMPARE(form->Game().State().pointsAvailable, 12);
    QCOMPARE(Label(*form, Control::lPerSoFar)->text(), QStringLiteral("- - -"));
    QCOMPARE(Label(*form, Control::lPts4Prev)->text(), QStringLiteral("0"));
    // The second attempt: right, with no praise.
    Type(*form, Sum(*form));
    QCOMPARE(boxes.seen.size(), std::size_t{2});
    QCOMPARE(boxes.seen[1].text, QStringLiteral("Right ! "));
}

void AnswerTest::verdictIsCentredAlongANegativeAxis() {
    BoxCloser boxes;
    auto form = AtTheQuestion();
    QVERIFY(form);
    form->move(-300, 98);
    QTRY_COMPARE(form->frameGeometry().x(), -300);
    Type(*form, QStringLiteral("99"));
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = boxes.seen[0].frame;
    QCOMPARE(frame.x(), screen.x() + (screen.width() - frame.width()) / 2);
    QCOMPARE(frame.y(), 98 + 60);
}

void AnswerTest::endOfSet() {
    BoxCloser boxes;
    auto form = AtTheQuestion();
    QVERIFY(form);
    auto& state = form->Game().State();
    state.problemsDone = 19;
    state.totalPoints = 19 * 25;
    Type(*form, Sum(*form));
    QCOMPARE(boxes.seen.size(), std::size_t{2});
    QCOMPARE(boxes.seen[1].text, QString::fromUtf8(kSetComplete));
    QCOMPARE(boxes.seen[1].title, QStringLiteral("Ossiby"));
    QCOMPARE(boxes.seen[1].frame.topLeft(), form->frameGeometry().topLeft() + QPoint(20, 30));
    // Idle, with the final statistics kept.
    QVERIFY(Button(*form, Control::bStart)->isEnabled());
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::bStart));
    QVERIFY(!form->Widget(Control::eAns)->isVisible());
    QVERIFY(!form->Widget(Control::lEqual)->isVisible());
    QVERIFY(!form->Timer(TimerId::tOneTerm)->isActive());
    QCOMPARE(Label(*form, Control::lProbsDone)->text(), QStringLiteral("20"));
    QCOMPARE(state.problemsDone, 0);
    // The next Start Round begins a new set with blank statistics.
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    QCOMPARE(Label(*form, Control::lProbsDone)->text(), QStringLiteral("0"));
    QCOMPARE(Label(*form, Control::lPerSoFar)->text(), QStringLiteral("- - -"));
}

void AnswerTest::enterHeldThroughARightVerdictOpensNothing() {
    BoxCloser boxes;
    auto form = AtTheQuestion();
    QVERIFY(form);
    TGameForm* f = form.get();
    form->Game().State().paceMs = 600000;  // the next problem holds its first term while Enter repeats
    // Enter closes the verdict and goes on arriving, as a held key repeats:
    // each repeat goes to whatever has the focus when it is delivered.
    int repeats = 0;
    const std::function<void()> repeat = [&] {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : f;
        QTest::keyClick(target, Qt::Key_Return);
        if (++repeats < 4) QTimer::singleShot(0, f, repeat);
    };
    boxes.close = [&](QMessageBox* box) {
        QTest::keyClick(box, Qt::Key_Return);
        QTimer::singleShot(0, f, repeat);
    };
    Type(*form, Sum(*form));
    QTRY_COMPARE(repeats, 4);
    QCoreApplication::processEvents();
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QCOMPARE(form->Game().State().phase, 1);
    QVERIFY(QApplication::focusWidget() == nullptr || QApplication::focusWidget() == f);
}

void AnswerTest::escapeAndTheCloseBoxCloseAVerdict() {
    for (int how = 0; how < 2; ++how) {
        BoxCloser boxes;
        boxes.close = [how](QMessageBox* box) {
            if (how == 0) QTest::keyClick(box, Qt::Key_Escape);
            else box->close();
        };
        auto form = AtTheQuestion();
        QVERIFY(form);
        Type(*form, QStringLiteral("99"));
        QCOMPARE(boxes.seen.size(), std::size_t{1});
        QCOMPARE(AnswerBox(*form)->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
    }
}

// A fault in a tick handler, first during the reveal, then while a verdict
// is open: its error box opens above whatever is open, the key that closes
// it goes to it, and the box beneath and the game carry on.
void AnswerTest::aTickThatThrowsShowsItsErrorAndTheGameGoesOn() {
    BoxCloser boxes;
    QStringList unfocused;  // boxes a player's Enter would have missed
    // Enter as the player presses it: to the focus, once the box has it.
    const auto pressEnter = [&](QMessageBox* box) {
        if (!QTest::qWaitFor([&] { return box->isAncestorOf(QApplication::focusWidget()); }, 5000)) {
            unfocused << box->text();
            return box->done(0);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    // The verdict stays open until its error has been shown and closed; it is
    // closed from a timer of its own, so the box closer's timer stays free to
    // find the error box. The verdict is pressed only once it is the box on
    // top again: waiting for its focus while the error box's own wait is
    // still on the stack would hold that wait open, and with it the window's
    // handing the activation back, which comes when the error box's wait ends.
    QPointer<QMessageBox> verdict;
    QTimer verdictCloser;
    verdictCloser.setInterval(1);
    connect(&verdictCloser, &QTimer::timeout, this, [&] {
        if (!verdict) return verdictCloser.stop();
        if (boxes.seen.size() < 3 || QApplication::activeModalWidget() != verdict) return;
        verdictCloser.stop();
        pressEnter(verdict);
    });
    boxes.close = [&](QMessageBox* box) {
        if (box->text() != QLatin1String("    Wrong")) return pressEnter(box);
        verdict = box;
        verdictCloser.start();
    };
    auto form = ShowFormWithPace(20);
    TGame& game = form->Game();
    PlantTickFault(*form, TimerId::tOneTerm, "The term tick failed");
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QCOMPARE(boxes.seen[0].text, QStringLiteral("The term tick failed."));
    QCOMPARE(boxes.seen[0].title, QStringLiteral("Ossiby"));
    QCOMPARE(boxes.seen[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes.seen[0].buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(game.State().phase, 7);  // the reveal went on to the question

    PlantTickFault(*form, TimerId::tTimeTaken, "The point tick failed");
    Type(*form, QStringLiteral("99"));
    QCOMPARE(boxes.seen.size(), std::size_t{3});
    QCOMPARE(boxes.seen[1].text, QStringLiteral("    Wrong"));
    QCOMPARE(boxes.seen[2].text, QStringLiteral("The point tick failed."));
    QCOMPARE(boxes.seen[2].icon, QMessageBox::Critical);
    QTRY_VERIFY(verdict.isNull());
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
    // The point tick goes on: the second try's offer falls from 12.
    QTRY_VERIFY(game.State().pointsAvailable < 12);
    Type(*form, Sum(*form));
    QCOMPARE(boxes.seen.size(), std::size_t{4});
    QVERIFY(boxes.seen[3].text.startsWith(QStringLiteral("Right ! ")));
    QCOMPARE(game.State().problemsDone, 1);
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));  // the next problem reached its question
    QVERIFY2(unfocused.isEmpty(), qPrintable(QStringLiteral("never had the focus: ") + unfocused.join(QStringLiteral(" | "))));
}

QTEST_MAIN(AnswerTest)
#include "answer_test.moc"
