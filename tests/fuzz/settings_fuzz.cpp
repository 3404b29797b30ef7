// Fuzz target: any bytes as the settings file, read by LoadSettings, then the
// game started on what was read, through the recording fake window. No
// application and no window: each input is a file and a start of the core.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/core/fake_window.h"
#include "tests/fuzz/plain_int.h"
#include "ui/settings.h"

namespace {

using namespace ossiby;

[[noreturn]] void Fail(const char* what, const TSettings& s) {
    std::fprintf(stderr, "settings: %s (pace %s\"%s\", problemKind %s\"%s\")\n", what, s.pace ? "" : "absent ",
                 s.pace.value_or("").c_str(), s.problemKind ? "" : "absent ", s.problemKind.value_or("").c_str());
    std::abort();
}

// The folder every input's file is written to, made once for the whole run.
const QTemporaryDir& Folder() {
    static const QTemporaryDir folder;
    if (!folder.isValid()) std::abort();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A name of its own for each input: the reader may keep a file it read
    // before, by its name, and an input must never be read as another's.
    static unsigned inputs = 0;
    const QString path = Folder().filePath(QStringLiteral("ossiby-%1.ini").arg(++inputs));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::abort();
    }

    const TSettings settings = LoadSettings(path);
    testing::GameFixture f(settings);
    const TGameState& s = f.S();
    const std::vector<testing::BoxRecord>& boxes = f.window.boxes;

    if (f.window.title != kApplicationTitle) Fail("the title was not set", settings);
    if (!f.window.Enabled(Control::bStart)) Fail("Start Round is disabled", settings);
    // One box for each setting the game puts to use that its row refuses, and no other.
    std::vector<std::string> refused, shown;
    for (const TSettingRow& row : TheSettings())
        if (row.applied != SettingApplied::BeforeTheWindow)
            if (const char* m = ReadSetting(row, settings).refused) refused.push_back(m);
    for (const testing::BoxRecord& b : boxes) shown.push_back(b.text);
    std::sort(refused.begin(), refused.end());
    std::sort(shown.begin(), shown.end());
    if (shown != refused) Fail("the boxes at start-up are not the refused settings' messages", settings);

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
    // readAloud: 1 on, 0 or absent off, anything else off with its message, right after the pace's.
    const bool voice = settings.readAloud == std::optional<std::string>("1");
    const bool badVoice = settings.readAloud && !voice && *settings.readAloud != "0";
    if (s.readAloud != voice) Fail("wrong readAloud", settings);
    if (message && (boxes.empty() || boxes[0].text != message)) Fail("the pace message is missing or wrong", settings);
    const std::size_t voiceBox = message ? 1 : 0;
    if (badVoice && (boxes.size() <= voiceBox || boxes[voiceBox].text != Setting("readAloud").notValid.inFile))
        Fail("the readAloud message is missing or wrong", settings);

    const std::string kind = settings.problemKind ? settings.problemKind->substr(0, settings.problemKind->find(' ')) : "1";
    if (s.problemKind != kind) Fail("problemKind not cut at its first blank", settings);

    // Read, never written: the same bytes, and nothing else in the folder.
    QFile after(path);
    if (!after.open(QIODevice::ReadOnly) || after.readAll() != bytes) Fail("the settings file changed", settings);
    after.close();
    if (QDir(Folder().path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) !=
        QStringList{QFileInfo(path).fileName()})
        Fail("a file appeared beside the settings file", settings);
    if (!QFile::remove(path)) std::abort();
    return 0;
}
