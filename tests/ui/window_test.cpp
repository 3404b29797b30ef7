// The window as built: every control's place, text and font, the tab order,
// the stacking, the first focus, and start-up from a settings file.
#include <QFontInfo>
#include <QPlainTextEdit>

#include "core/design.h"
#include "core/help_about_quit.h"
#include "tests/core/game_peer.h"
#include "tests/ui/game_form_peer.h"
#include "tests/ui/harness.h"
#include "ui/platform.h"

using namespace ossiby;
using namespace ossiby::uitest;

// QtTest runs each private slot below as a test function, and a slot ending in _data supplies the
// named rows that its same-named test fetches with QFETCH, one run per row.
class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void controlsHaveTheirPlacesTextsAndFonts();
    void windowShowsTheGameIcon();
    void platformAskedFor_data();
    void platformAskedFor();
    void tabOrderAndFirstFocus();
    void stacking();
    void timersFollowTheGame();
    void hiddenControlsAreCompleteWhenTheGameShowsThem();
    void settingsFromTheFile_data();
    void settingsFromTheFile();
    void badPaceShowsItsMessageBeforeTheTitleIsSet();
};

// fontconfig answers "Arial" with Liberation Sans (fonts-liberation).
QString InstalledFamily(const FontDesign& f) {
    // The design holds the family as UTF-8 bytes; any family other than Arial is expected back
    // under its own name.
    const QString family = QString::fromUtf8(f.family);
    return family == QStringLiteral("Arial") ? QStringLiteral("Liberation Sans") : family;
}

void WindowTest::controlsHaveTheirPlacesTextsAndFonts() {
    auto form = ShowForm();
    const ControlDesign& window = Design(Control::Form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Arithmetic Game Nubra, version 26 Jul 09"));
    // frameGeometry includes the window manager's frame, so the design's left, top, width and
    // height are checked against the outer window, not the client area.
    QCOMPARE(form->frameGeometry(), QRect(window.left, window.top, window.width, window.height));
    QCOMPARE(TGameFormPeer::ApplicationTitle(*form), QStringLiteral("Ossiby"));

    // Every control where the design puts it, in its parent, in its font.
    for (const ControlDesign& d : TheDesign()) {
        // The Form row describes the window itself, already checked above, and has no parent to
        // compare.
        if (d.kind == ControlKind::Form) continue;
        QWidget* w = form->Widget(d.control);
        QVERIFY2(w, d.name);
        QCOMPARE(w->parentWidget(), form->Widget(d.parent));
        // The About memo ignores the design's numbers: its geometry must equal the form's whole
        // client rectangle.
        if (d.control == Control::meAbout) {
            QCOMPARE(w->geometry(), form->rect());  // fills the client area from start-up on
        } else if (d.autoSize) {
            // An auto-sized control takes only its position from the design; its width and height
            // come from its text.
            QCOMPARE(w->pos(), QPoint(d.left, d.top));
            QCOMPARE(w->size(), w->sizeHint());  // fits its text
        } else {
            QCOMPARE(w->geometry(), QRect(d.left, d.top, d.width, d.height));
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Maps the design's alignment to a Qt flag; any value other than Right or Centre
            // counts as Left.
            const Qt::Alignment across = d.align == TextAlign::Right    ? Qt::AlignRight
                                         : d.align == TextAlign::Centre ? Qt::AlignHCenter
                                                                        : Qt::AlignLeft;
            // Masking drops the vertical bits, so a label aligned, say, AlignLeft | AlignVCenter
            // still matches AlignLeft.
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, across);
        }
        // The answer box takes its font once the window has painted.
        QTRY_COMPARE(QFontInfo(w->font()).family(), InstalledFamily(d.font));
        QCOMPARE(QFontInfo(w->font()).pixelSize(), d.font.pixelSize);
        QCOMPARE(QFontInfo(w->font()).bold(), d.font.bold);
        // Text colour is checked only for fonts the design marks black; others may keep the
        // palette's colour.
        if (d.font.black) QCOMPARE(w->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    QCOMPARE(AnswerBox(*form)->maxLength(), Design(Control::eAns).maxLength);

    // What start-up leaves in each control and whether it is shown.
    const struct {
        Control c;
        const char* text;
        bool visible;
    } table[] = {
        {Control::lWelcome, "Welcome to Vantrel Software's 'Ossiby' Game", true},
        {Control::bStart, "Start Round", true},
        {Control::bHow, "How To Play", true},
        {Control::bAbout, "About", true},
        {Control::bQuit, "Quit", true},
        {Control::lWhatDoes, "What does....", false},
        {Control::lEqual, "...equal?", false},
        {Control::eAns, "eAns", false},
        {Control::lTerm1, "         ", true},
        {Control::lTerm6, "         ", true},
        {Control::meAbout, kAboutText, false},
        {Control::buAboutQuit, "Okay", false},
        {Control::pScores, "", true},
        {Control::lPtsSoFar, "0", true},
        {Control::lCaPtsSoFar, "Points So Far", true},
        {Control::lProbsDone, "0", true},
        {Control::lCaProbsDone, "Problems Done", true},
        {Control::lPerSoFar, "- - -", true},
        {Control::lCaPerSoFar, "Percent So Far", true},
        {Control::lPts4Prev, "- -", true},
        {Control::lCaPts4Prev, "Points For Previous", true},
    };
    for (const auto& row : table) {
        QCOMPARE(QString::fromStdString(form->Caption(row.c)), QString::fromUtf8(row.text));
        // isVisibleTo asks whether the widget would show whenever the form shows, so it does not
        // depend on the form's own state.
        QCOMPARE(form->Widget(row.c)->isVisibleTo(form.get()), row.visible);
    }
}

void WindowTest::windowShowsTheGameIcon() {
    auto form = ShowForm();
    // Run from the build tree, no icon theme has the game's icon: the built-in
    // SVG draws it, once the first frame is on screen.
    QTRY_VERIFY(!form->windowIcon().isNull());
    const QIcon icon = form->windowIcon();
    // The icon is rendered at three sizes, and each must be mostly drawn: at 16 pixels, more than
    // 64 of the 256 pixels must have nonzero alpha.
    for (int size : {16, 32, 64}) {
        const QImage image = icon.pixmap(size).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        int drawn = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) drawn += qAlpha(image.pixel(x, y)) > 0;
        QVERIFY2(drawn > size * size / 4, qPrintable(QStringLiteral("%1 of %2 pixels drawn").arg(drawn).arg(size * size)));
    }
    // Matching cache keys show that the native window received the same icon as the widget, not
    // merely a non-null one.
    QCOMPARE(form->windowHandle()->icon().cacheKey(), icon.cacheKey());
}

// Each row gives the platform the player chose and the display value, and the platform list
// PlatformToAsk must return; an empty result means no platform is asked for.
void WindowTest::platformAskedFor_data() {
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("asked");
    QTest::newRow("an X display, nothing chosen: X11, then Wayland") << QByteArray() << QByteArray(":0") << QByteArray("xcb;wayland");
    QTest::newRow("the player chose Wayland") << QByteArray("wayland") << QByteArray(":0") << QByteArray();
    QTest::newRow("the player chose offscreen") << QByteArray("offscreen") << QByteArray() << QByteArray();
    QTest::newRow("no X display: Qt's own choice") << QByteArray() << QByteArray() << QByteArray();
}

void WindowTest::platformAskedFor() {
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, asked);
    QCOMPARE(PlatformToAsk(chosen, display), asked);
}

