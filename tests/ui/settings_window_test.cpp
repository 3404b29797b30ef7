// The Settings window with real widgets: each control reads and writes its
// key, Save keeps the rest of the file, Cancel and Escape keep all of it, a
// file that cannot be written loses nothing, and the game window opens it
// with Ctrl+comma between rounds and plays with what was saved.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QTemporaryDir>

#include "core/progress_view.h"
#include "tests/core/game_peer.h"
#include "tests/ui/harness.h"
#include "tests/ui/settings_window_controls.h"
#include "ui/progress_window.h"
#include "ui/settings_file.h"
#include "ui/settings_window.h"

using namespace ossiby;
using namespace ossiby::uitest;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty one read
// the same here; tests that care about the file's existence check QFile::exists as well.
QByteArray FileText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders first, so a settings path under a fresh XDG folder can be written.
// Returns true only if the file opened and every byte was written; mkpath's own result is not
// checked.
bool Write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// Closes each Settings window that opens by Cancel, unless told otherwise.
struct SettingsWatcher : ModalWatcher<TSettingsWindow> {
    // The default action rejects each window as it opens; tests that need a Save replace act with
    // their own lambda before the window is opened.
    SettingsWatcher() { act = [](TSettingsWindow* w) { w->reject(); }; }
};

// Each of these casts takes the control found under the key to be of that widget type; ControlOf
// searches only the window's direct children by object name, and a key with no such child gives a
// null pointer.
QDoubleSpinBox* Seconds(TSettingsWindow& w) { return static_cast<QDoubleSpinBox*>(ControlOf(w, "pace")); }
QComboBox* List(TSettingsWindow& w, const char* key) { return static_cast<QComboBox*>(ControlOf(w, key)); }
QCheckBox* Check(TSettingsWindow& w, const char* key) { return static_cast<QCheckBox*>(ControlOf(w, key)); }
QLineEdit* ClassNumber(TSettingsWindow& w) { return static_cast<QLineEdit*>(ControlOf(w, "seed")); }

// Picks the item whose data equals the value, not its shown text. If no item carries that data,
// findData gives -1 and the list is left with no current item.
void Choose(QComboBox* list, const QString& value) { list->setCurrentIndex(list->findData(value)); }

}  // namespace

class SettingsWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before each test function. Both XDG homes point inside this test object's
    // temporary folder, and any settings file left by an earlier test is removed, so each test
    // starts with no settings file. Other files in the folder, such as blocker, stay until the
    // object is destroyed.
    void init() {
        QVERIFY(folder_.isValid());
        qputenv("XDG_CONFIG_HOME", (folder_.path() + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_DATA_HOME", (folder_.path() + QStringLiteral("/data")).toUtf8());
        QFile::remove(DefaultSettingsPath());
    }

    void eachControlReadsAndWritesItsKey();
    void theFileIsRewrittenOnlyWhereAKeyChanged_data();
    void theFileIsRewrittenOnlyWhereAKeyChanged();
    void saveKeepsWhatTheWindowDoesNotShow();
    void cancelAndEscapeChangeNothing();
    void aFileThatCannotBeWrittenLosesNothing();
    void backToTheDefaultsAsksFirst();
    void theClassNumberIsDrawnOrTyped();
    void theSpeechServiceMissingIsSaidBesideItsControl();
    void ctrlCommaIsIgnoredDuringARound();
    void savedFromTheGameTheyApplyAtOnce();
    void theProgressWindowOpensItToo();

private:
    // Created with the test object and shared by all its test functions.
    QTemporaryDir folder_;
};

// Each setting as the file gives it, what the control shows, a change in
// the control, and the file's line after Save (empty: the key taken out).
void SettingsWindowTest::eachControlReadsAndWritesItsKey() {
    // One row per control: the key's line as the file gives it (empty when the key is absent), a
    // reader of what the control shows, the change made through the control, and the line expected
    // after Save (empty when the key must leave the file).
    const struct {
        const char* name;
        QByteArray file;
        std::function<QString(TSettingsWindow&)> shown;
        QString expectShown;
        std::function<void(TSettingsWindow&)> change;
        QByteArray line;
    } cases[] = {
        {"pace in seconds", "pace=2000\n", [](auto& w) { return Seconds(w)->text(); }, "2.0",
         [](auto& w) { Seconds(w)->setValue(1.5); }, "pace=1500"},
        {"pace by its arrows", "", [](auto& w) { return Seconds(w)->text(); }, "3.0",
         [](auto& w) { Seconds(w)->stepDown(); }, "pace=2900"},
        {"a hand-made pace, shown as it is", "pace=12345\n", [](auto& w) { return Seconds(w)->text(); }, "12.345",
         [](auto& w) { Seconds(w)->setValue(10); }, "pace=10000"},
        {"a quick pace, shown as it is", "pace=50\n", [](auto& w) { return Seconds(w)->text(); }, "0.05",
         [](auto& w) { Seconds(w)->setValue(0.3); }, "pace=300"},
        {"language by its own name", "language=fr\n", [](auto& w) { return List(w, "language")->currentText(); },
         QString::fromUtf8("Fran\u00e7ais"), [](auto& w) { Choose(List(w, "language"), "de"); }, "language=de"},
        {"a locale name is its language", "language=es_MX\n",
         [](auto& w) { return List(w, "language")->currentText(); }, QString::fromUtf8("Espa\u00f1ol"),
         [](auto& w) { Choose(List(w, "language"), ""); }, ""},
        {"the computer's language", "", [](auto& w) { return List(w, "language")->currentText(); },
         "The computer's language", [](auto& w) { Choose(List(w, "language"), "en"); }, "language=en"},
        {"read aloud", "", [](auto& w) { return QString::number(Check(w, "readAloud")->isChecked()); }, "0",
         [](auto& w) { Check(w, "readAloud")->click(); }, "readAloud=1"},
        {"pace follows the child", "adaptivePace=1\n",
         [](auto& w) { return QString::number(Check(w, "adaptivePace")->isChecked()); }, "1",
         [](auto& w) { Check(w, "adaptivePace")->click(); }, "adaptivePace=0"},
        {"keep progress", "keepProgress=0\n",
         [](auto& w) { return QString::number(Check(w, "keepProgress")->isChecked()); }, "0",
         [](auto& w) { Check(w, "keepProgress")->click(); }, "keepProgress=1"},
        {"a kind by its description", "problemKind=1\n", [](auto& w) { return List(w, "problemKind")->currentText(); },
         "Small sums, as the game began", [](auto& w) { Choose(List(w, "problemKind"), "1"); }, "problemKind=1"},
        {"a kind the game lacks, shown as it is", "problemKind=9\n",
         [](auto& w) { return List(w, "problemKind")->currentText(); }, "9",
         [](auto& w) { Choose(List(w, "problemKind"), "1"); }, "problemKind=1"},
        {"six numbers in each problem", "", [](auto& w) { return List(w, "terms")->currentText(); }, "6",
         [](auto& w) { Choose(List(w, "terms"), "12"); }, "terms=12"},
        {"a count the game refuses shows the six it plays", "terms=20\n",
         [](auto& w) { return List(w, "terms")->currentText(); }, "6", [](auto& w) { Choose(List(w, "terms"), "2"); }, "terms=2"},
        {"the game's own size", "", [](auto& w) { return List(w, "zoom")->currentText(); }, "100 %",
         [](auto& w) { Choose(List(w, "zoom"), "200"); }, "zoom=200"},
        {"a larger size", "zoom=150\n", [](auto& w) { return List(w, "zoom")->currentText(); }, "150 %",
         [](auto& w) { Choose(List(w, "zoom"), "100"); }, "zoom=100"},
        {"class number", "seed=42\n", [](auto& w) { return ClassNumber(w)->text(); }, "42",
         [](auto& w) { ClassNumber(w)->setText("7"); }, "seed=7"},
        {"class number emptied", "seed=42\n", [](auto& w) { return ClassNumber(w)->text(); }, "42",
         [](auto& w) { ClassNumber(w)->clear(); }, ""},
    };
    const QString path = DefaultSettingsPath();
    // Worked examples: the pace arrows step from the 3.0 shown with no pace line down to 2.9,
    // saved as pace=2900, so one step is a tenth of a second; a pace of 12345 is shown as 12.345,
    // so the milliseconds are not rounded away.
    for (const auto& c : cases) {
        // Each case sits between a comment line and an unknown key, to show that Save rewrites
        // only the key's own line and keeps the lines around it.
        const QByteArray file = "; my settings\n" + c.file + "colour=blue\n";
        QVERIFY(Write(path, file));
        TSettingsWindow w(path, nullptr);
        w.show();
        QCOMPARE(c.shown(w), c.expectShown);
        c.change(w);
        ButtonOf(w, "save")->click();
        // Save must both accept and hide the window; the case's name is the failure message.
        QVERIFY2(w.result() == QDialog::Accepted && !w.isVisible(), c.name);
        // The key's line where the file had it, or added at the end.
        const QByteArray line = c.line.isEmpty() ? QByteArray() : c.line + "\n";
        // For "pace in seconds" the expected text is "; my settings\npace=1500\ncolour=blue\n";
        // for "read aloud", which had no line, it is "; my settings\ncolour=blue\nreadAloud=1\n";
        // for "class number emptied" it is "; my settings\ncolour=blue\n".
        const QByteArray expected = c.file.isEmpty() ? "; my settings\ncolour=blue\n" + line : "; my settings\n" + line + "colour=blue\n";
        // On failure the case's name and the file's actual text are printed.
        QVERIFY2(FileText(path) == expected, qPrintable(QStringLiteral("%1:\n%2").arg(c.name, FileText(path))));
    }
}

// Every row applies the same three changes, so only the file differs. The rows fix these rules:
// the first line of a repeated key takes the new value and the later repeat disappears; keys under
// another section are left alone; new keys go at the end of the top part, before the first section
// header; CRLF line ends are kept and used for the added lines; a missing final line end is
// supplied; a commented-out key is left as a comment.
void SettingsWindowTest::theFileIsRewrittenOnlyWhereAKeyChanged_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("expected");
    // pace=1000 set, seed taken out, language added.
    QTest::newRow("no file") << QByteArray() << QByteArray("pace=1000\nlanguage=de\n");
    QTest::newRow("blanks around the equals sign and a comment")
        << QByteArray("# kept\npace = 3000\nseed=5\n") << QByteArray("# kept\npace=1000\nlanguage=de\n");
    QTest::newRow("a key twice: the first line takes it")
        << QByteArray("pace=1\nx=2\npace=2\n") << QByteArray("pace=1000\nx=2\nlanguage=de\n");
    QTest::newRow("another section: new keys go before it, its own keys stay")
        << QByteArray("x=1\n[Other]\npace=5\nseed=3\n") << QByteArray("x=1\npace=1000\nlanguage=de\n[Other]\npace=5\nseed=3\n");
    // [General] is treated as the top part: its pace line is rewritten there, yet the new language
    // line still goes before the first header, which here is at the file's very start.
    QTest::newRow("[General] is the top part")
        << QByteArray("[Other]\na=1\n[General]\npace=5\n") << QByteArray("language=de\n[Other]\na=1\n[General]\npace=1000\n");
    QTest::newRow("windows line ends")
        << QByteArray("pace=5\r\nx=1\r\n") << QByteArray("pace=1000\r\nx=1\r\nlanguage=de\r\n");
    QTest::newRow("no end of line at the end") << QByteArray("x=1") << QByteArray("x=1\npace=1000\nlanguage=de\n");
    QTest::newRow("a commented key is a comment") << QByteArray(";pace=5\n") << QByteArray(";pace=5\npace=1000\nlanguage=de\n");
}

