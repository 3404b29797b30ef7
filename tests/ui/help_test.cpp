// How To Play, About and Quit on the real window: the boxes as shown, the
// About memo over the window, and Quit's answers.
#include <QPlainTextEdit>
#include <QScreen>

#include "core/help_about_quit.h"
#include "tests/ui/game_form_peer.h"
#include "tests/ui/harness.h"

using namespace ossiby;
using namespace ossiby::uitest;

// Each slot builds its own window and, where boxes can open, its own BoxCloser, so neither a
// window nor a watched box carries over into the next slot.
class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void fourPagesCentredOnTheScreen();
    void theRevealGoesOnWhileAPageIsOpen();
    void aboutCoversTheWindowAndOkayRestoresIt();
    void tabFromTheMemoReachesStartRoundBeneathIt();
    void quitAnswers_data();
    void quitAnswers();
    void closingTheWindowEndsTheProgramWithoutAQuestion();
};

// Integer halves of the space left around the frame. For example, on a 1920x1080 screen at 0,0 a
// 400x150 frame gives (760, 465); an odd leftover rounds down, so a 401-wide frame gives x 759.
static QPoint CentredCorner(const QRect& frame) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {screen.x() + (screen.width() - frame.width()) / 2, screen.y() + (screen.height() - frame.height()) / 2};
}

void HelpTest::fourPagesCentredOnTheScreen() {
    BoxCloser boxes;
    int closedWay = 0;
    // The counter cycles through the three ways. With four pages, page one closes by Enter, page
    // two by Escape, page three by the close box, and page four by Enter again.
    boxes.close = [&](QMessageBox* box) {
        // Enter, Escape and the close box all close a page.
        switch (closedWay++ % 3) {
            case 0: QTest::keyClick(box, Qt::Key_Return); break;
            case 1: QTest::keyClick(box, Qt::Key_Escape); break;
            default: box->close();
        }
    };
    auto form = ShowForm();
    // Moved near the screen's corner, so a box centred on the window would not also pass the check
    // for centring on the screen.
    form->move(10, 20);
    QTest::mouseClick(form->Widget(Control::bHow), Qt::LeftButton);
    // The one click returns only after every page has been shown and closed in turn, each inside
    // the nested loop of the one before it.
    QCOMPARE(boxes.seen.size(), std::size_t{4});
    const char* pages[] = {kHowToPlayPage1, kHowToPlayPage2, kHowToPlayPage3};
    for (int i = 0; i < 3; ++i) QCOMPARE(boxes.seen[i].text, QString::fromUtf8(pages[i]));
    // The last page's three lines stand on lines of their own.
    const QStringList lines = boxes.seen[3].text.split(QLatin1Char('\n'));
    QCOMPARE(lines, (QStringList{QStringLiteral("Game by Tam Orrelwick."), QStringLiteral("For email address, visit:"),
                                 QString::fromUtf8(kMakerWebAddress)}));
    for (const SeenBox& box : boxes.seen) {
        QCOMPARE(box.title, QStringLiteral("Ossiby"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(box.defaultButton, QStringLiteral("OK"));
        QCOMPARE(box.escapeButton, QStringLiteral("OK"));
        QCOMPARE(box.frame.topLeft(), CentredCorner(box.frame));  // on the screen, not on the window
    }
}

void HelpTest::theRevealGoesOnWhileAPageIsOpen() {
    BoxCloser boxes;
    auto form = ShowFormWithPace(30);
    QTest::mouseClick(form->Widget(Control::bStart), Qt::LeftButton);
    // Each page stays open until the reveal has moved on by a term.
    int phaseAtOpen = 0;
    boxes.whileOpen = [&](QMessageBox*) { phaseAtOpen = form->Game().State().phase; };
    // A 1 ms timer owned by the box polls the phase and presses Enter once it has passed its value
    // at opening. The timer dies with the box, and the references it captures stay valid because
    // the click blocks until all four boxes have closed.
    boxes.close = [&](QMessageBox* box) {
        QTimer* waiter = new QTimer(box);
        QObject::connect(waiter, &QTimer::timeout, box, [&, box] {
            if (form->Game().State().phase > phaseAtOpen) QTest::keyClick(box, Qt::Key_Return);
        });
        waiter->start(1);
    };
    QTest::mouseClick(form->Widget(Control::bHow), Qt::LeftButton);
    QCOMPARE(boxes.seen.size(), std::size_t{4});
    // Four pages, each held until the phase moved on, leave the phase at least four past the 1 it
    // has just after Start.
    QVERIFY(form->Game().State().phase >= 5);
    QTRY_VERIFY(form->Widget(Control::eAns)->isVisible());
}

void HelpTest::aboutCoversTheWindowAndOkayRestoresIt() {
    auto form = ShowFormWithPace(5000);
    QTest::mouseClick(form->Widget(Control::bStart), Qt::LeftButton);
    // Records visibility relative to the form, through isVisibleTo, and the enabled state of each
    // control from index 1 up, so two snapshots compare control by control.
    const auto snapshot = [&] {
        QList<QPair<bool, bool>> s;
        for (int i = 1; i < kControlCount; ++i) {
            QWidget* w = form->Widget(static_cast<Control>(i));
            s << qMakePair(w->isVisibleTo(form.get()), w->isEnabled());
        }
        return s;
    };
    const auto before = snapshot();
    auto* memo = static_cast<QPlainTextEdit*>(form->Widget(Control::meAbout));
    QTest::mouseClick(form->Widget(Control::bAbout), Qt::LeftButton);
    QVERIFY(memo->isVisible());
    QCOMPARE(memo->geometry(), form->rect());
    QVERIFY(!form->Widget(Control::pScores)->isVisible());
    QVERIFY(form->Widget(Control::buAboutQuit)->isVisible());
    QVERIFY(memo->toPlainText().startsWith(QStringLiteral("Ossiby's Arithmetic Game.\n\n")));
    // The memo must be editable for the typing below to land in it.
    QVERIFY(!memo->isReadOnly());

    // The memo follows the window's size while shown.
    form->resize(600, 400);
    QTRY_COMPARE(memo->geometry(), form->rect());

    // What the player types stays.
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("hello"));
    const QString typed = memo->toPlainText();
    QVERIFY(typed.contains(QStringLiteral("hello")));

    // "Okay" hides itself with the focus on it: the focus stays on the window.
    form->Widget(Control::buAboutQuit)->setFocus();
    QTest::keyClick(form->Widget(Control::buAboutQuit), Qt::Key_Space);
    QVERIFY(!memo->isVisible());
    // Hiding the memo brings back exactly what was shown and enabled before, including the scores
    // panel that was hidden while the memo was open.
    QCOMPARE(snapshot(), before);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus == nullptr || focus == form.get());

    QTest::mouseClick(form->Widget(Control::bAbout), Qt::LeftButton);
    // Reopening About keeps the typed text, so the memo is not refilled each time it is shown.
    QCOMPARE(memo->toPlainText(), typed);
}

