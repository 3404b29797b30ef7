// What a screen reader gets from the window through Qt's accessibility
// interfaces: every control's name, the terms and the question as
// notifications that appear during a round, and the boxes' texts and buttons.
#include <QAccessible>
#include <QComboBox>
#include <QTemporaryDir>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "core/help_about_quit.h"
#include "support/speech_services.h"
#include "tests/ui/game_form_peer.h"
#include "tests/ui/harness.h"
#include "ui/message_boxes.h"
#include "tests/ui/settings_window_controls.h"
#include "ui/settings_window.h"
#include "ui/voice.h"

using namespace ossiby;
using namespace ossiby::uitest;

namespace {

// One accessibility event as assistive technology would have received it.
struct Heard {
    QAccessible::Event type;
    QObject* object;
    QString name;  // the object's accessible name at that moment
    bool visible;
    QAccessible::Role role;
};
std::vector<Heard> heard;

void Record(QAccessibleEvent* e) {
    QAccessibleInterface* iface = e->accessibleInterface();
    auto* w = qobject_cast<QWidget*>(e->object());
    heard.push_back({e->type(), e->object(), iface ? iface->text(QAccessible::Name) : QString(), w && w->isVisible(),
                     iface ? iface->role() : QAccessible::NoRole});
}

// While it lives, accessibility is on as though a screen reader had
// connected, and the events go to the record instead of the platform's bridge.
struct Listening {
    Listening() {
        heard.clear();
        QAccessible::installUpdateHandler(Record);
        Platform()->setActive(true);
    }
    ~Listening() {
        Platform()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }
    static QPlatformAccessibility* Platform() { return QGuiApplicationPrivate::platformIntegration()->accessibility(); }
};

QString NameOf(QObject* o) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// The notifications heard appearing in the window, as "control number: name",
// each raised only while its control was on screen.
QStringList AlertsFromTheWindow(TGameForm& form) {
    QStringList alerts;
    for (const Heard& h : heard) {
        if (h.type != QAccessible::ObjectShow || h.role != QAccessible::Notification) continue;
        for (int i = 0; i < kControlCount; ++i)
            if (form.Widget(static_cast<Control>(i)) == h.object)
                alerts << QStringLiteral("%1: %2%3").arg(i).arg(h.name, h.visible ? QString() : QStringLiteral(" (hidden)"));
    }
    return alerts;
}

QString Expected(Control c, const QString& name) { return QStringLiteral("%1: %2").arg(static_cast<int>(c)).arg(name); }

QStringList TermAlerts(TGameForm& form) {
    QStringList v;
    for (int i = 1; i <= 6; ++i)
        v << Expected(TermLabel(i), QString::fromStdString(TermText(form.Game().State().terms[i - 1])));
    return v;
}

// Every accessible interface beneath iface, depth first.
void Descendants(QAccessibleInterface* iface, QList<QAccessibleInterface*>& out) {
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child) continue;
        out << child;
        Descendants(child, out);
    }
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasAName();
    void termsAreNamedByTheirValue();
    void anUnreachableVoiceLeavesTheTermsToTheScreenReader();
    void theVoiceHeardAndThenGone();
    void aRoundAnnouncesEachTermAndThenTheQuestion();
    void wrongAnswersAnnounceOnlyWhatAppears();
    void boxesAreReadable_data();
    void boxesAreReadable();
    void theSettingsWindowNamesEachControlByItsLabel();
};

