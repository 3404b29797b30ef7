// A real round on real timers: the keyboard starts it, the terms run, the
// question takes the focus, and nothing else takes it on the way.
#include "tests/core/game_peer.h"
#include "tests/ui/harness.h"

using namespace ossiby;
using namespace ossiby::uitest;

class RoundTest : public QObject {
    Q_OBJECT
private slots:
    void spaceStartsARoundThatReachesTheQuestion();
    void enterOnAFocusedButtonClicks();
    void repeatedKeysAfterTheStartDoNothing();
};

// The widget a key press goes to now.
static QWidget* KeyTarget(TGameForm& form) {
    QWidget* w = QApplication::focusWidget();
    return w ? w : &form;
}

void RoundTest::spaceStartsARoundThatReachesTheQuestion() {
    auto form = ShowFormWithPace(40);
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::bStart));
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    QVERIFY(!Button(*form, Control::bStart)->isEnabled());
    QVERIFY(form->Widget(Control::lWhatDoes)->isVisible());
    QCOMPARE(VisibleTerms(*form), QList<int>{1});
    QCOMPARE(form->Game().State().phase, 1);

    // Each term in turn, one at a time, never two.
    // This runs after the game's own handler of the same tick.
    QList<int> order{1};
    int offerAsAsked = -1;
    QObject::connect(form->Timer(TimerId::tOneTerm), &QTimer::timeout, form.get(), [&] {
        const QList<int> now = VisibleTerms(*form);
        QVERIFY(now.size() <= 1);
        if (!now.isEmpty()) order << now.first();
        if (form->Widget(Control::eAns)->isVisible()) offerAsAsked = form->Game().State().pointsAvailable;
    });
    QTRY_VERIFY(form->Widget(Control::eAns)->isVisible());
    QCOMPARE(order, (QList<int>{1, 2, 3, 4, 5, 6}));
    QVERIFY(VisibleTerms(*form).isEmpty());
    QVERIFY(!form->Widget(Control::lWhatDoes)->isVisible());
    QVERIFY(form->Widget(Control::lEqual)->isVisible());
    QCOMPARE(AnswerBox(*form)->text(), QString());
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
    QVERIFY(!form->Timer(TimerId::tOneTerm)->isActive());
    QVERIFY(form->Timer(TimerId::tTimeTaken)->isActive());
    QVERIFY(!Button(*form, Control::bStart)->isEnabled());
    QCOMPARE(offerAsAsked, 25);
}

void RoundTest::enterOnAFocusedButtonClicks() {
    auto form = ShowFormWithPace(1000);
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::bStart));
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Return);
    QVERIFY(!Button(*form, Control::bStart)->isEnabled());
    QCOMPARE(form->Game().State().phase, 1);

    auto other = ShowFormWithPace(1000);
    QTRY_COMPARE(QApplication::focusWidget(), other->Widget(Control::bStart));
    QTest::keyClick(other->Widget(Control::bStart), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!Button(*other, Control::bStart)->isEnabled());
}

void RoundTest::repeatedKeysAfterTheStartDoNothing() {
    BoxCloser boxes;
    auto form = ShowFormWithPace(5000);
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::bStart));
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    QCOMPARE(form->Game().State().phase, 1);
    // "Start Round" was disabled with the focus on it: the window keeps the focus.
    QTRY_COMPARE(KeyTarget(*form), static_cast<QWidget*>(form.get()));
    const auto seed = TGamePeer::Random(form->Game()).Seed();
    QTest::keyClick(KeyTarget(*form), Qt::Key_Space);
    QTest::keyClick(KeyTarget(*form), Qt::Key_Return);
    QTest::keyClick(KeyTarget(*form), Qt::Key_Enter, Qt::KeypadModifier);
    QCoreApplication::processEvents();
    QCOMPARE(boxes.seen.size(), std::size_t{0});
    QCOMPARE(TGamePeer::Random(form->Game()).Seed(), seed);  // no second problem was drawn
    QCOMPARE(form->Game().State().phase, 1);
    QCOMPARE(KeyTarget(*form), static_cast<QWidget*>(form.get()));
}

QTEST_MAIN(RoundTest)
#include "round_test.moc"
