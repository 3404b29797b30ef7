// The desktop voice on its worker thread: one connection to speech-dispatcher,
// a request slot that holds only the newest words, and the service's
// notifications passed on to the window.
#include "ui/voice.h"

#include <QStandardPaths>

#include <dlfcn.h>
#include <libspeechd.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

namespace ossiby {

struct TVoice::Shared {
    std::mutex m;
    std::condition_variable cv;
    std::optional<std::string> pending;
    std::uint64_t said = 0;  // Say's calls so far: the pending words' number
    bool stop = false;
    bool finished = false;
    bool gone = false;  // the voice is destroyed: no one listens any more
    int telling = 0;    // listener calls under way
    Listener listener;
    std::string language;
    int rate = 0;

    // The listener is called outside the lock, and never once the voice's
    // destructor has seen no call under way.
    void Tell(const VoiceEvent& e) {
        {
            std::lock_guard<std::mutex> lock(m);
            if (gone || !listener) return;
            ++telling;
        }
        listener(e);
        std::lock_guard<std::mutex> lock(m);
        --telling;
        cv.notify_all();
    }
};

namespace {

// libspeechd's callbacks carry no user data, and asking the service for the
// client's number crashes the library when the service has gone: the one
// voice that is connected hears them. Never destroyed: a voice thread left
// to a hung service may still reach it after main has returned.
struct Connected {
    std::mutex m;
    std::weak_ptr<TVoice::Shared> voice;
};
Connected& TheConnected() {
    static Connected* const connected = new Connected;
    return *connected;
}

void Notified(std::size_t msgId, std::size_t /*clientId*/, SPDNotificationType type) {
    std::shared_ptr<TVoice::Shared> shared;
    {
        std::lock_guard<std::mutex> lock(TheConnected().m);
        shared = TheConnected().voice.lock();
    }
    if (!shared) return;
    const VoiceEvent::Kind kind = type == SPD_EVENT_BEGIN ? VoiceEvent::Begun
                                  : type == SPD_EVENT_END ? VoiceEvent::Ended
                                                          : VoiceEvent::Cancelled;
    shared->Tell({kind, msgId, {}});
}

// speech-dispatcher's client library, loaded by the voice's own thread the
// first time the voice is on: a game played in silence never loads it.
struct Speechd {
    decltype(&spd_open2) open2 = nullptr;
    decltype(&spd_set_language) setLanguage = nullptr;
    decltype(&spd_set_voice_rate) setVoiceRate = nullptr;
    decltype(&spd_set_notification_on) setNotificationOn = nullptr;
    decltype(&spd_say) say = nullptr;
    decltype(&spd_cancel) cancel = nullptr;
    decltype(&spd_close) close = nullptr;