void SettingsWindowTest::theFileIsRewrittenOnlyWhereAKeyChanged() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, expected);
    // std::nullopt asks for the key to be taken out; a string sets it.
    QCOMPARE(WithChanges(file, {{"pace", "1000"}, {"seed", std::nullopt}, {"language", "de"}}), expected);
}

void SettingsWindowTest::saveKeepsWhatTheWindowDoesNotShow() {
    const QString path = DefaultSettingsPath();
    // The file holds a comment, an unknown key with a quoted comma, a blank line, a pace the game
    // refuses and another section: none of these is shown by the window, and all must survive
    // Save.
    const QByteArray file = "; the child's settings\ncolour=blue\nfuture=\"a, b\"\n\npace=abc\n[Elsewhere]\nkey=value\n";
    QVERIFY(Write(path, file));
    TSettingsWindow w(path, nullptr);
    w.show();
    // 3.0 seconds is the pace shown with no usable pace line, as in the "pace by its arrows" case.
    QCOMPARE(Seconds(w)->value(), 3.0);  // a refused pace shows the one the game plays at
    Check(w, "readAloud")->click();
    ButtonOf(w, "save")->click();
    QVERIFY(!w.isVisible());
    // The refused pace keeps its line and its message; readAloud goes to the top part's end.
    QCOMPARE(FileText(path), QByteArray("; the child's settings\ncolour=blue\nfuture=\"a, b\"\n\npace=abc\nreadAloud=1\n"
                                        "[Elsewhere]\nkey=value\n"));
    // LoadSettings gives readAloud back as the text "1", so the saved line reads back as it was
    // written.
    QCOMPARE(LoadSettings(path).readAloud, std::optional<std::string>("1"));
    // Saved with nothing changed, no file is made.
    QVERIFY(QFile::remove(path));
    // With no file and no change, Save still closes the window as accepted but must not create an
    // empty file.
    TSettingsWindow again(path, nullptr);
    again.show();
    ButtonOf(again, "save")->click();
    QVERIFY(!again.isVisible());
    QCOMPARE(again.result(), int(QDialog::Accepted));
    QVERIFY(!QFile::exists(path));
}

