// The desktop voice on its worker thread: one connection to speech-dispatcher,
// a request slot that holds only the newest words, and the service's
// notifications passed on to the window.
#include "ui/voice.h"

#include <libspeechd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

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

void Run(const std::shared_ptr<TVoice::Shared>& shared) {
    char* error = nullptr;
    // The address comes from SPEECHD_ADDRESS, else the user's own socket,
    // where libspeechd starts the service if it is not running.
    SPDConnection* c = spd_open2("ossiby", "main", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
    std::free(error);
    if (!c) {
        shared->Tell({VoiceEvent::Unreachable, 0, {}});
    } else {
        spd_set_language(c, shared->language.c_str());
        spd_set_voice_rate(c, shared->rate);
        {
            std::lock_guard<std::mutex> lock(connectedMutex);
            connected = shared;
        }
        c->callback_begin = c->callback_end = c->callback_cancel = Notified;
        spd_set_notification_on(c, SPD_BEGIN);
        spd_set_notification_on(c, SPD_END);
        spd_set_notification_on(c, SPD_CANCEL);
        shared->Tell({VoiceEvent::Connected, 0, {}});
        for (;;) {
            std::string words;
            {
                std::unique_lock<std::mutex> lock(shared->m);
                shared->cv.wait(lock, [&] { return shared->stop || shared->pending; });
                if (shared->stop) break;
                words = std::move(*shared->pending);
                shared->pending.reset();
            }
            // Only the game's own messages: a screen reader's speech goes on.
            spd_cancel(c);
            // Message priority: never cuts off a screen reader's own speech.
            const int id = spd_say(c, SPD_MESSAGE, words.c_str());
            shared->Tell({VoiceEvent::Sent, id > 0 ? static_cast<std::size_t>(id) : 0, words});
        }
        spd_cancel(c);  // the game's voice ends with the game
        {
            std::lock_guard<std::mutex> lock(connectedMutex);
            if (connected.lock() == shared) connected.reset();
        }
        spd_close(c);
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

void TVoice::Say(std::string words) {
    std::lock_guard<std::mutex> lock(shared_->m);
    shared_->pending = std::move(words);
    shared_->cv.notify_all();
}

}  // namespace ossiby
