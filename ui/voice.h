// The desktop voice: speech-dispatcher through libspeechd, on a thread of its
// own, so that a slow or hung speech service never holds up the window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ossiby {

// What the voice hears back from the speech service about the game's own messages.
struct VoiceEvent {
    // Failed: a call to the service returned an error (the service gone,
    // say); the voice says nothing more.
    enum Kind { Unreachable, Connected, Failed, Sent, Begun, Ended, Cancelled } kind;
    std::size_t id = 0;  // the service's number for the message
    std::string words;   // for Sent
    // For Sent: the number Say returned for these words (words that gave
    // way to newer ones before they were sent have none).
    std::uint64_t said = 0;
};

class TVoice {
public:
    // Called on the voice's own threads, outside its lock, never after the
    // voice is destroyed.
    using Listener = std::function<void(const VoiceEvent&)>;

    // Opens the connection on the voice's thread; an unreachable service is
    // reported once, as Unreachable, a failure after it as Failed, and every
    // Say after either is dropped. speed is a multiple of the voice's own pace.
    TVoice(std::string language, double speed, Listener listener);
    // Waits a moment for the service to let go of the connection; a service
    // that does not answer is left to the voice's thread.
    ~TVoice();
    TVoice(const TVoice&) = delete;
    TVoice& operator=(const TVoice&) = delete;

    // Says words at once, cutting off the game's previous message; words
    // still waiting for the thread give way to the newest. Returns the
    // words' number, 1 for the first, which their Sent event carries.
    std::uint64_t Say(std::string words);
    // The speed for every later message, a multiple of the voice's own pace.
    void SetSpeed(double speed);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

// True where the speech service's program is on the PATH: the read-aloud
// voice can start. Nothing is started.
bool SpeechServiceInstalled();

}  // namespace ossiby
