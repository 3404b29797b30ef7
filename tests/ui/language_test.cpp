// The real window in each language the game ships: its texts, a round, the
// verdicts, How To Play, About and Quit all come from the catalogue; and in
// English or the C locale every text is the game's own English, byte for byte.
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <map>

#include "core/help_about_quit.h"
#include "core/texts.h"
#include "tests/ui/game_form_peer.h"
#include "tests/ui/harness.h"

using namespace ossiby;
using namespace ossiby::uitest;

namespace {

// The controls with a text of their own before the game changes any.
const Control kCaptioned[] = {
    Control::lWelcome, Control::lWhatDoes,   Control::lEqual,      Control::bStart,      Control::bHow,
    Control::bAbout,   Control::bQuit,       Control::buAboutQuit, Control::lCaPtsSoFar, Control::lCaProbsDone,
    Control::lCaPerSoFar, Control::lCaPts4Prev,
};

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Everything the window shows or names before play, keyed by where it shows.
QStringList WindowTexts(TGameForm& form) {
    QStringList texts{form.windowTitle()};
    for (Control c : kCaptioned) texts << QString::fromStdString(form.Caption(c));
    texts << static_cast<QPlainTextEdit*>(form.Widget(Control::meAbout))->toPlainText();
    for (Control c : {Control::eAns, Control::meAbout, Control::pScores}) texts << form.Widget(c)->accessibleName();
    return texts;
}

QStringList EnglishWindowTexts() {
    SetLanguage("en");
    auto form = ShowForm();
    return WindowTexts(*form);
}

struct Language {
    ~Language() { SetLanguage("en"); }  // the next test starts in English
};

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void theWindowComesUpInTheLanguage_data();
    void theWindowComesUpInTheLanguage();
    void aRoundAndItsVerdicts_data();
    void aRoundAndItsVerdicts();
    void helpAboutAndQuit_data();
    void helpAboutAndQuit();
    void englishAndTheCLocaleAreTodaysTexts();
    void theSettingsFileOverridesTheLocale_data();
    void theSettingsFileOverridesTheLocale();
};

static void LanguageRows() {
    QTest::addColumn<QString>("language");
    for (const std::string& l : TranslatedLanguages()) QTest::newRow(l.c_str()) << QString::fromStdString(l);
}

void LanguageTest::theWindowComesUpInTheLanguage_data() {
    LanguageRows();
}

void LanguageTest::theWindowComesUpInTheLanguage() {
    QFETCH(QString, language);
    const QStringList english = EnglishWindowTexts();
    Language restore;
    SetLanguage(language.toStdString());
    QCOMPARE(QString::fromStdString(CurrentLanguage()), language);
    auto form = ShowForm();
    const QStringList texts = WindowTexts(*form);
    QCOMPARE(texts.size(), english.size());
    for (int i = 0; i < texts.size(); ++i) {
        QVERIFY2(!texts[i].isEmpty(), qPrintable(english[i]));
        QVERIFY2(texts[i] != english[i], qPrintable(QStringLiteral("left in English: ") + english[i]));
    }
    // A few words as the translators wrote them, read without the lookup.
    const std::map<QString, std::pair<Control, const char*>> spot = {
        {QStringLiteral("de"), {Control::bHow, "Spielregeln"}},
        {QStringLiteral("fr"), {Control::bAbout, "À propos"}},
        {QStringLiteral("es"), {Control::bHow, "Cómo jugar"}},
        {QStringLiteral("it"), {Control::bStart, "Inizia"}},
        {QStringLiteral("pt_BR"), {Control::bHow, "Como jogar"}},
        {QStringLiteral("nl"), {Control::bHow, "Spelregels"}},
        {QStringLiteral("pl"), {Control::bQuit, "Zakończ"}},
        {QStringLiteral("tr"), {Control::bAbout, "Hakkında"}},
    };
    if (const auto it = spot.find(language); it != spot.end())
        QCOMPARE(QString::fromStdString(form->Caption(it->second.first)), Q(it->second.second));
}

void LanguageTest::aRoundAndItsVerdicts_data() {
    LanguageRows();
}

