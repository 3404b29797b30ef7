// Each term's first sound with the voice on: the reveal replayed, reading each
// term aloud through a private speech-dispatcher and espeak-ng into a private
// sound server, whose sink this program reads.
#include <algorithm>
#include <cstdio>

#include "bench/bench_rows.h"
#include "bench/play.h"
#include "bench/reveal.h"
#include "support/speech_services.h"

namespace ossiby::bench {

namespace {

// Each term's first sound: the first stretch of sound at the sink that starts
// after the term appeared and before the next change on screen.
void ReportFirstSound(const RevealResult& r, const std::vector<speechtest::SinkListener::Stretch>& stretches,
                      const std::string& platform) {
    std::vector<double> delays;
    int silent = 0;
    for (std::int64_t shown : r.termShownMs) {
        const auto next = std::upper_bound(r.changeMs.begin(), r.changeMs.end(), shown);
        const std::int64_t until = next == r.changeMs.end() ? shown + r.pace : *next;
        const auto s = std::find_if(stretches.begin(), stretches.end(),
                                    [&](const auto& st) { return st.startMs >= shown && st.startMs < until; });
        if (s == stretches.end()) {
            ++silent;
            std::fprintf(stderr, "voice: no sound for the term shown at %lld\n", static_cast<long long>(shown));
            continue;
        }
        delays.push_back(static_cast<double>(s->startMs - shown));
        std::fprintf(stderr, "voice: first sound %.0f ms after its term\n", delays.back());
    }
    const bool all = silent == 0 && !delays.empty();
    Row(Format("7 voice, pace %d: term to first sound at the sink, median of %zu", r.pace, delays.size()), platform,
        Format("%.0f ms (%d terms silent)", Median(delays), silent), "<= 100 ms", all && Median(delays) <= 100);
    Row(Format("7 voice, pace %d: term to first sound at the sink, worst", r.pace), platform,
        Format("%.0f ms", Max(delays)), "<= 200 ms", all && Max(delays) <= 200);
}

}  // namespace

int RunVoice(const std::string& platform) {
    speechtest::SpeechServices services(speechtest::SpeechServices::Module::Espeak);
    QString why;
    if (!services.Start(&why)) {
        std::fprintf(stderr, "ossiby_bench_play voice: %s\n", qPrintable(why));
        return 1;
    }
    const speechtest::SpeechAddress address(services.Address());
    RevealResult fast, slow;
    if (!PlayFastThenSlow(true, &fast, &slow)) return 1;
    ReportReveal(fast, true, platform, ", voice on");
    ReportReveal(slow, false, platform, ", voice on");
    ReportFirstSound(fast, services.Sink().Stretches(), platform);
    return 0;
}

}  // namespace ossiby::bench
