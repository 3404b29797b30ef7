// The desktop voice on its worker thread: one connection to speech-dispatcher,
// a request slot that holds only the newest words, and the service's
// notifications passed on to the window.
#include "ui/voice.h"

#include <dlfcn.h>
#include <libspeechd.h>

#include <chrono>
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
    bool stop = false;
    bool finished = false;
    bool gone = false;  // the voice is destroyed: no one listens any more
    Listener listener;
    std::string language;
    int rate = 0;

    void Tell(const VoiceEvent& e) {
        std::lock_guard<std::mutex> lock(m);
        if (!gone && listener) listener(e);
    }
};

namespace {

// libspeechd's callbacks carry no user data, and asking the service for the
// client's number crashes the library when the service has gone: the one
// voice that is connected hears them.
std::mutex connectedMutex;
std::weak_ptr<TVoice::Shared> connected;

void Notified(std::size_t msgId, std::size_t /*clientId*/, SPDNotificationType type) {
    std::shared_ptr<TVoice::Shared> shared;
    {
        std::lock_guard<std::mutex> lock(connectedMutex);
        shared = connected.lock();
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
        return loaded ? &*loaded : nullptr;
    }
};

void Run(const std::shared_ptr<TVoice::Shared>& shared) {
    const Speechd* spd = Speechd::Load();
    char* error = nullptr;
    // The address comes from SPEECHD_ADDRESS, else the user's own socket,
    // where libspeechd starts the service if it is not running.
    SPDConnection* c = spd ? spd->open2("ossiby", "main", nullptr, SPD_MODE_THREADED, nullptr, 1, &error) : nullptr;
    std::free(error);
    if (!c) {
        shared->Tell({VoiceEvent::Unreachable, 0, {}});
    } else {
        spd->setLanguage(c, shared->language.c_str());
        int rate;
        {
            std::lock_guard<std::mutex> lock(shared->m);
            rate = shared->rate;
        }
        spd->setVoiceRate(c, rate);
        {
            std::lock_guard<std::mutex> lock(connectedMutex);
            connected = shared;
        }
        c->callback_begin = c->callback_end = c->callback_cancel = Notified;
        spd->setNotificationOn(c, SPD_BEGIN);
        spd->setNotificationOn(c, SPD_END);
        spd->setNotificationOn(c, SPD_CANCEL);
        shared->Tell({VoiceEvent::Connected, 0, {}});
        for (;;) {
            std::string words;
            int wanted;
            {
                std::unique_lock<std::mutex> lock(shared->m);
                shared->cv.wait(lock, [&] { return shared->stop || shared->pending; });
                if (shared->stop) break;
                words = std::move(*shared->pending);
                shared->pending.reset();
                wanted = shared->rate;
            }
            if (wanted != rate) spd->setVoiceRate(c, rate = wanted);
            // Only the game's own messages: a screen reader's speech goes on.
            spd->cancel(c);
            // Message priority: never cuts off a screen reader's own speech.
            const int id = spd->say(c, SPD_MESSAGE, words.c_str());
            shared->Tell({VoiceEvent::Sent, id > 0 ? static_cast<std::size_t>(id) : 0, words});
        }
        spd->cancel(c);  // the game's voice ends with the game
        {
            std::lock_guard<std::mutex> lock(connectedMutex);
            if (connected.lock() == shared) connected.reset();
        }
        spd->close(c);
    }
    std::lock_guard<std::mutex> lock(shared->m);
    shared->finished = true;
    shared->cv.notify_all();
}

}  // namespace

TVoice::TVoice(std::string language, int rate, Listener listener) : shared_(std::make_shared<Shared>()) {
    shared_->language = std::move(language);
    shared_->rate = rate;
    shared_->listener = std::move(listener);
    std::thread([shared = shared_] { Run(shared); }).detach();
}

TVoice::~TVoice() {
    std::unique_lock<std::mutex> lock(shared_->m);
    shared_->gone = true;
    shared_->stop = true;
    shared_->cv.notify_all();
    // A hung service would keep the game from closing: after this it is the
    // thread's alone, which holds its own share of the state.
    shared_->cv.wait_for(lock, std::chrono::seconds(2), [&] { return shared_->finished; });
}

void TVoice::SetRate(int rate) {
    std::lock_guard<std::mutex> lock(shared_->m);
    shared_->rate = rate;
}

void TVoice::Say(std::string words) {
    std::lock_guard<std::mutex> lock(shared_->m);
    shared_->pending = std::move(words);
    shared_->cv.notify_all();
}

}  // namespace ossiby
