// The window as built: every control's place, text and font, the tab order,
// the stacking, the first focus, and start-up from a settings file.
#include <QFontInfo>
#include <QPlainTextEdit>

#include "core/help_about_quit.h"
#include "tests/ui/harness.h"
#include "ui/platform.h"

using namespace ossiby;
using namespace ossiby::uitest;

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

void WindowTest::controlsHaveTheirPlacesTextsAndFonts() {
    auto form = ShowForm();
    QCOMPARE(form->windowTitle(), QStringLiteral("Arithmetic Game Nubra, version 26 Jul 09"));
    QCOMPARE(form->frameGeometry().topLeft(), QPoint(67, 98));
    QCOMPARE(form->frameGeometry().size(), QSize(473, 306));
    QCOMPARE(form->ApplicationTitle(), QStringLiteral("Ossiby"));

    const struct {
        Control c;
        QRect geometry;  // for auto-sized labels only the corner counts
        const char* text;
        bool visible;
        bool autoSize;
    } table[] = {
        {Control::lWelcome, {40, 8, 369, 25}, "Welcome to Vantrel Software's 'Ossiby' Game", true, false},
        {Control::bStart, {16, 40, 100, 25}, "Start Round", true, false},
        {Control::bHow, {136, 40, 100, 25}, "How To Play", true, false},
        {Control::bAbout, {248, 40, 81, 25}, "About", true, false},
        {Control::bQuit, {336, 40, 84, 25}, "Quit", true, false},
        {Control::lWhatDoes, {24, 88, 0, 0}, "What does....", false, true},
        {Control::lEqual, {168, 88, 0, 0}, "...equal?", false, true},
        {Control::eAns, {296, 80, 89, 27}, "eAns", false, false},
        {Control::lTerm1, {19, 128, 45, 22}, "         ", true, false},
        {Control::lTerm2, {91, 128, 45, 22}, "         ", true, false},
        {Control::lTerm3, {163, 128, 45, 22}, "         ", true, false},
        {Control::lTerm4, {235, 128, 45, 22}, "         ", true, false},
        {Control::lTerm5, {307, 128, 45, 22}, "         ", true, false},
        {Control::lTerm6, {379, 128, 45, 22}, "         ", true, false},
        {Control::buAboutQuit, {344, 16, 89, 33}, "Okay", false, false},
        {Control::pScores, {32, 168, 393, 57}, "", true, false},
        {Control::lPtsSoFar, {8, 8, 41, 18}, "0", true, false},
        {Control::lCaPtsSoFar, {56, 8, 0, 0}, "Points So Far", true, true},
        {Control::lProbsDone, {208, 8, 30, 18}, "0", true, false},
        {Control::lCaProbsDone, {248, 8, 0, 0}, "Problems Done", true, true},
        {Control::lPerSoFar, {16, 32, 30, 18}, "- - -", true, false},
        {Control::lCaPerSoFar, {56, 32, 0, 0}, "Percent So Far", true, true},
        {Control::lPts4Prev, {208, 32, 30, 18}, "- -", true, false},
        {Control::lCaPts4Prev, {248, 32, 0, 0}, "Points For Previous", true, true},
    };
    for (const auto& row : table) {
        QWidget* w = form->Widget(row.c);
        const QString name = QString::fromUtf8(row.text);
        QVERIFY2(w, qPrintable(name));
        if (row.autoSize) {
            QCOMPARE(w->pos(), row.geometry.topLeft());
            QCOMPARE(w->size(), w->sizeHint());  // fits its text
        } else {
            QCOMPARE(w->geometry(), row.geometry);
        }
        QCOMPARE(QString::fromStdString(form->Caption(row.c)), name);
        QCOMPARE(w->isVisibleTo(form.get()), row.visible);
    }
    QVERIFY(!form->Widget(Control::meAbout)->isVisibleTo(form.get()));
    QCOMPARE(form->Widget(Control::meAbout)->geometry(), form->rect());  // fills the client area when shown
    QCOMPARE(AnswerBox(*form)->maxLength(), 5);

    for (Control c : {Control::lTerm1, Control::lTerm6, Control::lPtsSoFar, Control::lPts4Prev})
        QVERIFY(Label(*form, c)->alignment() & Qt::AlignRight);
    QVERIFY(Label(*form, Control::lWelcome)->alignment() & Qt::AlignHCenter);

    // "Arial" is Liberation Sans through fontconfig; the window font is DejaVu Sans at 13 px.
    const QFontInfo term(form->Widget(Control::lTerm1)->font());
    QCOMPARE(term.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(term.pixelSize(), 19);
    // Hidden until the question, the answer box takes its font once the window has painted.
    QTRY_VERIFY(QFontInfo(AnswerBox(*form)->font()).bold());
    const QFontInfo answer(form->Widget(Control::eAns)->font());
    QCOMPARE(answer.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(answer.pixelSize(), 16);
    const QFontInfo window(form->Widget(Control::bStart)->font());
    QCOMPARE(window.family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(window.pixelSize(), 13);
    QVERIFY(!window.bold());
}

void WindowTest::windowShowsTheGameIcon() {
    auto form = ShowForm();
    // Run from the build tree, no icon theme has the game's icon: the built-in
    // SVG draws it, once the first frame is on screen.
    QTRY_VERIFY(!form->windowIcon().isNull());
    const QIcon icon = form->windowIcon();
    for (int size : {16, 32, 64}) {
        const QImage image = icon.pixmap(size).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        int drawn = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) drawn += qAlpha(image.pixel(x, y)) > 0;
        QVERIFY2(drawn > size * size / 4, qPrintable(QStringLiteral("%1 of %2 pixels drawn").arg(drawn).arg(size * size)));
    }
    QCOMPARE(form->windowHandle()->icon().cacheKey(), icon.cacheKey());
}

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
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::bStart));
    // Forward through the visible, enabled controls: Start, How, About, Quit and back.
    const Control order[] = {Control::bHow, Control::bAbout, Control::bQuit, Control::bStart};
    for (Control c : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Widget(c));
    }
    // The whole chain, hidden controls included, in the designed order.
    const Control chain[] = {Control::bStart, Control::bHow, Control::bAbout, Control::bQuit,
                             Control::eAns, Control::meAbout, Control::buAboutQuit};
    QList<QWidget*> expected, walked;
    for (Control c : chain) expected << form->Widget(c);
    QWidget* w = form->Widget(Control::bStart);
    for (int step = 0; step < 100 && walked.size() < expected.size(); ++step, w = w->nextInFocusChain())
        if (expected.contains(w)) walked << w;
    QCOMPARE(walked, expected);
}