void HelpTest::tabFromTheMemoReachesStartRoundBeneathIt() {
    auto form = ShowFormWithPace(5000);
    QTest::mouseClick(form->Widget(Control::bAbout), Qt::LeftButton);
    auto* memo = form->Widget(Control::meAbout);
    memo->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), memo);
    // Tab leaves the memo ("Okay", then round to the buttons beneath the memo).
    QTest::keyClick(memo, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Widget(Control::buAboutQuit));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Widget(Control::bStart));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Space on Start, which lies beneath the still-visible memo, starts a round; that is phase 1.
    QCOMPARE(form->Game().State().phase, 1);
    QVERIFY(memo->isVisible());
}

void HelpTest::quitAnswers_data() {
    QTest::addColumn<int>("how");
    QTest::addColumn<bool>("quits");
    QTest::newRow("Yes by Enter") << 0 << true;
    QTest::newRow("No by click") << 1 << false;
    QTest::newRow("Escape") << 2 << false;
    QTest::newRow("close box") << 3 << false;
    QTest::newRow("Yes by click") << 4 << true;
}

void HelpTest::quitAnswers() {
    QFETCH(int, how);
    QFETCH(bool, quits);
    BoxCloser boxes;
    // The value of how follows the data rows: 0 Enter on the default Yes, 1 a click on No, 2
    // Escape, 3 the close box, anything else a click on Yes.
    boxes.close = [how](QMessageBox* box) {
        switch (how) {
            case 0: QTest::keyClick(box, Qt::Key_Return); break;
            case 1: box->button(QMessageBox::No)->click(); break;
            case 2: QTest::keyClick(box, Qt::Key_Escape); break;
            case 3: box->close(); break;
            default: box->button(QMessageBox::Yes)->click();
        }
    };
    auto form = ShowFormWithPace(5000);
    QTest::mouseClick(form->Widget(Control::bStart), Qt::LeftButton);  // in the middle of a round
    // Quit is clicked from inside the application's own message loop, as in
    // the program: Yes ends that loop once the handler has returned; after No
    // the test ends it itself with another code.
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        QTest::mouseClick(form->Widget(Control::bQuit), Qt::LeftButton);
        QTimer::singleShot(0, &context, [] { QCoreApplication::exit(7); });
    });
    // Returns 0 only when the game itself ends the loop after Yes; otherwise the queued exit(7)
    // ends it.
    const int code = QCoreApplication::exec();
    QCOMPARE(code, quits ? 0 : 7);
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    const SeenBox& box = boxes.seen[0];
    QCOMPARE(box.text, QString::fromUtf8(kQuitQuestion));
    QCOMPARE(box.title, QStringLiteral("Information"));
    QCOMPARE(box.icon, QMessageBox::Information);
    // The ampersands mark each button's keyboard accelerator, so button texts are compared with
    // them included.
    QCOMPARE(box.buttons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
    QCOMPARE(box.defaultButton, QStringLiteral("&Yes"));
    QCOMPARE(box.escapeButton, QStringLiteral("&No"));
    QCOMPARE(box.frame.topLeft(), CentredCorner(box.frame));
    QCOMPARE(TGameFormPeer::TerminateRequested(*form), quits);
    // Whatever the answer, the round is untouched: it stays at phase 1 with the one-term timer
    // still running.
    QCOMPARE(form->Game().State().phase, 1);
    QVERIFY(form->Timer(TimerId::tOneTerm)->isActive());
}

void HelpTest::closingTheWindowEndsTheProgramWithoutAQuestion() {
    BoxCloser boxes;
    auto form = ShowFormWithPace(5000);
    QTest::mouseClick(form->Widget(Control::bStart), Qt::LeftButton);
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        form->close();
        QTimer::singleShot(100, &context, [] { QCoreApplication::exit(7); });  // only if closing did not end it
    });
    // Closing the window ends the loop with 0 before the 100 ms fallback fires, and it opens no
    // box on the way.
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(boxes.seen.size(), std::size_t{0});
}

QTEST_MAIN(HelpTest)
#include "help_test.moc"