// A wrong answer, then the right one: both verdicts and the score panel's
// caption in the language, the praise after the right verdict as it was drawn.
void LanguageTest::aRoundAndItsVerdicts() {
    QFETCH(QString, language);
    SetLanguage("en");
    const QString englishWrong = Q("    Wrong"), englishRight = Q("Right ! ");
    Language restore;
    SetLanguage(language.toStdString());
    BoxCloser boxes;
    auto form = ShowFormWithPace(20);
    // The caption beside the last points, as it reads while each verdict is open.
    QStringList captions;
    boxes.whileOpen = [&](QMessageBox*) { captions << Label(*form, Control::lCaPts4Prev)->text(); };
    QTest::mouseClick(form->Widget(Control::bStart), Qt::LeftButton);
    QTRY_VERIFY(AnswerBox(*form)->isVisible());
    QTest::keyClicks(AnswerBox(*form), QString::number(form->Game().State().expectedAnswer + 1));
    QTest::keyClick(AnswerBox(*form), Qt::Key_Return);
    QTRY_COMPARE(boxes.seen.size(), std::size_t{1});
    QCOMPARE(boxes.seen[0].text, Q(Tr("    Wrong")));
    QVERIFY(boxes.seen[0].text != englishWrong);

    QTest::keyClicks(AnswerBox(*form), Sum(*form));
    QTest::keyClick(AnswerBox(*form), Qt::Key_Return);
    QTRY_COMPARE(boxes.seen.size(), std::size_t{2});
    // A second attempt earns no praise: the verdict alone.
    QCOMPARE(boxes.seen[1].text, Q(Tr("Right ! ")));
    QVERIFY(boxes.seen[1].text != englishRight);
    QCOMPARE(captions, (QStringList{Q(Tr("Pts For Previous")), Q(Tr("Pts For That"))}));
    QVERIFY(captions[1] != QStringLiteral("Pts For That"));
    QCOMPARE(boxes.seen[1].buttons, QStringList{Q(Tr("OK"))});

    // The next problem has begun: right at the first attempt, with its praise.
    QTRY_VERIFY(AnswerBox(*form)->isVisible());
    QTest::keyClicks(AnswerBox(*form), Sum(*form));
    QTest::keyClick(AnswerBox(*form), Qt::Key_Return);
    QTRY_COMPARE(boxes.seen.size(), std::size_t{3});
    const QString praise = Q(PraiseWord(form->Game().State().praiseDraw));
    QCOMPARE(boxes.seen[2].text, Q(Tr("Right ! ")) + praise);
}

void LanguageTest::helpAboutAndQuit_data() {
    LanguageRows();
}

void LanguageTest::helpAboutAndQuit() {
    QFETCH(QString, language);
    const QStringList englishPages = {Q(kHowToPlayPage1), Q(kHowToPlayPage2), Q(kHowToPlayPage3)};
    Language restore;
    SetLanguage(language.toStdString());
    BoxCloser boxes;
    boxes.close = [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); };
    auto form = ShowForm();
    QTest::mouseClick(form->Widget(Control::bHow), Qt::LeftButton);
    QCOMPARE(boxes.seen.size(), std::size_t{4});
    for (int i = 0; i < 3; ++i) {
        QVERIFY(boxes.seen[i].text != englishPages[i]);
        QCOMPARE(boxes.seen[i].text, Q(Tr(englishPages[i].toUtf8().constData())));
    }
    // The contact line is the maker's own, in every language.
    QCOMPARE(boxes.seen[3].text.split(QLatin1Char('\n')),
             (QStringList{QStringLiteral("Game by Tam Orrelwick."), Q(Tr("For email address, visit:")),
                          Q(kMakerWebAddress)}));
    QVERIFY(Q(Tr("For email address, visit:")) != QStringLiteral("For email address, visit:"));

    QTest::mouseClick(form->Widget(Control::bAbout), Qt::LeftButton);
    const QString about = static_cast<QPlainTextEdit*>(form->Widget(Control::meAbout))->toPlainText();
    QVERIFY(about != Q(kAboutText));
    QVERIFY(about.contains(QStringLiteral("Tam Orrel")));
    QCOMPARE(Button(*form, Control::buAboutQuit)->text(), Q(Tr("Okay")));

    // Escape answers No: the game stays.
    QTest::mouseClick(form->Widget(Control::bQuit), Qt::LeftButton);
    QCOMPARE(boxes.seen.size(), std::size_t{5});
    const SeenBox& quit = boxes.seen[4];
    QCOMPARE(quit.text, Q(Tr(kQuitQuestion)));
    QVERIFY(quit.text != Q(kQuitQuestion));
    QCOMPARE(quit.title, Q(Tr("Information")));
    QCOMPARE(quit.buttons, (QStringList{Q(Tr("&Yes")), Q(Tr("&No"))}));
    QCOMPARE(quit.escapeButton, Q(Tr("&No")));
    QVERIFY(Q(Tr("&Yes")) != QStringLiteral("&Yes"));
    QVERIFY(!TGameFormPeer::TerminateRequested(*form));
}

