// The voice for real: the window with readAloud on, talking to a private
// speech-dispatcher whose module writes down each text it is given (or, in
// the last case, speaks it with espeak-ng into a private sound server's sink).
#include <sys/socket.h>
#include <sys/un.h>

#include <QDateTime>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "core/spoken.h"
#include "support/speech_services.h"
#include "tests/ui/game_form_peer.h"
#include "tests/ui/harness.h"
#include "ui/voice.h"

using namespace ossiby;
using namespace ossiby::uitest;
using namespace ossiby::speechtest;

namespace {

// When each term label and the question appeared, by the wall clock.
class ShownAt : public QObject {
public:
    explicit ShownAt(TGameForm& form) {
        for (int i = 1; i <= 6; ++i) Watch(form.Widget(TermLabel(i)));
        Watch(form.Widget(Control::lEqual));
    }
    std::vector<std::pair<QObject*, std::int64_t>> shown;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) shown.emplace_back(o, WallMs());
        return false;
    }

private:
    void Watch(QWidget* w) { w->installEventFilter(this); }
};

// What the service reported about the game's messages.
struct Reports {
    bool connected = false;
    std::map<std::size_t, QString> sent;  // by the service's message number
    std::set<std::size_t> cancelled, ended;
    void Listen(TGameForm& form) {
        TGameFormPeer::OnVoiceEvent(form) = [this](const VoiceEvent& e) {
            connected |= e.kind == VoiceEvent::Connected;
            if (e.kind == VoiceEvent::Sent) sent[e.id] = QString::fromStdString(e.words);
            if (e.kind == VoiceEvent::Cancelled) cancelled.insert(e.id);
            if (e.kind == VoiceEvent::Ended) ended.insert(e.id);
        };
    }
    QStringList Words(const std::set<std::size_t>& ids) const {
        QStringList v;
        for (std::size_t id : ids)
            if (sent.count(id)) v << sent.at(id);
        return v;
    }
};

TSettings Voice(int pace, bool on = true) {
    return TSettings{std::to_string(pace), std::nullopt, on ? std::optional<std::string>("1") : std::nullopt};
}

// A game reading aloud through a private service with the module given,
// with what the service reports and when each term appeared.
struct VoicedGame {
    explicit VoicedGame(SpeechServices::Module module) : services(module) {}
    // Starts the service and shows the game at the pace, its voice connected;
    // false, and why, if it could not be.
    bool Open(int pace, QString* why) { return Open(Voice(pace), why); }
    bool Open(const TSettings& settings, QString* why) {
        if (!services.Start(why)) return false;
        address.emplace(services.Address());
        form = ShowForm(settings);
        reports.Listen(*form);
        shownAt.emplace(*form);
        // A term said before the connection is open would give way to the next.
        if (QTest::qWaitFor([this] { return reports.connected; }, 20000)) return true;
        *why = QStringLiteral("the service never reported the connection open");
        return false;
    }
    SpeechServices services;
    std::optional<SpeechAddress> address;
    std::unique_ptr<TGameForm> form;
    Reports reports;
    std::optional<ShownAt> shownAt;
};

// The six terms' words and the question's, in the order they are said.
QStringList RoundWords(TGameForm& form) {
    QStringList v;
    for (std::int32_t t : form.Game().State().terms) v << QString::fromStdString(TermWords(t));
    return v << QString::fromUtf8(kQuestionWords);
}

}  // namespace

class SpeechTest : public QObject {
    Q_OBJECT
private slots:
    void aRoundIsSaidTermByTermEachCutOffByTheNext();
    void listeningEachTermWaitsForTheEndOfTheOneBefore();
    void withTheVoiceOffNothingIsSaid();
    void withNoSpeechServiceTheGamePlaysOn();
    void aServiceThatNeverAnswersHoldsNothingUp();
    void espeakSoundsEachTermInTurn();
};