void SettingsWindowTest::cancelAndEscapeChangeNothing() {
    const QString path = DefaultSettingsPath();
    const QByteArray file = "pace=2000\nseed=42\n";
    QVERIFY(Write(path, file));
    // The same edits are thrown away once by the Cancel button and once by the Escape key; QDialog
    // treats Escape as reject.
    for (const bool escape : {false, true}) {
        TSettingsWindow w(path, nullptr);
        w.show();
        // The key event is sent only after the window is shown on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Seconds(w)->setValue(5);
        ClassNumber(w)->clear();
        if (escape) QTest::keyClick(&w, Qt::Key_Escape);
        else ButtonOf(w, "cancel")->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Rejected));
        // The file must be byte for byte what was written before the window opened.
        QCOMPARE(FileText(path), file);
    }
}

void SettingsWindowTest::aFileThatCannotBeWrittenLosesNothing() {
    // Its folder is a file: no one, root neither, can write there.
    const QString blocker = folder_.path() + QStringLiteral("/blocker");
    QVERIFY(Write(blocker, "not a folder"));
    // The parent of this path is a regular file, so the file cannot be created there and Save must
    // fail.
    const QString path = blocker + QStringLiteral("/ossiby.ini");
    BoxCloser closer;
    TSettingsWindow w(path, nullptr);
    w.show();
    Seconds(w)->setValue(1.2);
    ButtonOf(w, "save")->click();
    // The failure is reported in exactly one message box that names the path and carries the
    // Settings window's title.
    QCOMPARE(closer.seen.size(), std::size_t{1});
    QVERIFY2(closer.seen[0].text.contains(path), qPrintable(closer.seen[0].text));
    QCOMPARE(closer.seen[0].title, QStringLiteral("Ossiby Settings"));
    QVERIFY(w.isVisible());  // the choices are still there to save elsewhere or later
    QCOMPARE(Seconds(w)->value(), 1.2);
    // The failed save must not have touched the file standing where the folder should be.
    QCOMPARE(FileText(blocker), QByteArray("not a folder"));
    // The window is still open after the failure, so it is closed here.
    w.reject();
}

void SettingsWindowTest::backToTheDefaultsAsksFirst() {
    const QString path = DefaultSettingsPath();
    QVERIFY(Write(path, "pace=2000\nlanguage=de\nreadAloud=1\nseed=42\ncolour=blue\n"));
    BoxCloser closer;
    bool yes = false;
    // yes is captured by reference and read when each box opens, so the same closer answers No to
    // the first box and Yes to the second.
    closer.close = [&](QMessageBox* box) { (yes ? box->button(QMessageBox::Yes) : box->button(QMessageBox::No))->click(); };
    TSettingsWindow w(path, nullptr);
    w.show();
    ButtonOf(w, "defaults")->click();
    QCOMPARE(closer.seen.size(), std::size_t{1});
    // No is the box's default button, so pressing Enter would keep the current values.
    QCOMPARE(closer.seen[0].defaultButton, QStringLiteral("&No"));
    QCOMPARE(Seconds(w)->value(), 2.0);  // No: nothing changed
    yes = true;
    ButtonOf(w, "defaults")->click();
    QCOMPARE(Seconds(w)->value(), 3.0);
    QCOMPARE(List(w, "language")->currentData().toString(), QString());
    QVERIFY(!Check(w, "readAloud")->isChecked());
    QCOMPARE(ClassNumber(w)->text(), QString());
    QVERIFY(w.isVisible());
    // Going back to the defaults only changes the controls; the file is untouched until Save.
    QCOMPARE(FileText(path), QByteArray("pace=2000\nlanguage=de\nreadAloud=1\nseed=42\ncolour=blue\n"));  // until Save
    ButtonOf(w, "save")->click();
    // After Save only the unknown key remains: each value equal to the game's default is taken out
    // rather than written.
    QCOMPARE(FileText(path), QByteArray("colour=blue\n"));  // the game's own values need no line
}