void WindowTest::tabOrderAndFirstFocus() {
    auto form = ShowForm();
    // QTRY because focus arrives only after the window is activated; Start must hold it first.
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::bStart));
    // Forward through the visible, enabled controls: Start, How, About, Quit and back.
    const Control order[] = {Control::bHow, Control::bAbout, Control::bQuit, Control::bStart};
    for (Control c : order) {
        // Each Tab goes to whichever widget has focus now, so the walk follows the real chain,
        // skipping hidden controls.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Widget(c));
    }
    // The whole chain, hidden controls included, in the design's Tab order.
    std::vector<const ControlDesign*> tab;
    for (const ControlDesign& d : TheDesign())
        if (d.tab >= 0 && form->Widget(d.control)->focusPolicy() != Qt::NoFocus) tab.push_back(&d);
    std::sort(tab.begin(), tab.end(), [](auto* a, auto* b) { return a->tab < b->tab; });
    QList<QWidget*> expected, walked;
    for (const ControlDesign* d : tab) expected << form->Widget(d->control);
    QCOMPARE(expected.size(), 7);  // the four buttons, the answer box, the memo and "Okay"
    QWidget* w = expected.front();
    // Walks the focus chain from the first expected widget, keeping only expected ones in the
    // order met; the 100-step cap ends the loop if some widget never appears in a circular chain.
    for (int step = 0; step < 100 && walked.size() < expected.size(); ++step, w = w->nextInFocusChain())
        if (expected.contains(w)) walked << w;
    QCOMPARE(walked, expected);
}