void WindowTest::stacking() {
    auto form = ShowForm();
    const QObjectList& kids = form->children();
    const auto index = [&](Control c) { return kids.indexOf(form->Widget(c)); };
    // Later siblings lie on top: labels beneath everything, the memo above the
    // buttons and the answer box, "Okay" and the panel above the memo.
    for (Control label : {Control::lWelcome, Control::lWhatDoes, Control::lEqual, Control::lTerm1, Control::lTerm6})
        for (Control c : {Control::bAbout, Control::bStart, Control::eAns, Control::meAbout, Control::pScores})
            QVERIFY(index(label) < index(c));
    for (Control c : {Control::bAbout, Control::bStart, Control::bHow, Control::bQuit, Control::eAns})
        QVERIFY(index(c) < index(Control::meAbout));
    QVERIFY(index(Control::meAbout) < index(Control::buAboutQuit));
    QVERIFY(index(Control::buAboutQuit) < index(Control::pScores));
    QVERIFY(index(Control::bAbout) < index(Control::bStart));  // created first
    // The widget really painted at a point covered by the memo is the memo.
    form->Game().bAboutClick();
    QWidget* memo = form->Widget(Control::meAbout);
    for (Control c : {Control::bStart, Control::bQuit, Control::lTerm3, Control::lWelcome})
        QVERIFY(memo->isAncestorOf(form->childAt(form->Widget(c)->geometry().center())));
    QCOMPARE(form->childAt(QPoint(400, 20)), form->Widget(Control::buAboutQuit));
}