void SettingsWindowTest::theClassNumberIsDrawnOrTyped() {
    BoxCloser closer;
    TSettingsWindow w(DefaultSettingsPath(), nullptr);
    w.show();
    QCOMPARE(ClassNumber(w)->text(), QString());
    QSet<QString> drawn;
    // Five draws must each parse as an unsigned number and at least two must differ, so the number
    // is not taken from a fixed seed.
    for (int i = 0; i < 5; ++i) {
        w.findChild<QPushButton*>(QStringLiteral("newNumber"))->click();
        bool ok = false;
        ClassNumber(w)->text().toUInt(&ok);
        QVERIFY2(ok, qPrintable(ClassNumber(w)->text()));
        drawn << ClassNumber(w)->text();
    }
    QVERIFY(drawn.size() > 1);  // drawn anew each time, not from a fixed seed
    // A number the game would refuse says why, and the window stays.
    ClassNumber(w)->setText(QStringLiteral("4294967296"));
    ButtonOf(w, "save")->click();
    QCOMPARE(closer.seen.size(), std::size_t{1});
    QVERIFY(closer.seen[0].text.contains(QStringLiteral("4294967295")));
    QVERIFY(w.isVisible());
    QVERIFY(!QFile::exists(DefaultSettingsPath()));
    // The spaces around the largest allowed value are trimmed before it is saved.
    ClassNumber(w)->setText(QStringLiteral(" 4294967295 "));
    ButtonOf(w, "save")->click();
    QVERIFY(!w.isVisible());
    QCOMPARE(FileText(DefaultSettingsPath()), QByteArray("seed=4294967295\n"));
    // The sentence a teacher reads, under it.
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("seedExplanation"))->text(),
             QStringLiteral("Children with the same number get the same sums; left empty, new sums each time."));
}

