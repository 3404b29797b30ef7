// Fuzz target: the game core played by a byte stream through the fake window,
// every event and tick checked by the soak's player.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/core/fake_window.h"
#include "tests/core/play_driver.h"

namespace {

using ossiby::Control;
using ossiby::TimerId;

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return pos_ >= size_; }
    std::uint8_t Byte() { return Empty() ? 0 : data_[pos_++]; }
    std::uint32_t Word() { return Byte() | std::uint32_t{Byte()} << 8; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace

// Byte 0 picks the pace and the problem kind, bytes 1-2 the generator's seed;
// then each event is one byte, some followed by their argument.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ossiby::testing;
    Bytes in(data, size);
    const std::uint8_t setup = in.Byte();
    const char* paces[] = {"3000", "1000", "1", "2", "10", "999", "7", "100"};
    ossiby::TSettings settings{std::string(paces[setup & 7]), std::string((setup & 8) ? "2" : "1")};
    GameFixture f(settings, in.Word());

    // A box stays open up to 65.5 s, then closes; the byte after a Quit box's time answers it.
    BoxPolicy boxes{[&] { return std::int64_t{in.Word()}; }, [&] { return (in.Byte() & 1) != 0; }};
    Player p(f, boxes, [](const std::string& what) {
        std::fprintf(stderr, "play: %s\n", what.c_str());
        std::abort();
    });

    while (!in.Empty() && p.Ok()) {
        switch (in.Byte() % 13) {
            case 0: p.Key(static_cast<char>(in.Byte())); break;
            case 1: p.Backspace(); break;
            case 2: p.ClearAnswer(); p.Type(p.RightAnswer()); break;
            case 3: p.Key('\r'); break;
            case 4: p.Wait(in.Word()); break;
            case 5: p.NextTick(TimerId::tOneTerm); break;
            case 6: p.NextTick(TimerId::tTimeTaken); break;
            case 7: p.Click(Control::bStart); break;
            case 8: p.Click(Control::bHow); break;
            case 9: p.Click(Control::bAbout); break;
            case 10: p.Click(Control::buAboutQuit); break;
            case 11: p.Click(Control::bQuit); break;
            case 12: p.ClearAnswer(); break;
        }
    }
    return 0;
}
