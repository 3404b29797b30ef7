// Bad settings files: whatever is found where the settings file should be,
// the game starts, says what the pace rules ask and leaves the file alone.
#include <QDateTime>
#include <QFileInfo>
#include <unistd.h>

#include "tests/ui/game_form_peer.h"
#include "tests/ui/harness.h"

using namespace ossiby;
using namespace ossiby::uitest;

namespace {

enum class Found { Nothing, File, UnreadableFile, Folder };

// Everything in a folder, with each file's bytes and time, to show that nothing was written.
QStringList Snapshot(const QString& folder) {
    QStringList all;
    QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        QByteArray bytes;
        QFile f(info.filePath());
        if (info.isFile() && f.open(QIODevice::ReadOnly)) bytes = f.readAll();
        all << info.fileName() + QLatin1Char(' ') + info.lastModified().toString(Qt::ISODateWithMs) + QLatin1Char(' ') +
                   QString::number(info.size()) + QLatin1Char(' ') + QString::fromUtf8(bytes.toHex().left(64)) +
                   QString::number(qHash(bytes));
    }
    return all;
}

// Pseudo-random bytes, the same every run, with no '=' so no key can form.
QByteArray Garbage(int size) {
    QByteArray b(size, '\0');
    std::uint32_t x = 2463534242u;
    for (char& c : b) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x >> 24);
        if (c == '=') c = '#';
    }
    return b;
}

// Reads the settings as a user whom a file's permissions bind: root reads a
// file whatever its permissions, so as root the reading is done with the
// effective user nobody's, and root's again after it.
TSettings LoadAsBoundByPermissions(const QString& path, bool* ok) {
    const uid_t self = geteuid();
    constexpr uid_t kNobody = 65534;
    if (self == 0 && seteuid(kNobody) != 0) return *ok = false, TSettings{};
    const TSettings settings = LoadSettings(path);
    *ok = self != 0 || seteuid(self) == 0;
    return settings;
}

QByteArray TenMegabytesOfText() {
    QByteArray text;
    text.reserve(10 * 1024 * 1024 + 64);
    for (int i = 0; text.size() < 10 * 1024 * 1024; ++i)
        text += "note" + QByteArray::number(i) + "=the quick brown fox jumps over the lazy dog\n";
    return text + "pace=1000\n";  // at the very end: the whole file is read
}

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void theGameStartsWhateverTheFile_data();
    void theGameStartsWhateverTheFile();
};

void SettingsTest::theGameStartsWhateverTheFile_data() {
    QTest::addColumn<Found>("found");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("paceMs");
    QTest::addColumn<QString>("message");
    const QString none, notNumber = QString::fromUtf8(Setting("pace").notValid.inFile), notPositive = QString::fromUtf8(Setting("pace").outOfRange.inFile);
    const auto pace = [](const char* value) { return QByteArray("pace=") + value + "\n"; };

    QTest::newRow("absent") << Found::Nothing << QByteArray() << 3000 << none;
    QTest::newRow("empty") << Found::File << QByteArray() << 3000 << none;
    QTest::newRow("unreadable") << Found::UnreadableFile << pace("abc") << 3000 << none;
    QTest::newRow("a folder") << Found::Folder << QByteArray() << 3000 << none;
    QTest::newRow("binary garbage") << Found::File << Garbage(64 * 1024) << 3000 << none;
    QTest::newRow("10 MB of text") << Found::File << TenMegabytesOfText() << 1000 << none;
    QTest::newRow("not UTF-8") << Found::File << QByteArray("pace=\xff\xfe" "1000\nproblemKind=\xc0\x80\n") << 3000 << notNumber;
    QTest::newRow("pace 2147483648") << Found::File << pace("2147483648") << 3000 << notNumber;
    QTest::newRow("pace 99999999999") << Found::File << pace("99999999999") << 3000 << notNumber;
    QTest::newRow("pace $FFFFFFFFF") << Found::File << pace("$FFFFFFFFF") << 3000 << notNumber;
    QTest::newRow("pace -0") << Found::File << pace("-0") << 3000 << notPositive;
    QTest::newRow("pace 1e3") << Found::File << pace("1e3") << 3000 << notNumber;
    QTest::newRow("pace $7FFFFFFF") << Found::File << pace("$7FFFFFFF") << 2147483647 << none;
}

void SettingsTest::theGameStartsWhateverTheFile() {
    QFETCH(Found, found);
    QFETCH(QByteArray, contents);
    QFETCH(int, paceMs);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // Only the file's own permissions may stand between it and the reader.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFileDevice::ExeOther));
    const QString path = dir.filePath(QStringLiteral("ossiby.ini"));
    if (found == Found::Folder) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ossiby.ini")));
    } else if (found != Found::Nothing) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(contents), contents.size());
        f.close();
        if (found == Found::UnreadableFile) QVERIFY(f.setPermissions(QFileDevice::Permissions()));
    }
    const QStringList before = Snapshot(dir.path());
    const QStringList inFolderBefore = found == Found::Folder ? Snapshot(path) : QStringList();

    bool read = true;
    const TSettings settings = found == Found::UnreadableFile ? LoadAsBoundByPermissions(path, &read) : LoadSettings(path);
    QVERIFY2(read, "could not take the user nobody's permissions and back");
    BoxCloser boxes;
    auto form = ShowForm(settings);

    QVERIFY(Button(*form, Control::bStart)->isEnabled());
    QCOMPARE(TGameFormPeer::ApplicationTitle(*form), QStringLiteral("Ossiby"));
    QCOMPARE(form->Game().State().paceMs, paceMs);
    if (message.isEmpty()) {
        QCOMPARE(boxes.seen.size(), std::size_t{0});
    } else {
        QCOMPARE(boxes.seen.size(), std::size_t{1});
        QCOMPARE(boxes.seen[0].text, message);
    }
    // A round starts at the pace read, so the game is playable, not just shown.
    QTest::mouseClick(Button(*form, Control::bStart), Qt::LeftButton);
    QVERIFY(!Button(*form, Control::bStart)->isEnabled());
    QCOMPARE(VisibleTerms(*form), QList<int>{1});

    form.reset();
    QCOMPARE(Snapshot(dir.path()), before);
    if (found == Found::Folder) QCOMPARE(Snapshot(path), inFolderBefore);
    if (found == Found::UnreadableFile) QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