// The recording module takes two seconds over each text, far longer than a
// term stays on screen: every term is cut off by the next, the question by nothing.
void SpeechTest::aRoundIsSaidTermByTermEachCutOffByTheNext() {
    VoicedGame game(SpeechServices::Module::Recorder);
    QString why;
    QVERIFY2(game.Open(500, &why), qPrintable(why));
    QTest::keyClick(game.form->Widget(Control::bStart), Qt::Key_Space);
    QTRY_COMPARE_WITH_TIMEOUT(game.services.Said().size(), std::size_t{7}, 30000);
    const auto said = game.services.Said();
    QStringList words;
    for (const auto& l : said) words << l.words;
    QCOMPARE(words, RoundWords(*game.form));

    // Each text reached the module after its label appeared (the first term
    // lands on a label already on screen, shown as the round starts). How
    // soon after is a figure of the benchmarks.
    QCOMPARE(game.shownAt->shown.size(), std::size_t{6});  // terms 2 to 6 and the question
    for (int i = 1; i < 7; ++i)
        QVERIFY2(said[i].ms >= game.shownAt->shown[i - 1].second,
                 qPrintable(QStringLiteral("%1 said at %2, shown at %3").arg(said[i].words).arg(said[i].ms).arg(game.shownAt->shown[i - 1].second)));

    // The service reports each term cancelled by the one after it, and the question said to its end.
    const QStringList terms = RoundWords(*game.form).mid(0, 6);
    QTRY_COMPARE_WITH_TIMEOUT(game.reports.Words(game.reports.cancelled), terms, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(game.reports.Words(game.reports.ended), QStringList{QString::fromUtf8(kQuestionWords)}, 10000);
    game.form.reset();
}

// By ear alone, the same two seconds a text, far longer than the pace and
// within the voice's limit: no term is shown, each term waits past its pace
// for the service's end of it and the next comes as that end is heard, so
// none is cut off.
void SpeechTest::listeningEachTermWaitsForTheEndOfTheOneBefore() {
    VoicedGame game(SpeechServices::Module::Recorder);
    TSettings settings = Voice(300, false);
    settings.listening = "1";
    QString why;
    QVERIFY2(game.Open(settings, &why), qPrintable(why));
    // The round's phase as each end is heard, and once the window has handled it.
    std::vector<std::pair<int, int>> phases;
    const auto report = TGameFormPeer::OnVoiceEvent(*game.form);
    TGameForm* form = game.form.get();
    TGameFormPeer::OnVoiceEvent(*game.form) = [&, form](const VoiceEvent& e) {
        report(e);
        if (e.kind != VoiceEvent::Ended) return;
        const int before = form->Game().State().phase;
        QMetaObject::invokeMethod(
            form, [&, form, before] { phases.emplace_back(before, form->Game().State().phase); }, Qt::QueuedConnection);
    };
    QTest::keyClick(game.form->Widget(Control::bStart), Qt::Key_Space);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), game.form->Widget(Control::eAns), 60000);
    QTRY_COMPARE_WITH_TIMEOUT(game.reports.Words(game.reports.ended), RoundWords(*game.form), 10000);
    QCOMPARE(game.reports.Words(game.reports.cancelled), QStringList{});
    QStringList words;
    for (const auto& l : game.services.Said()) words << l.words;
    QCOMPARE(words, RoundWords(*game.form));
    // Only the question appeared; the first term's label, on screen as the
    // window opens, went with "Start Round".
    QCOMPARE(game.shownAt->shown.size(), std::size_t{1});
    QCOMPARE(game.shownAt->shown[0].first, game.form->Widget(Control::lEqual));
    for (int i = 1; i <= 6; ++i) QVERIFY(game.form->Widget(TermLabel(i))->isHidden());
    QTRY_COMPARE(phases.size(), std::size_t{7});
    QCOMPARE(phases, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 7}}));
    game.form.reset();
}

void SpeechTest::withTheVoiceOffNothingIsSaid() {
    SpeechServices services(SpeechServices::Module::Recorder);
    QString why;
    QVERIFY2(services.Start(&why), qPrintable(why));
    const SpeechAddress address(services.Address());
    BoxCloser boxes;
    auto form = ShowForm(Voice(20, false));
    QVERIFY(!TGameFormPeer::VoiceOn(*form));
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
    Type(*form, QStringLiteral("99"));
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QCOMPARE(services.Said().size(), std::size_t{0});
    form.reset();
}

void SpeechTest::withNoSpeechServiceTheGamePlaysOn() {
    QTemporaryDir dir;
    const SpeechAddress address("unix_socket:" + dir.path().toLocal8Bit() + "/none.sock");
    BoxCloser boxes;
    auto form = ShowForm(Voice(20));
    // libspeechd may try to start a service there first, which takes a while.
    QTRY_COMPARE_WITH_TIMEOUT(boxes.seen.size(), std::size_t{1}, 20000);
    QCOMPARE(boxes.seen[0].text, QString::fromUtf8(kNoSpeechService));
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
    Type(*form, Sum(*form));
    QCOMPARE(boxes.seen.size(), std::size_t{2});  // the verdict; the box about the voice came only once
    QCOMPARE(form->Game().State().problemsDone, 1);
    form.reset();
}

// A service that takes the connection and then never answers: the round and
// the verdict go on at their pace, and the window closes without waiting on it.
void SpeechTest::aServiceThatNeverAnswersHoldsNothingUp() {
    QTemporaryDir dir;
    const QByteArray path = dir.path().toLocal8Bit() + "/mute.sock";
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, path.constData(), sizeof a.sun_path - 1);
    QVERIFY(::bind(server, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0);
    QVERIFY(::listen(server, 4) == 0);  // the kernel accepts; nothing ever reads or replies
    const SpeechAddress address("unix_socket:" + path);
    BoxCloser boxes;
    auto form = ShowForm(Voice(20));
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    QTRY_COMPARE(QApplication::focusWidget(), form->Widget(Control::eAns));
    Type(*form, Sum(*form));
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QCOMPARE(boxes.seen[0].text.trimmed().left(5), QStringLiteral("Right"));
    QTRY_COMPARE(form->Game().State().phase, 7);  // the next problem ran to its question too
    form.reset();
    ::close(server);
}

// The real voice: seven stretches of sound reach the sink, each after its
// label appeared (how soon after is a figure of the benchmarks).
void SpeechTest::espeakSoundsEachTermInTurn() {
    VoicedGame game(SpeechServices::Module::Espeak);
    QString why;
    QVERIFY2(game.Open(1500, &why), qPrintable(why));
    game.services.Sink().Clear();
    const std::int64_t start = WallMs();
    QTest::keyClick(game.form->Widget(Control::bStart), Qt::Key_Space);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), game.form->Widget(Control::eAns), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(game.services.Sink().Stretches().size() >= 7 &&
                                 game.services.Sink().Stretches().back().endMs > game.services.Sink().Stretches().back().startMs,
                             15000);
    const auto stretches = game.services.Sink().Stretches();
    QString seen;
    for (const auto& s : stretches) seen += QStringLiteral(" %1-%2").arg(s.startMs - start).arg(s.endMs - start);
    QCOMPARE(stretches.size(), std::size_t{7});
    QCOMPARE(game.shownAt->shown.size(), std::size_t{6});
    std::vector<std::int64_t> appeared{start};
    for (const auto& s : game.shownAt->shown) appeared.push_back(s.second);
    for (int i = 0; i < 7; ++i) QVERIFY2(stretches[i].startMs >= appeared[i], qPrintable(seen));
    game.form.reset();
}

QTEST_MAIN(SpeechTest)
#include "speech_test.moc"