void AccessibilityTest::everyControlHasAName() {
    auto form = ShowForm();
    const struct {
        Control c;
        const char* name;
        QAccessible::Role role;
    } table[] = {
        {Control::lWelcome, "Welcome to Vantrel Software's 'Ossiby' Game", QAccessible::StaticText},
        {Control::bStart, "Start Round", QAccessible::Button},
        {Control::bHow, "How To Play", QAccessible::Button},
        {Control::bAbout, "About", QAccessible::Button},
        {Control::bQuit, "Quit", QAccessible::Button},
        {Control::lWhatDoes, "What does....", QAccessible::StaticText},
        {Control::lEqual, "", QAccessible::Notification},  // hidden: nothing to read ahead
        {Control::eAns, "Answer", QAccessible::EditableText},
        {Control::meAbout, "About", QAccessible::EditableText},
        {Control::buAboutQuit, "Okay", QAccessible::Button},
        {Control::pScores, "Scores", QAccessible::NoRole},
        {Control::lPtsSoFar, "0", QAccessible::StaticText},
        {Control::lCaPtsSoFar, "Points So Far", QAccessible::StaticText},
        {Control::lProbsDone, "0", QAccessible::StaticText},
        {Control::lCaProbsDone, "Problems Done", QAccessible::StaticText},
        {Control::lPerSoFar, "- - -", QAccessible::StaticText},
        {Control::lCaPerSoFar, "Percent So Far", QAccessible::StaticText},
        {Control::lPts4Prev, "- -", QAccessible::StaticText},
        {Control::lCaPts4Prev, "Points For Previous", QAccessible::StaticText},
    };
    for (const auto& row : table) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(form->Widget(row.c));
        QVERIFY2(iface, row.name);
        QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(row.name));
        if (row.role != QAccessible::NoRole) QCOMPARE(iface->role(), row.role);
    }
    QCOMPARE(NameOf(form.get()), form->windowTitle());

    // The answer box keeps its name while the player types; what was typed is its value.
    AnswerBox(*form)->setText(QStringLiteral("17"));
    QAccessibleInterface* answer = QAccessible::queryAccessibleInterface(AnswerBox(*form));
    QCOMPARE(answer->text(QAccessible::Name), QStringLiteral("Answer"));
    QCOMPARE(answer->text(QAccessible::Value), QStringLiteral("17"));
}

void AccessibilityTest::termsAreNamedByTheirValue() {
    auto form = ShowFormWithPace(5000);
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    // Only the term on screen can be read; the five to come have no text yet.
    const auto term = [&](int i) { return QString::fromStdString(TermText(form->Game().State().terms[i - 1])); };
    QCOMPARE(NameOf(form->Widget(Control::lTerm1)), term(1));
    for (int i = 2; i <= 6; ++i) {
        QCOMPARE(NameOf(form->Widget(TermLabel(i))), QString());
        QCOMPARE(QAccessible::queryAccessibleInterface(form->Widget(TermLabel(i)))->role(), QAccessible::Notification);
    }
    form->Game().Tick(TimerId::tOneTerm);
    QCOMPARE(NameOf(form->Widget(Control::lTerm1)), QString());
    QCOMPARE(NameOf(form->Widget(Control::lTerm2)), term(2));
    // The name follows the caption, down to the widest texts a term can have.
    for (const char* text : {"+ 14", "-8", "+ 0"}) {
        form->SetCaption(Control::lTerm2, text);
        QCOMPARE(NameOf(form->Widget(Control::lTerm2)), QString::fromUtf8(text));
    }
}

// With no speech service to say the terms, the screen reader still does:
// one box says the voice is silent, and the round is announced as without it.
void AccessibilityTest::anUnreachableVoiceLeavesTheTermsToTheScreenReader() {
    QTemporaryDir dir;
    const speechtest::SpeechAddress address("unix_socket:" + dir.path().toLocal8Bit() + "/none.sock");
    BoxCloser boxes;
    Listening listening;
    auto form = ShowForm(TSettings{"30", std::nullopt, "1"});
    // libspeechd may try to start a service there first, which takes a while.
    QTRY_COMPARE_WITH_TIMEOUT(boxes.seen.size(), std::size_t{1}, 20000);
    QCOMPARE(boxes.seen[0].text, QString::fromUtf8(kNoSpeechService));
    heard.clear();
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
    QTRY_COMPARE(AlertsFromTheWindow(*form), TermAlerts(*form) << Expected(Control::lEqual, QStringLiteral("...equal?")));
    QCOMPARE(boxes.seen.size(), std::size_t{1});
}

// Role and name of the announced labels: the term on screen alone is read.
static QString Announced(TGameForm& form) {
    QStringList v;
    for (Control c : {Control::lTerm1, Control::lTerm2, Control::lTerm3, Control::lTerm4, Control::lTerm5,
                      Control::lTerm6, Control::lEqual}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(form.Widget(c));
        v << QStringLiteral("%1 %2").arg(iface->role() == QAccessible::Notification ? "notification" : "label",
                                          iface->text(QAccessible::Name));
    }
    return v.join(QStringLiteral(", "));
}

static QString AnnouncedAs(TGameForm& form, const char* role) {
    QStringList v;
    for (Control c : {Control::lTerm1, Control::lTerm2, Control::lTerm3, Control::lTerm4, Control::lTerm5,
                      Control::lTerm6, Control::lEqual})
        v << QStringLiteral("%1 %2").arg(role, form.Widget(c)->isVisible() ? Label(form, c)->text() : QString());
    return v.join(QStringLiteral(", "));
}