// The window's two QTimers carry out what the game's timers say, at start-up
// and after every term's tick of a round, up to the question.
void WindowTest::timersFollowTheGame() {
    auto form = ShowFormWithPace(40);
    QStringList differences;
    const auto compare = [&](const char* when) {
        for (TimerId t : {TimerId::tOneTerm, TimerId::tTimeTaken}) {
            const QTimer* q = form->Timer(t);
            const TTimer& g = form->Game().Timer(t);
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
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    compare("Start Round");
    QCOMPARE(form->Timer(TimerId::tOneTerm)->interval(), 40);
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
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
    const QString notNumber = QString::fromUtf8(kPaceNotNumber);
    const QString notPositive = QString::fromUtf8(kPaceNotPositive);
    QTest::newRow("absent file") << QByteArray() << false << 3000 << "1" << QString();
    QTest::newRow("pace 1000") << QByteArray("pace=1000\n") << true << 1000 << "1" << QString();
    QTest::newRow("pace abc") << QByteArray("pace=abc\n") << true << 3000 << "1" << notNumber;
    QTest::newRow("pace empty") << QByteArray("pace=\n") << true << 3000 << "1" << notNumber;
    QTest::newRow("pace 0") << QByteArray("pace=0\n") << true << 3000 << "1" << notPositive;
    QTest::newRow("pace -5") << QByteArray("pace=-5\n") << true << 3000 << "1" << notPositive;
    QTest::newRow("kind 1 x") << QByteArray("problemKind=1 x\n") << true << 3000 << "1" << QString();
    QTest::newRow("kind quoted blank 1") << QByteArray("problemKind=\" 1\"\n") << true << 3000 << "" << QString();
    QTest::newRow("kind with a comma") << QByteArray("problemKind=1,2\n") << true << 3000 << "1,2" << QString();
    QTest::newRow("kind in UTF-8") << QByteArray("problemKind=\xc3\xa9\n") << true << 3000 << QString::fromUtf8("\u00e9") << QString();
    QTest::newRow("in a General section") << QByteArray("[General]\npace=2000\n") << true << 2000 << "1" << QString();
}

void WindowTest::settingsFromTheFile() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, present);
    QFETCH(int, paceMs);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ossiby.ini"));
    if (present) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    const QDateTime before = QFileInfo(path).lastModified();

    BoxCloser boxes;
    auto form = ShowForm(LoadSettings(path));
    QCOMPARE(form->Game().State().paceMs, paceMs);
    QCOMPARE(QString::fromStdString(form->Game().State().problemKind), kind);
    if (message.isEmpty()) {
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
    auto form = ShowForm(TSettings{std::string("abc"), std::nullopt});
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    const SeenBox& box = boxes.seen[0];
    QCOMPARE(box.title, QStringLiteral("ossiby"));  // from the program file's name
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(box.defaultButton, QStringLiteral("OK"));
    QCOMPARE(box.escapeButton, QStringLiteral("OK"));
    QCOMPARE(form->ApplicationTitle(), QStringLiteral("Ossiby"));
    QVERIFY(Button(*form, Control::bStart)->isEnabled());
}

// A window that has not painted yet (here: never shown) still shows the
// answer box in its font and the memo with the About text; building it
// leaves the application's font as it was.
void WindowTest::hiddenControlsAreCompleteWhenTheGameShowsThem() {
    const QFont desktopFont = QApplication::font();
    TGameForm form({}, QStringLiteral("ossiby"), [] { return 1u; });
    QCOMPARE(QApplication::font(), desktopFont);  // what the boxes are written in
    QCOMPARE(form.Caption(Control::meAbout), std::string(kAboutText));
    form.SetVisible(Control::eAns, true);
    const QFontInfo answer(AnswerBox(form)->font());
    QCOMPARE(answer.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(answer.pixelSize(), 16);
    QVERIFY(answer.bold());
    form.SetVisible(Control::meAbout, true);
    auto* memo = static_cast<QPlainTextEdit*>(form.Widget(Control::meAbout));
    QCOMPARE(memo->toPlainText(), QString::fromUtf8(kAboutText));
    QCOMPARE(form.Caption(Control::meAbout), std::string(kAboutText));
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