void WindowTest::stacking() {
    auto form = ShowForm();
    // Siblings lie in the design's stacking order, a later one on top.
    for (QWidget* parent : {static_cast<QWidget*>(form.get()), form->Widget(Control::pScores)}) {
        std::vector<std::pair<int, QObject*>> byRank;
        for (const ControlDesign& d : TheDesign())
            if (d.kind != ControlKind::Form && form->Widget(d.parent) == parent) byRank.emplace_back(d.stack, form->Widget(d.control));
        std::sort(byRank.begin(), byRank.end());
        QList<QObject*> expected, actual;
        for (const auto& [rank, w] : byRank) expected << w;
        // Qt keeps a widget's children in stacking order, bottom first, so filtering children() to
        // the designed controls gives the real order.
        for (QObject* o : parent->children())
            if (expected.contains(o)) actual << o;
        QCOMPARE(actual, expected);
    }
    // The widget really painted at a point covered by the memo is the memo,
    // while "Okay" lies above it.
    form->Game().bAboutClick();
    QWidget* memo = form->Widget(Control::meAbout);
    for (Control c : {Control::bStart, Control::bQuit, Control::lTerm3, Control::lWelcome})
        QVERIFY(memo->isAncestorOf(form->childAt(form->Widget(c)->geometry().center())));
    QCOMPARE(form->childAt(form->Widget(Control::buAboutQuit)->geometry().center()), form->Widget(Control::buAboutQuit));
}

// The window's two QTimers carry out what the game's timers say, at start-up
// and after every term's tick of a round, up to the question.
void WindowTest::timersFollowTheGame() {
    auto form = ShowFormWithPace(40);
    QStringList differences;
    // Mismatches are collected, not asserted, because a failed QCOMPARE inside a lambda or slot
    // only returns from that lambda and cannot stop the test.
    const auto compare = [&](const char* when) {
        for (TimerId t : {TimerId::tOneTerm, TimerId::tTimeTaken}) {
            const QTimer* q = form->Timer(t);
            const TTimer& g = TGamePeer::Timer(form->Game(), t);
            // A timer differs if its running state differs, if it runs at another interval, or if
            // it is not precise; a stopped timer's interval is ignored.
            if (q->isActive() != g.Running() || (g.Running() && q->interval() != static_cast<int>(g.Interval())) ||
                q->timerType() != Qt::PreciseTimer)
                differences << QStringLiteral("%1, timer %2: %3 every %4 ms, the game's %5 every %6 ms")
                                   .arg(when).arg(static_cast<int>(t)).arg(q->isActive()).arg(q->interval())
                                   .arg(g.Running()).arg(g.Interval());
        }
    };
    compare("start-up");
    QVERIFY(form->Timer(TimerId::tTimeTaken)->isActive());
    QVERIFY(!form->Timer(TimerId::tOneTerm)->isActive());
    int ticks = 0;
    // Connected after the window's own handler, so it sees each tick's outcome.
    connect(form->Timer(TimerId::tOneTerm), &QTimer::timeout, form.get(), [&] {
        ++ticks;
        compare("after a term tick");
    });
    // Space on the focused Start button clicks it, starting the round through the keyboard path.
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    compare("Start Round");
    QCOMPARE(form->Timer(TimerId::tOneTerm)->interval(), 40);
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
    // Exactly six term ticks must have fired before the answer box took focus, and the term timer
    // must then be stopped.
    QCOMPARE(ticks, 6);
    QVERIFY(!form->Timer(TimerId::tOneTerm)->isActive());
    QCOMPARE(differences, QStringList());
}

void WindowTest::settingsFromTheFile_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("paceMs");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    // Expected messages come from the settings table itself, so the rows follow its wording.
    const QString notNumber = QString::fromUtf8(Setting("pace").notValid.inFile);
    const QString notPositive = QString::fromUtf8(Setting("pace").outOfRange.inFile);
    // Without a file the defaults hold: a pace of 3000 ms, kind "1", and no message box.
    QTest::newRow("absent file") << QByteArray() << false << 3000 << "1" << QString();
    QTest::newRow("pace 1000") << QByteArray("pace=1000\n") << true << 1000 << "1" << QString();
    QTest::newRow("pace abc") << QByteArray("pace=abc\n") << true << 3000 << "1" << notNumber;
    QTest::newRow("pace empty") << QByteArray("pace=\n") << true << 3000 << "1" << notNumber;
    QTest::newRow("pace 0") << QByteArray("pace=0\n") << true << 3000 << "1" << notPositive;
    QTest::newRow("pace -5") << QByteArray("pace=-5\n") << true << 3000 << "1" << notPositive;
    // Worked cases: "1 x" yields kind "1", a quoted " 1" yields an empty kind, and "1 , easy"
    // yields "1,easy".
    QTest::newRow("kind 1 x") << QByteArray("problemKind=1 x\n") << true << 3000 << "1" << QString();
    QTest::newRow("kind quoted blank 1") << QByteArray("problemKind=\" 1\"\n") << true << 3000 << "" << QString();
    QTest::newRow("kind with a comma") << QByteArray("problemKind=1,2\n") << true << 3000 << "1,2" << QString();
    QTest::newRow("kind with a comma, blanks around its parts dropped")
        << QByteArray("problemKind=1 , easy\n") << true << 3000 << "1,easy" << QString();
    QTest::newRow("kind in UTF-8") << QByteArray("problemKind=\xc3\xa9\n") << true << 3000 << QString::fromUtf8("\u00e9") << QString();
    // Keys under a [General] section are read like keys with no section.
    QTest::newRow("in a General section") << QByteArray("[General]\npace=2000\n") << true << 2000 << "1" << QString();
}

