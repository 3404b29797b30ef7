// A real round on real timers: the keyboard starts it, the terms run, the
// question takes the focus, and nothing else takes it on the way.
#include <functional>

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
    void aChainOfTwelveRunsThroughTheSixLabelsTwice();
    void atTheChildsOwnPaceAKeyOrAClickBringsTheNextTerm();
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

// The pace is the quickest there is, yet only Space, Enter, the keypad's
// Enter or a click on the term moves the terms on.
void RoundTest::atTheChildsOwnPaceAKeyOrAClickBringsTheNextTerm() {
    TSettings settings{std::string("1"), std::nullopt};
    settings.ownPace = "1";
    auto form = ShowForm(settings);
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::bStart));
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    QVERIFY(!form->Timer(TimerId::tOneTerm)->isActive());
    QTRY_COMPARE(KeyTarget(*form), static_cast<QWidget*>(form.get()));
    const std::function<void()> asks[] = {
        [&] { QTest::keyClick(KeyTarget(*form), Qt::Key_Space); },
        [&] { QTest::keyClick(KeyTarget(*form), Qt::Key_Return); },
        [&] { QTest::keyClick(KeyTarget(*form), Qt::Key_Enter, Qt::KeypadModifier); },
        [&] { QTest::mouseClick(form->Widget(TermLabel(4)), Qt::LeftButton); },
        [&] { QTest::keyClick(KeyTarget(*form), Qt::Key_Space); },
        [&] { QTest::mouseClick(form->Widget(TermLabel(6)), Qt::LeftButton); },
    };
    for (int k = 1; k <= 6; ++k) {
        QCoreApplication::processEvents();
        QCOMPARE(VisibleTerms(*form), QList<int>{k});
        QVERIFY(!form->Widget(Control::eAns)->isVisible());
        asks[k - 1]();
    }
    QVERIFY(VisibleTerms(*form).isEmpty());
    QVERIFY(form->Widget(Control::lEqual)->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
    QCOMPARE(form->Game().State().pointsAvailable, 25);
}

QTEST_MAIN(RoundTest)
#include "round_test.moc"

// Twelve terms on real timers: each in turn, one label at a time, the six
// labels twice over, each label showing its own term; then the question, a
// wrong answer that shows the whole problem in pairs, and the right one scored.
void RoundTest::aChainOfTwelveRunsThroughTheSixLabelsTwice() {
    TSettings settings{std::string("40"), std::string("4")};
    settings.terms = "12";
    auto form = ShowForm(settings);
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::bStart));
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    const TChain terms = form->Game().State().terms;
    QCOMPARE(terms.size(), std::size_t{12});
    QList<int> order = VisibleTerms(*form);
    QStringList texts{Label(*form, TermLabel(order.value(0, 1)))->text()};
    QObject::connect(form->Timer(TimerId::tOneTerm), &QTimer::timeout, form.get(), [&] {
        const QList<int> now = VisibleTerms(*form);
        QVERIFY(now.size() <= 1);
        if (now.isEmpty()) return;
        order << now.first();
        texts << Label(*form, TermLabel(now.first()))->text();
    });
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
    QCOMPARE(order, (QList<int>{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6}));
    QStringList expected, pairs;
    for (std::size_t i = 0; i < terms.size(); ++i) expected << QString::fromStdString(TermText(terms[i]));
    QCOMPARE(texts, expected);

    BoxCloser boxes;
    Type(*form, Sum(*form) + QLatin1Char('1'));
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QCOMPARE(VisibleTerms(*form), (QList<int>{1, 2, 3, 4, 5, 6}));
    for (int i = 0; i < 6; ++i) pairs << expected[2 * i] + QLatin1Char(' ') + expected[2 * i + 1];
    QStringList shown;
    for (int i = 1; i <= 6; ++i) shown << Label(*form, TermLabel(i))->text();
    QCOMPARE(shown, pairs);
    Type(*form, Sum(*form));
    QCOMPARE(boxes.seen.size(), std::size_t{2});
    QCOMPARE(form->Game().State().problemsDone, 1);
    QCOMPARE(form->Game().State().totalPoints, 12);
}