    // Null where the library cannot be found or lacks a function.
    static const Speechd* Load() {
        // Trivially destructible, so a thread left running may read it to the end.
        static const std::optional<Speechd> loaded = []() -> std::optional<Speechd> {
            void* lib = dlopen("libspeechd.so.2", RTLD_NOW | RTLD_LOCAL);
            if (!lib) return std::nullopt;
            Speechd d;
            const auto get = [lib](auto& f, const char* name) {
                f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(lib, name));
                return f != nullptr;
            };
            if (!(get(d.open2, "spd_open2") && get(d.setLanguage, "spd_set_language") &&
                  get(d.setVoiceRate, "spd_set_voice_rate") && get(d.setNotificationOn, "spd_set_notification_on") &&
                  get(d.say, "spd_say") && get(d.cancel, "spd_cancel") && get(d.close, "spd_close")))
                return std::nullopt;
            return d;
        }();
        static_assert(std::is_trivially_destructible_v<std::optional<Speechd>>);
        return loaded ? &*loaded : nullptr;
    }
};

// Talks to the service until the voice stops it or a call fails; each call
// after connecting is checked, so a service that has gone is found at the
// next words.
void Converse(const Speechd& spd, SPDConnection* c, const std::shared_ptr<TVoice::Shared>& shared) {
    int rate;
    {
        std::lock_guard<std::mutex> lock(shared->m);
        rate = shared->rate;
    }
    if (spd.setLanguage(c, shared->language.c_str()) != 0 || spd.setVoiceRate(c, rate) != 0 ||
        spd.setNotificationOn(c, SPD_BEGIN) != 0 || spd.setNotificationOn(c, SPD_END) != 0 ||
        spd.setNotificationOn(c, SPD_CANCEL) != 0) {
        shared->Tell({VoiceEvent::Failed, 0, {}});
        return;
    }
    shared->Tell({VoiceEvent::Connected, 0, {}});
    for (;;) {
        std::string words;
        int wanted;
        std::uint64_t said;
        {
            std::unique_lock<std::mutex> lock(shared->m);
            shared->cv.wait(lock, [&] { return shared->stop || shared->pending; });
            if (shared->stop) return;
            words = std::move(*shared->pending);
            shared->pending.reset();
            wanted = shared->rate;
            said = shared->said;
        }
        // The pace has changed the voice's speed since the last words.
        if (wanted != rate && spd.setVoiceRate(c, rate = wanted) != 0) {
            shared->Tell({VoiceEvent::Failed, 0, words});
            return;
        }
        // Only the game's own messages: a screen reader's speech goes on.
        // Message priority: never cuts off a screen reader's own speech.
        const int id = spd.cancel(c) == 0 ? spd.say(c, SPD_MESSAGE, words.c_str()) : -1;
        if (id <= 0) {
            shared->Tell({VoiceEvent::Failed, 0, words});
            return;
        }
        shared->Tell({VoiceEvent::Sent, static_cast<std::size_t>(id), words, said});
    }
}

void Run(const std::shared_ptr<TVoice::Shared>& shared) {
    // A service that has gone closes the socket: writing to it must fail
    // with an error, not end the game with SIGPIPE. The library's own
    // thread, started below, inherits the mask.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    const Speechd* spd = Speechd::Load();
    char* error = nullptr;
    // The address comes from SPEECHD_ADDRESS, else the user's own socket,
    // where libspeechd starts the service if it is not running.
    SPDConnection* c = spd ? spd->open2("ossiby", "main", nullptr, SPD_MODE_THREADED, nullptr, 1, &error) : nullptr;
    std::free(error);
    if (!c) {
        shared->Tell({VoiceEvent::Unreachable, 0, {}});
    } else {
        {
            std::lock_guard<std::mutex> lock(TheConnected().m);
            TheConnected().voice = shared;
        }
        c->callback_begin = c->callback_end = c->callback_cancel = Notified;
        Converse(*spd, c, shared);
        spd->cancel(c);  // the game's voice ends with the game
        {
            std::lock_guard<std::mutex> lock(TheConnected().m);
            if (TheConnected().voice.lock() == shared) TheConnected().voice.reset();
        }
        spd->close(c);
    }
    std::lock_guard<std::mutex> lock(shared->m);
    shared->finished = true;
    shared->cv.notify_all();
}

// speech-dispatcher's rate runs from -100 to 100, its own pace at 0 and
// twice as fast at 100.
int DispatcherRate(double speed) {
    return static_cast<int>(std::lround(std::clamp((speed - 1.0) * 100.0, -100.0, 100.0)));
}

}  // namespace

TVoice::TVoice(std::string language, double speed, Listener listener) : shared_(std::make_shared<Shared>()) {
    shared_->language = std::move(language);
    shared_->rate = DispatcherRate(speed);
    shared_->listener = std::move(listener);
    std::thread([shared = shared_] { Run(shared); }).detach();
}

TVoice::~TVoice() {
    std::unique_lock<std::mutex> lock(shared_->m);
    shared_->gone = true;
    shared_->stop = true;
    shared_->cv.notify_all();
    // The listener belongs to the window being destroyed: no call of it may
    // still be under way. Each is short, so this wait is too.
    shared_->cv.wait(lock, [&] { return shared_->telling == 0; });
    // A hung service would keep the game from closing: after this it is the
    // thread's alone, which holds its own share of the state.
    shared_->cv.wait_for(lock, std::chrono::seconds(2), [&] { return shared_->finished; });
}

void TVoice::SetSpeed(double speed) {
    std::lock_guard<std::mutex> lock(shared_->m);
    shared_->rate = DispatcherRate(speed);
}

std::uint64_t TVoice::Say(std::string words) {
    std::lock_guard<std::mutex> lock(shared_->m);
    shared_->pending = std::move(words);
    shared_->cv.notify_all();
    return ++shared_->said;
}

bool SpeechServiceInstalled() { return !QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty(); }

}  // namespace ossiby