// The terms are notifications until the voice has really spoken, plain
// labels while it speaks (none of them readable ahead), and notifications
// again, with one box, once the service has gone.
void AccessibilityTest::theVoiceHeardAndThenGone() {
    speechtest::SpeechServices services(speechtest::SpeechServices::Module::Recorder);
    QString why;
    QVERIFY2(services.Start(&why), qPrintable(why));
    const speechtest::SpeechAddress address(services.Address());
    BoxCloser boxes;
    // Slow enough that the round is still running when the service goes.
    auto form = ShowForm(TSettings{"1500", std::nullopt, "1"});
    bool begun = false;
    TGameFormPeer::OnVoiceEvent(*form) = [&](const VoiceEvent& e) { begun |= e.kind == VoiceEvent::Begun; };
    QCOMPARE(Announced(*form), AnnouncedAs(*form, "notification"));
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(begun, 20000);
    QCOMPARE(Announced(*form), AnnouncedAs(*form, "label"));
    QVERIFY(boxes.seen.empty());

    services.StopSpeech();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.seen.size(), std::size_t{1}, 20000);
    QCOMPARE(boxes.seen[0].text, QString::fromUtf8(kNoSpeechService));
    QCOMPARE(Announced(*form), AnnouncedAs(*form, "notification"));
    // The round goes on to its question, with no second box.
    QTRY_COMPARE_WITH_TIMEOUT(form->Game().State().phase, 7, 20000);
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    form.reset();
}

void AccessibilityTest::aRoundAnnouncesEachTermAndThenTheQuestion() {
    Listening listening;
    auto form = ShowFormWithPace(30);
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::bStart));
    heard.clear();
    // The first round's first term lands on a label already on screen.
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
    // Each term once, with the value it shows, and the question last.
    const QStringList round = TermAlerts(*form) << Expected(Control::lEqual, QStringLiteral("...equal?"));
    QTRY_COMPARE(AlertsFromTheWindow(*form), round);
    // The question is heard before the answer box that takes the focus.
    const auto at = [&](QAccessible::Event type, Control c) {
        const auto it = std::find_if(heard.begin(), heard.end(),
                                     [&](const Heard& h) { return h.type == type && h.object == form->Widget(c); });
        return it - heard.begin();
    };
    QVERIFY(at(QAccessible::Focus, Control::eAns) < static_cast<std::ptrdiff_t>(heard.size()));
    QVERIFY(at(QAccessible::ObjectShow, Control::lEqual) < at(QAccessible::Focus, Control::eAns));

    // A right answer starts the next problem, whose first term is announced in turn.
    BoxCloser boxes;
    heard.clear();
    Type(*form, Sum(*form));
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QTRY_COMPARE(AlertsFromTheWindow(*form), TermAlerts(*form).mid(0, 1));
}

void AccessibilityTest::wrongAnswersAnnounceOnlyWhatAppears() {
    Listening listening;
    BoxCloser boxes;
    auto form = AtTheQuestion();
    QVERIFY(form);
    QTRY_VERIFY(AlertsFromTheWindow(*form).contains(Expected(Control::lEqual, QStringLiteral("...equal?"))));
    heard.clear();
    // A wrong answer shows all six terms again for the player to check; the
    // question stays on screen and is not announced twice.
    Type(*form, QStringLiteral("99"));
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QTRY_COMPARE(AlertsFromTheWindow(*form), TermAlerts(*form));
    // A second wrong answer changes nothing on screen, so nothing is announced.
    heard.clear();
    Type(*form, QStringLiteral("98"));
    QCOMPARE(boxes.seen.size(), std::size_t{2});
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
    QCoreApplication::processEvents();
    QCOMPARE(AlertsFromTheWindow(*form), QStringList());
}

void AccessibilityTest::boxesAreReadable_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("verdict") << int(Control::eAns) << QStringLiteral("    Wrong") << QStringList{QStringLiteral("OK")};
    QTest::newRow("How To Play") << int(Control::bHow) << BoxText(QString::fromUtf8(kHowToPlayPage1))
                                 << QStringList{QStringLiteral("OK")};
    QTest::newRow("Quit") << int(Control::bQuit) << QString::fromUtf8(kQuitQuestion)
                          << QStringList{QStringLiteral("Yes"), QStringLiteral("No")};
}

