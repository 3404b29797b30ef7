// Fuzz target: any bytes as the settings file, read by LoadSettings, then the
// real window built from what was read, on the offscreen platform.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/plain_int.h"
#include "tests/ui/game_form_peer.h"
#include "tests/ui/harness.h"

namespace {

using namespace ossiby;

[[noreturn]] void Fail(const char* what, const TSettings& s) {
    std::fprintf(stderr, "settings: %s (pace %s\"%s\", problemKind %s\"%s\")\n", what, s.pace ? "" : "absent ",
                 s.pace.value_or("").c_str(), s.problemKind ? "" : "absent ", s.problemKind.value_or("").c_str());
    std::abort();
}

void EnsureApplication() {
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // readAloud=1 opens the voice: towards no service, never the user's own.
        qputenv("SPEECHD_ADDRESS", "unix_socket:/nonexistent/ossiby-fuzz.sock");
        static int argc = 1;
        static char name[] = "settings_fuzz";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);  // kept for the whole run, as a program keeps its application
    }();
    (void)app;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnsureApplication();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ossiby.ini"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::abort();
    }

    const TSettings settings = LoadSettings(path);
    uitest::BoxCloser boxes;
    TGameForm form(settings, QStringLiteral("ossiby"), [] { return 12345u; });
    const TGameState& s = form.Game().State();

    if (TGameFormPeer::ApplicationTitle(form) != QLatin1String(kApplicationTitle))
        Fail("the title was not set", settings);
    if (!form.Widget(Control::bStart)->isEnabled()) Fail("Start Round is disabled", settings);
    if (boxes.seen.size() > 2) Fail("more than two boxes at start-up", settings);

    // The pace: taken when it is a whole number above 0, otherwise 3000 and one of the two messages.
    const char* message = nullptr;
    std::int32_t pace = 3000;
    if (settings.pace) {
        const auto v = fuzz::PlainReading(*settings.pace);
        if (!v) message = Setting("pace").notValid.inFile;
        else if (*v <= 0) message = Setting("pace").outOfRange.inFile;
        else pace = *v;
    }
    if (s.paceMs != pace) Fail("wrong pace", settings);
    // readAloud: 1 on, 0 or absent off, anything else off with its message, after the pace's.
    const bool voice = settings.readAloud == std::optional<std::string>("1");
    const bool badVoice = settings.readAloud && !voice && *settings.readAloud != "0";
    if (s.readAloud != voice) Fail("wrong readAloud", settings);
    if (message && (boxes.seen.empty() || boxes.seen[0].text != QLatin1String(message)))
        Fail("the pace message is missing or wrong", settings);
    if (badVoice && (boxes.seen.empty() || boxes.seen.back().text != QLatin1String(Setting("readAloud").notValid.inFile)))
        Fail("the readAloud message is missing or wrong", settings);
    if (boxes.seen.size() != std::size_t{message != nullptr} + std::size_t{badVoice})
        Fail("a box for a good setting", settings);

    const std::string kind = settings.problemKind ? settings.problemKind->substr(0, settings.problemKind->find(' ')) : "1";
    if (s.problemKind != kind) Fail("problemKind not cut at its first blank", settings);

    // Read, never written: the same bytes, and nothing else in the folder.
    QFile after(path);
    if (!after.open(QIODevice::ReadOnly) || after.readAll() != bytes) Fail("the settings file changed", settings);
    if (QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) != QStringList{QStringLiteral("ossiby.ini")})
        Fail("a file appeared beside the settings file", settings);
    return 0;
}
