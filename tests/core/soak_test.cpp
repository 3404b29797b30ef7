// A long game on the virtual clock: a thousand sets of seeded random play,
// with the screen checked after every event and every tick.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <unistd.h>

#include "core/game.h"
#include "tests/core/fake_window.h"
#include "runtime/record_file.h"
#include "tests/core/play_driver.h"

namespace ossiby::testing {
namespace {

std::string Hex(std::int32_t n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%X", static_cast<unsigned>(n));
    return buffer;
}

// What the soak played, as the child typed it.
struct Played {
    std::vector<TChain> problems;  // each answered right, in order
    int right = 0, wrong = 0, notNumbers = 0, interruptions = 0;
};

void PlayAThousandSets(GameFixture& f, Played& played);

TEST(Soak, AThousandSetsOfRandomPlay) {
    GameFixture f;  // the default pace, 3000 ms
    Played played;
    PlayAThousandSets(f, played);
}

// The same play keeping progress in a file of a private folder, read back whole.
TEST(Soak, AThousandKeptSetsReadBackAsPlayed) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("ossiby-soak-" + std::to_string(getpid()));
    const std::string path = (folder / "ossiby" / "progress.csv").string();
    TSettings settings{std::nullopt, std::nullopt};
    settings.keepProgress = "1";
    GameFixture f(settings);
    f.window.keep = [&](const std::string& records) { return AppendRecords(path, kProgressHeader, records); };
    Played played;
    PlayAThousandSets(f, played);

    const auto text = ReadRecords(path);
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(text);
    const TProgress p = ReadProgress(*text);
    EXPECT_EQ(p.skipped, 0);
    ASSERT_EQ(p.sets.size(), 1000u);
    std::size_t n = 0;
    int answers = 0;
    for (const TKeptSet& s : p.sets) {
        ASSERT_EQ(s.problems.size(), 20u) << s.id;
        ASSERT_TRUE(s.end && s.end->finished) << s.id;
        std::int32_t points = 0;
        for (const TProblemRecord& r : s.problems) {
            ASSERT_LT(n, played.problems.size());
            ASSERT_EQ(r.terms, played.problems[n]) << "problem " << n;
            ++n;
            answers += static_cast<int>(r.answers.size());
            points += r.points;
            EXPECT_EQ(r.paceMs, 3000);
        }
        EXPECT_EQ(s.end->points, points) << s.id;
    }
    EXPECT_EQ(n, played.problems.size());
    EXPECT_EQ(answers, played.right + played.wrong + played.notNumbers);  // every answer tried, none lost
}

void PlayAThousandSets(GameFixture& f, Played& played) {
    std::mt19937 rng(20090726);  // mt19937's output is fixed by the standard; no distributions, whose output is not
    const auto pick = [&](std::uint32_t n) { return static_cast<std::uint32_t>(rng() % n); };

    std::string failure;
    // Boxes close at once or after up to 8 s; Quit is always answered No.
    Player p(f, BoxPolicy{[&] { return pick(3) == 0 ? 0 : std::int64_t{pick(8000)}; }, [] { return false; }},
             [&](const std::string& what) { failure = what; });

    int &right = played.right, &wrong = played.wrong, &notNumbers = played.notNumbers,
        &interruptions = played.interruptions;
    const auto interrupt = [&] {
        ++interruptions;
        const Control c[] = {Control::bHow, Control::bAbout, Control::buAboutQuit, Control::bQuit};
        p.Click(c[pick(4)]);
    };
    const auto answer = [&] {
        const std::int32_t sum = f.S().expectedAnswer;
        std::string text;
        const auto kind = pick(20);
        if (kind < 12) {
            ++right;
            played.problems.push_back(f.S().terms);
            const std::string forms[] = {std::to_string(sum), "+" + std::to_string(sum), " " + std::to_string(sum),
                                         "00" + std::to_string(sum), "$" + Hex(sum), "0x" + Hex(sum), "x" + Hex(sum)};
            text = forms[pick(7)];
        } else if (kind < 17) {
            ++wrong;
            std::int32_t n = static_cast<std::int32_t>(pick(200)) - 99;
            if (n == sum) n = sum + 1 + static_cast<std::int32_t>(pick(5));
            text = std::to_string(n);
        } else {
            ++notNumbers;
            const char* forms[] = {"abc", "1e3", "-", "$", "0x", "12a", "+-1", "1 ", "x-1", "--5", " ", "$G"};
            text = forms[pick(12)];
        }
        p.ClearAnswer();
        p.Type(text);
        p.Key('\r');
    };

    const auto started = std::chrono::steady_clock::now();
    while (p.Ok() && p.SetsCompleted() < 1000) {
        if (p.Asking()) {
            // Thinking, perhaps interrupted at some moment of it.
            p.Wait(pick(12000));
            if (pick(4) == 0) {
                interrupt();
                p.Wait(pick(3000));
            }
            answer();
        } else if (p.Revealing()) {
            if (pick(6) == 0) interrupt();
            else if (pick(2) == 0) p.NextTick(TimerId::tOneTerm);
            else p.Wait(pick(4000));
        } else if (p.Idle()) {
            if (pick(3) == 0) interrupt();
            p.Wait(pick(5000));
            p.Click(Control::bStart);
        } else {
            failure = "stuck: no question, no terms running and Start Round disabled";
            break;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    ASSERT_EQ(failure, "");
    EXPECT_EQ(p.SetsCompleted(), 1000);
    EXPECT_EQ(f.window.terminations, 0);
    // Every kind of play really happened, often.
    EXPECT_EQ(right, 20 * 1000);  // each right answer, in any accepted form, counted once
    EXPECT_GT(wrong, 1000);
    EXPECT_GT(notNumbers, 1000);
    EXPECT_GT(interruptions, 1000);
    std::printf("soak: %ld events, %d sets, %d right, %d wrong, %d not numbers, %d interruptions, %.0f virtual min, %.2f s\n",
                p.Events(), p.SetsCompleted(), right, wrong, notNumbers, interruptions, f.window.now / 60000.0, seconds);
}

}  // namespace
}  // namespace ossiby::testing