// The locale chooses English, whatever LANGUAGE says under the C locale; the
// texts are then exactly the game's English ones.
void LanguageTest::englishAndTheCLocaleAreTodaysTexts() {
    const QStringList today = {
        Q("Arithmetic Game Nubra, version 26 Jul 09"),
        Q("Welcome to Vantrel Software's 'Ossiby' Game"), Q("What does...."), Q("...equal?"),
        Q("Start Round"), Q("How To Play"), Q("About"), Q("Quit"), Q("Okay"),
        Q("Points So Far"), Q("Problems Done"), Q("Percent So Far"), Q("Points For Previous"),
        Q("Ossiby's Arithmetic Game.\n\nWritten by Tam Orrel for Vantrel Software.\n\nContact: https://vantrel.example.org/"),
        Q("Answer"), Q("About"), Q("Scores"),
    };
    const std::vector<std::map<std::string, std::string>> locales = {
        {},
        {{"LANG", "C"}},
        {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}},
        {{"LC_ALL", "POSIX"}, {"LANG", "fr_FR.UTF-8"}},
        {{"LANG", "en_GB.UTF-8"}},
        {{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "es_ES.UTF-8"}},
    };
    Language restore;
    for (const auto& environment : locales) {
        SetLanguage("de");  // from another language, so staying put proves nothing
        SetLanguage(DesktopLanguage("", [&](const char* name) -> const char* {
            const auto it = environment.find(name);
            return it == environment.end() ? nullptr : it->second.c_str();
        }));
        QCOMPARE(QString::fromStdString(CurrentLanguage()), QStringLiteral("en"));
        auto form = ShowForm();
        QCOMPARE(WindowTexts(*form), today);
        const BoxWords words = TheBoxWords();
        QCOMPARE(QString::fromStdString(words.ok + words.yes + words.no + words.information),
                 QStringLiteral("OK&Yes&NoInformation"));
    }
}

void LanguageTest::theSettingsFileOverridesTheLocale_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::newRow("the key over LANG") << QByteArray("language=fr\n") << "de_DE.UTF-8" << "fr";
    QTest::newRow("the key under the C locale") << QByteArray("pace=1000\nlanguage=es\n") << "C" << "es";
    QTest::newRow("a language the game lacks") << QByteArray("language=sv\n") << "de_DE.UTF-8" << "en";
    QTest::newRow("Portuguese is Brazil's") << QByteArray("language=pt\n") << "de_DE.UTF-8" << "pt_BR";
    QTest::newRow("a Polish locale") << QByteArray("pace=1000\n") << "pl_PL.UTF-8" << "pl";
    QTest::newRow("an empty key") << QByteArray("language=\n") << "es_ES.UTF-8" << "es";
    QTest::newRow("no key") << QByteArray("pace=1000\n") << "de_AT.UTF-8" << "de";
}

// The way the program starts: the file read, the language chosen, then the
// window built; a language it does not have is English, with no message.
void LanguageTest::theSettingsFileOverridesTheLocale() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ossiby.ini"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contents);
    f.close();
    Language restore;
    const TSettings settings = LoadSettings(path);
    const std::string langValue = lang.toStdString();
    SetLanguage(DesktopLanguage(settings.language.value_or(""), [&](const char* name) -> const char* {
        return std::string(name) == "LANG" ? langValue.c_str() : nullptr;
    }));
    QCOMPARE(QString::fromStdString(CurrentLanguage()), language);
    BoxCloser boxes;
    auto form = ShowForm(settings);
    QCOMPARE(form->windowTitle(), Q(Tr(kFormCaption)));
    QCOMPARE(boxes.seen.size(), std::size_t{0});
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