void SettingsWindowTest::theSpeechServiceMissingIsSaidBesideItsControl() {
    // PATH is saved here so it can be put back after each window is built.
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir bin;
    for (const bool installed : {false, true}) {
        // On the second pass an empty file named speech-dispatcher, readable and executable by its
        // owner, is placed in bin; its contents are never run by this test.
        if (installed) {
            QFile program(bin.filePath(QStringLiteral("speech-dispatcher")));
            QVERIFY(program.open(QIODevice::WriteOnly));
            program.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        // PATH names only bin while the window is built and is restored straight after, so what
        // the window finds on PATH is settled at construction.
        qputenv("PATH", bin.path().toUtf8());
        TSettingsWindow w(DefaultSettingsPath(), nullptr);
        qputenv("PATH", path);
        auto* note = w.findChild<QLabel*>(QStringLiteral("noSpeechService"));
        // The note exists only when no speech-dispatcher was found, and it sits in the same parent
        // widget as the readAloud check box.
        QCOMPARE(note != nullptr, !installed);
        if (note) QCOMPARE(note->parentWidget(), Check(w, "readAloud")->parentWidget());
        QVERIFY(Check(w, "readAloud")->isEnabled());  // it may still be chosen, for when it is installed
    }
    // And where the progress is kept, under its control.
    TSettingsWindow w(DefaultSettingsPath(), nullptr);
    QVERIFY(w.findChild<QLabel*>(QStringLiteral("progressFile"))->text().contains(DefaultProgressPath()));
}

void SettingsWindowTest::ctrlCommaIsIgnoredDuringARound() {
    SettingsWatcher watcher;
    // AtTheQuestion gives a form in the middle of a round; Ctrl+comma is sent both to the answer
    // box and to the form itself.
    auto form = AtTheQuestion();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(AnswerBox(*form), Qt::Key_Comma, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_Comma, Qt::ControlModifier);
    // Events are processed once so that a window opened through the event queue would have been
    // counted.
    QCoreApplication::processEvents();
    QCOMPARE(watcher.opened, 0);
    QVERIFY(AnswerBox(*form)->isVisible());
    // Between rounds the same key opens it.
    auto idle = ShowForm();
    QVERIFY(QTest::qWaitForWindowActive(idle.get()));
    // QTRY waits because the window may open through the event loop rather than during keyClick.
    QTest::keyClick(idle.get(), Qt::Key_Comma, Qt::ControlModifier);
    QTRY_COMPARE(watcher.opened, 1);
}

void SettingsWindowTest::savedFromTheGameTheyApplyAtOnce() {
    // A pace of 20 ms keeps the twenty answered problems below quick.
    QVERIFY(Write(DefaultSettingsPath(), "pace=20\ncolour=blue\n"));
    auto form = ShowForm(LoadSettings(DefaultSettingsPath()));
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // A set played to its end leaves its statistics on the panel.
    BoxCloser closer;
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    for (int i = 0; i < 20; ++i) {
        // Each problem is answered only once the answer box has focus, allowing up to ten seconds
        // per problem.
        QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == form->Widget(Control::eAns); }, 10000));
        Type(*form, Sum(*form));
    }
    QTRY_VERIFY(form->Widget(Control::bStart)->isEnabled());
    QVERIFY(Label(*form, Control::lPtsSoFar)->text() != QStringLiteral("0"));
    QVERIFY(QTest::qWaitForWindowActive(form.get()));

    SettingsWatcher watcher;
    bool transient = false;
    watcher.act = [&](TSettingsWindow* w) {
        // The Settings window must be parented to the game form and titled "Ossiby Settings".
        transient = w->parentWidget() == form.get() && w->windowTitle() == QStringLiteral("Ossiby Settings");
        Seconds(*w)->setValue(1.5);
        ClassNumber(*w)->setText(QStringLiteral("42"));
        ButtonOf(*w, "save")->click();
    };
    QTest::keyClick(form.get(), Qt::Key_Comma, Qt::ControlModifier);
    QTRY_COMPARE(watcher.opened, 1);
    QVERIFY(transient);
    // The saved pace and class number take effect in the running game at once, and the statistics
    // shown on the panel are reset.
    QCOMPARE(form->Game().State().paceMs, 1500);
    QCOMPARE(TGamePeer::Random(form->Game()).Seed(), 42u);
    QCOMPARE(Label(*form, Control::lPtsSoFar)->text(), QStringLiteral("0"));
    QCOMPARE(Label(*form, Control::lPerSoFar)->text(), QStringLiteral("- - -"));
    // The pace line is rewritten in place and the new seed line is added at the end, after the
    // unknown key.
    QCOMPARE(FileText(DefaultSettingsPath()), QByteArray("pace=1500\ncolour=blue\nseed=42\n"));
    // The next round is played with them.
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    // The first term's timer of the next round runs at the saved 1500 ms.
    QCOMPARE(form->Timer(TimerId::tOneTerm)->interval(), 1500);
}

void SettingsWindowTest::theProgressWindowOpensItToo() {
    SettingsWatcher watcher;
    bool transient = false;
    watcher.act = [&](TSettingsWindow* w) {
        // The Settings window must be parented to the widget named "progress".
        transient = w->parentWidget() && w->parentWidget()->objectName() == QStringLiteral("progress");
        Check(*w, "keepProgress")->click();
        ButtonOf(*w, "save")->click();
    };
    TProgressWindow view(nullptr);
    int saved = 0;
    // settingsSaved is counted to show that the progress window learns of the save.
    view.settingsSaved = [&] { ++saved; };
    view.Draw(BuildProgressView({}, {}));
    view.show();
    view.findChild<QPushButton*>(QStringLiteral("settings"))->click();
    QCOMPARE(watcher.opened, 1);
    QVERIFY(transient);
    QCOMPARE(saved, 1);
    // With no settings file beforehand, a single click on the check box makes keepProgress=1 the
    // file's only line.
    QCOMPARE(FileText(DefaultSettingsPath()), QByteArray("keepProgress=1\n"));
}

// QTEST_MAIN builds the application and runs each private slot in turn, calling init before each.
QTEST_MAIN(SettingsWindowTest)
#include "settings_window_test.moc"