void WindowTest::settingsFromTheFile() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, present);
    QFETCH(int, paceMs);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    // Each row gets a fresh directory, deleted when the QTemporaryDir goes out of scope, so no row
    // sees another's file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ossiby.ini"));
    if (present) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    // Taken before loading, so any write during start-up would change it; for an absent file it is
    // an invalid QDateTime.
    const QDateTime before = QFileInfo(path).lastModified();

    BoxCloser boxes;
    // Settings are loaded from the path and handed to the window, which applies them while it is
    // built.
    auto form = ShowForm(LoadSettings(path));
    QCOMPARE(form->Game().State().paceMs, paceMs);
    QCOMPARE(QString::fromStdString(form->Game().State().problemKind), kind);
    if (message.isEmpty()) {
        // An empty expected message means the row must produce no box at all; otherwise exactly
        // one box with that text.
        QCOMPARE(boxes.seen.size(), std::size_t{0});
    } else {
        QCOMPARE(boxes.seen.size(), std::size_t{1});
        QCOMPARE(boxes.seen[0].text, message);
    }
    // Read, never written.
    QCOMPARE(QFileInfo::exists(path), present);
    if (present) QCOMPARE(QFileInfo(path).lastModified(), before);
}

void WindowTest::badPaceShowsItsMessageBeforeTheTitleIsSet() {
    BoxCloser boxes;
    // Builds the settings in code with a pace that is not a number, bypassing the file.
    auto form = ShowForm(TSettings{std::string("abc"), std::nullopt});
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    const SeenBox& box = boxes.seen[0];
    // The box still carries the lowercase program name, while the application title checked below
    // is "Ossiby", so the box appeared before the title was set.
    QCOMPARE(box.title, QStringLiteral("ossiby"));  // from the program file's name
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(box.defaultButton, QStringLiteral("OK"));
    QCOMPARE(box.escapeButton, QStringLiteral("OK"));
    QCOMPARE(TGameFormPeer::ApplicationTitle(*form), QStringLiteral("Ossiby"));
    // After the pace message the window still lets a round start.
    QVERIFY(Button(*form, Control::bStart)->isEnabled());
}

// A window that has not painted yet (here: never shown) still shows the
// answer box in its font and the memo with the About text; building it
// leaves the application's font as it was.
void WindowTest::hiddenControlsAreCompleteWhenTheGameShowsThem() {
    const QFont desktopFont = QApplication::font();
    // Built directly and never shown, so nothing has painted when the hidden controls are shown
    // below.
    TGameForm form({}, QStringLiteral("ossiby"), [] { return 1u; });
    QCOMPARE(QApplication::font(), desktopFont);  // what the boxes are written in
    QCOMPARE(form.Caption(Control::meAbout), std::string(kAboutText));
    // Showing the answer box on a window that never painted must already give it the design's bold
    // 16-pixel font.
    form.SetVisible(Control::eAns, true);
    const QFontInfo answer(AnswerBox(form)->font());
    QCOMPARE(answer.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(answer.pixelSize(), 16);
    QVERIFY(answer.bold());
    form.SetVisible(Control::meAbout, true);
    // The cast relies on the memo being a QPlainTextEdit, as the design's kind for it implies.
    auto* memo = static_cast<QPlainTextEdit*>(form.Widget(Control::meAbout));
    QCOMPARE(memo->toPlainText(), QString::fromUtf8(kAboutText));
    QCOMPARE(form.Caption(Control::meAbout), std::string(kAboutText));
}

// QTEST_MAIN creates the QApplication and runs every slot; the moc include is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