// Each box says its text and its buttons, and alerts as it opens.
void AccessibilityTest::boxesAreReadable() {
    QFETCH(int, button);
    QFETCH(QString, text);
    QFETCH(QStringList, buttons);
    Listening listening;
    BoxCloser boxes;
    struct Read {
        QString title, texts;
        QStringList buttons;
        bool alerted = false;
    };
    std::vector<Read> read;
    boxes.whileOpen = [&](QMessageBox* box) {
        Read r;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        r.title = iface->text(QAccessible::Name);
        QList<QAccessibleInterface*> all;
        Descendants(iface, all);
        for (QAccessibleInterface* child : all) {
            if (child->state().invisible) continue;
            if (child->role() == QAccessible::StaticText) r.texts += child->text(QAccessible::Name);
            if (child->role() == QAccessible::Button) r.buttons << child->text(QAccessible::Name);
        }
        for (const Heard& h : heard) r.alerted |= h.type == QAccessible::Alert && h.object == box;
        read.push_back(r);
    };
    boxes.close = [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); };  // No, for Quit

    std::unique_ptr<TGameForm> form;
    if (button == int(Control::eAns)) {
        form = AtTheQuestion();
        QVERIFY(form);
        Type(*form, QStringLiteral("99"));
    } else {
        form = ShowForm();
        QTest::keyClick(form->Widget(static_cast<Control>(button)), Qt::Key_Space);
    }
    QVERIFY(!read.empty());
    QCOMPARE(read[0].title, boxes.seen[0].title);
    QVERIFY2(read[0].texts.contains(text), qPrintable(read[0].texts));
    QCOMPARE(read[0].buttons, buttons);
    QVERIFY(read[0].alerted);
}

// Each control of the Settings window is named by its label, its
// explanation its description, in the window's order.
void AccessibilityTest::theSettingsWindowNamesEachControlByItsLabel() {
    QTemporaryDir folder;
    TSettingsWindow w(folder.filePath(QStringLiteral("ossiby.ini")), nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const struct {
        const char* key;
        const char* name;
        QAccessible::Role role;
    } table[] = {
        {"pace", "Seconds each number stays on screen", QAccessible::SpinBox},
        {"language", "Language", QAccessible::ComboBox},
        {"readAloud", "Read the numbers aloud", QAccessible::CheckBox},
        {"adaptivePace", "Pace follows the child", QAccessible::CheckBox},
        {"keepProgress", "Keep a record of progress on this computer", QAccessible::CheckBox},
        {"problemKind", "Kind of problems", QAccessible::ComboBox},
        {"seed", "Class number (the same sums for everyone with it)", QAccessible::EditableText},
    };
    int previousTop = -1;
    for (const auto& row : table) {
        QWidget* control = ControlOf(w, row.key);
        QVERIFY2(control, row.key);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        QCOMPARE(control->accessibleName(), QString::fromUtf8(row.name));
        QCOMPARE(iface->role(), row.role);
        if (row.role == QAccessible::ComboBox) {
            // Qt on Linux gives a list the entry chosen as its name; a screen
            // reader reads the list's label from the label that names it.
            QStringList labels;
            for (const auto& [other, relation] : iface->relations(QAccessible::Label)) labels << other->text(QAccessible::Name);
            QCOMPARE(labels, QStringList{QString::fromUtf8(row.name)});
            QCOMPARE(iface->text(QAccessible::Value), qobject_cast<QComboBox*>(control)->currentText());
        } else {
            QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(row.name));
        }
        const QString explanation = w.findChild<QLabel*>(QString::fromLatin1(row.key) + QStringLiteral("Explanation"))->text();
        QVERIFY(!explanation.isEmpty());
        QCOMPARE(iface->text(QAccessible::Description), explanation);
        const int top = control->mapTo(&w, QPoint()).y();
        QVERIFY2(top > previousTop, row.key);  // one under the other, in this order
        previousTop = top;
    }
    QStringList buttons;
    for (QPushButton* b : w.findChildren<QPushButton*>()) buttons << NameOf(b);
    buttons.sort();
    QCOMPARE(buttons, QStringList({"Back to the defaults", "Cancel", "New number", "Save"}));
    QCOMPARE(NameOf(&w), QStringLiteral("Ossiby Settings"));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
