// Start-up: the settings, the defaults, the idle window and the score panel.
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/spoken.h"
#include "tests/core/fake_window.h"
#include "tests/core/game_peer.h"

namespace ossiby::testing {
namespace {

// The settings file's messages, from the settings table.
const char* const kPaceNotNumber = Setting("pace").notValid.inFile;
// The expected messages come from the table's settings-file texts, so these tests follow any
// change of wording there.
const char* const kPaceNotPositive = Setting("pace").outOfRange.inFile;
const char* const kReadAloudNotValid = Setting("readAloud").notValid.inFile;

TEST(StartUp, LeavesTheWindowIdleWithBlankStatistics) {
    GameFixture f;
    const auto& w = f.window;
    EXPECT_EQ(w.Caption(Control::Form), kFormCaption);
    EXPECT_EQ(w.title, "Ossiby");
    // The defaults are 3000 ms pace, kind "1" and 20 problems in a set.
    EXPECT_EQ(f.S().paceMs, 3000);
    EXPECT_EQ(f.S().problemKind, "1");
    EXPECT_EQ(f.S().setSize, 20);
    EXPECT_EQ(TGamePeer::Random(f.game).Seed(), 12345u);  // seeded from the clock reading
    for (Control hidden : {Control::lEqual, Control::buAboutQuit, Control::meAbout, Control::lWhatDoes, Control::eAns})
        EXPECT_FALSE(w.Visible(hidden));
    EXPECT_TRUE(w.Enabled(Control::bStart));
    EXPECT_EQ(w.alignedClient, Control::meAbout);
    EXPECT_EQ(w.Caption(Control::pScores), "");
    EXPECT_EQ(w.Caption(Control::lPtsSoFar), "0");
    // While no problem is done, the percent shows "- - -" and the previous problem's points show
    // "- -".
    EXPECT_EQ(w.Caption(Control::lPerSoFar), "- - -");
    EXPECT_EQ(w.Caption(Control::lProbsDone), "0");
    EXPECT_EQ(w.Caption(Control::lPts4Prev), "- -");
    EXPECT_TRUE(w.boxes.empty());
    // The point tick runs free from creation; the term timer is stopped at the pace.
    EXPECT_TRUE(w.TimerOf(TimerId::tTimeTaken).armed);
    EXPECT_EQ(w.TimerOf(TimerId::tTimeTaken).period, 1000u);
    EXPECT_FALSE(w.TimerOf(TimerId::tOneTerm).armed);
    // The term timer's interval already equals the pace even though it is not armed; it is read
    // through TGamePeer.
    EXPECT_EQ(TGamePeer::Timer(f.game, TimerId::tOneTerm).Interval(), 3000u);
}

struct PaceCase {
    const char* name;
    std::optional<std::string> pace;
    std::int32_t paceMs;
    const char* message;  // nullptr: no box
};

// Accepted: plain decimal, leading blanks and $-hexadecimal ("  $3E8" is 1000). Refused as not a
// number: empty, a trailing blank, 2147483648 and hex past 7FFFFFFF. Zero, "-0" and negatives are
// refused as out of range. Each refusal keeps 3000 and opens exactly one box.
TEST(StartUp, PaceSetting) {
    const PaceCase cases[] = {
        {"absent", std::nullopt, 3000, nullptr},
        {"one second", "1000", 1000, nullptr},
        {"leading blanks and hexadecimal", "  $3E8", 1000, nullptr},
        {"not a number", "abc", 3000, kPaceNotNumber},
        {"present but empty", "", 3000, kPaceNotNumber},
        {"trailing blank", "1000 ", 3000, kPaceNotNumber},
        {"beyond 32 bits", "2147483648", 3000, kPaceNotNumber},
        {"hexadecimal beyond 7FFFFFFF", "$FFFFFFFFF", 3000, kPaceNotNumber},
        {"zero", "0", 3000, kPaceNotPositive},
        {"minus zero", "-0", 3000, kPaceNotPositive},
        {"negative", "-5", 3000, kPaceNotPositive},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // TSettings' first two members are pace and then problemKind.
        GameFixture f(TSettings{c.pace, std::nullopt});
        EXPECT_EQ(f.S().paceMs, c.paceMs);
        EXPECT_EQ(TGamePeer::Timer(f.game, TimerId::tOneTerm).Interval(), static_cast<std::uint32_t>(c.paceMs));
        if (!c.message) {
            EXPECT_TRUE(f.window.boxes.empty());
            continue;
        }
        ASSERT_EQ(f.window.boxes.size(), 1u);
        const auto& box = f.window.boxes[0];
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.title, "ossiby");  // shown before the game sets its own title
        EXPECT_EQ(box.kind, BoxRecord::Message);
        EXPECT_EQ(box.x, -1);  // centred
        EXPECT_EQ(box.y, -1);
        // A refused pace does not stop start-up: the title is set and Start stays enabled.
        EXPECT_EQ(f.window.title, "Ossiby");  // start-up went on
        EXPECT_TRUE(f.window.Enabled(Control::bStart));
    }
}

// Settings read from the page address must never mention the ini file.
TEST(StartUp, SettingMessagesNameTheStoreTheSettingCameFrom) {
    const struct {
        std::optional<std::string> pace, readAloud;
        const char* fileMessage;
    } cases[] = {
        {"abc", std::nullopt, kPaceNotNumber},
        {"0", std::nullopt, kPaceNotPositive},
        {std::nullopt, "yes", kReadAloudNotValid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileMessage);
        TSettings settings{c.pace, std::nullopt};
        settings.readAloud = c.readAloud;
        settings.store = SettingsStore::PageAddress;
        GameFixture f(settings);
        ASSERT_EQ(f.window.boxes.size(), 1u);
        const std::string& text = f.window.boxes[0].text;
        EXPECT_EQ(text.find("ossiby.ini"), std::string::npos) << text;
        // The same words as the settings file's message, with the page address in its place.
        std::string expected = c.fileMessage;
        // "ossiby/ossiby.ini" is 17 characters, so exactly that path is swapped for "the page
        // address".
        expected.replace(expected.find("ossiby/ossiby.ini"), 17, "the page address");
        EXPECT_EQ(text, expected);
        // Each refused value falls back to its default: pace 3000 and the voice off.
        EXPECT_EQ(f.S().paceMs, 3000);
        EXPECT_FALSE(f.S().readAloud);
    }
}

// The kind is the text up to its first blank, with no number parsing: "1 x" gives "1", " 1" gives
// "" because the blank comes first, and "01" stays "01".
TEST(StartUp, ProblemKindIsCutAtItsFirstBlank) {
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {std::nullopt, "1"}, {"1", "1"}, {"1 x", "1"}, {" 1", ""}, {"01", "01"}, {"", ""}, {"2 3 4", "2"},
    };
    for (const auto& [setting, kind] : cases) {
        SCOPED_TRACE(setting.value_or("(absent)"));
        GameFixture f(TSettings{std::nullopt, setting});
        EXPECT_EQ(f.S().problemKind, kind);
    }
}

// The percent is points times 4 over problems done, with the remainder dropped: 50 over 3 gives
// 66.67, shown as "66", and 29 over 2 gives "58".
TEST(ScorePanel, PercentIsTheExactWholeNumberQuotient) {
    const struct {
        int done, points;
        const char* percent;
    } cases[] = {{1, 25, "100"}, {2, 33, "66"}, {3, 50, "66"}, {4, 57, "57"}, {2, 29, "58"}, {20, 0, "0"}, {20, 500, "100"}};
    for (const auto& c : cases) {
        GameFixture f;
        // The state is set directly and UpdateScoreLabels redraws the panel from it; the 7 for the
        // previous problem must be shown unchanged.
        f.game.State().problemsDone = static_cast<std::uint8_t>(c.done);
        f.game.State().totalPoints = c.points;
        f.game.State().pointsForPrevious = 7;
        f.game.UpdateScoreLabels();
        EXPECT_EQ(f.Label(Control::lPerSoFar), c.percent) << c.points << " over " << c.done;
        EXPECT_EQ(f.Label(Control::lProbsDone), std::to_string(c.done));
        EXPECT_EQ(f.Label(Control::lPtsSoFar), std::to_string(c.points));
        EXPECT_EQ(f.Label(Control::lPts4Prev), "7");
    }
}

// With no problem done, the percent keeps its dashes instead of dividing by zero, while the
// previous problem's points become "0".
TEST(ScorePanel, PercentKeepsItsTextWhileNoProblemIsDone) {
    GameFixture f;
    f.game.UpdateScoreLabels();
    EXPECT_EQ(f.Label(Control::lPerSoFar), "- - -");
    EXPECT_EQ(f.Label(Control::lPts4Prev), "0");
}

// Guarded catches what a handler throws and shows an Error box titled "Ossiby". A full stop is
// added only when the message lacks one, a non-std throw shows "Unknown error.", and Start still
// works afterwards.
TEST(DefaultExceptionHandler, ShowsTheMessageWithAFullStopAndTheGameGoesOn) {
    GameFixture f;
    f.game.Guarded([] { throw std::runtime_error("Range check error"); });
    f.game.Guarded([] { throw std::runtime_error("Already ends."); });
    f.game.Guarded([] { throw 42; });  // no message of its own
    ASSERT_EQ(f.window.boxes.size(), 3u);
    EXPECT_EQ(f.window.boxes[0].kind, BoxRecord::Error);
    EXPECT_EQ(f.window.boxes[0].text, "Range check error.");
    EXPECT_EQ(f.window.boxes[0].title, "Ossiby");
    EXPECT_EQ(f.window.boxes[1].text, "Already ends.");
    EXPECT_EQ(f.window.boxes[2].text, "Unknown error.");
    f.Click(&TGame::buStartClick);
    EXPECT_FALSE(f.window.Enabled(Control::bStart));
}

// Settings saved in the Settings window once a set is over: the new values
// read as at start-up, and the last set's statistics blank.
TEST(StartUp, NewSettingsBetweenSetsAreReadAsAtStartUp) {
    TSettings first;
    first.pace = "100";
    first.keepProgress = "1";
    first.readAloud = "1";
    GameFixture f(first);
    // Once the voice has been heard, the first term's label stops notifying a screen reader.
    f.game.VoiceHeard();  // the voice speaks the terms; a screen reader is quiet
    ASSERT_FALSE(f.window.notification[static_cast<int>(Control::lTerm1)]);
    for (int i = 0; i < 20; ++i) {
        if (f.window.Enabled(Control::bStart)) f.Click(&TGame::buStartClick);
        // Waiting six paces lets all six terms appear before the answer is typed.
        f.window.Advance(6 * f.S().paceMs);
        f.Answer(std::to_string(f.S().expectedAnswer));
    }
    ASSERT_TRUE(f.window.Enabled(Control::bStart));  // the set is over: no round runs
    ASSERT_NE(f.Label(Control::lPtsSoFar), "0");
    const std::string kept = f.window.progress;
    const std::size_t boxes = f.window.boxes.size();

    TSettings next;
    next.pace = "1000";
    next.seed = "42";
    next.keepProgress = "1";
    next.adaptivePace = "maybe";  // a hand-edited value still has its message
    // SettingsChanged runs inside Guarded, so anything it throws becomes a box and the test goes
    // on.
    f.game.Guarded([&] { f.game.SettingsChanged(next); });

    EXPECT_EQ(f.window.progress, kept);  // the finished set stays as it was kept
    EXPECT_EQ(f.S().paceMs, 1000);
    EXPECT_EQ(TGamePeer::Timer(f.game, TimerId::tOneTerm).Interval(), 1000u);
    EXPECT_EQ(TGamePeer::Random(f.game).Seed(), 42u);
    // next leaves readAloud absent, so the voice turns off.
    EXPECT_FALSE(f.S().readAloud);
    EXPECT_FALSE(f.S().adaptivePace);
    EXPECT_EQ(f.S().problemsDone, 0);
    EXPECT_EQ(f.S().totalPoints, 0);
    EXPECT_EQ(f.Label(Control::lPtsSoFar), "0");
    EXPECT_EQ(f.Label(Control::lProbsDone), "0");
    EXPECT_EQ(f.Label(Control::lPerSoFar), "- - -");
    EXPECT_TRUE(f.window.Enabled(Control::bStart));
    // Exactly one new box appears, for the refused adaptivePace.
    ASSERT_EQ(f.window.boxes.size(), boxes + 1);
    EXPECT_STREQ(f.window.boxes.back().text.c_str(), Setting("adaptivePace").notValid.inFile);
    // The voice is off: a screen reader speaks the terms again.
    EXPECT_TRUE(f.window.notification[static_cast<int>(Control::lTerm1)]);
    // No new voice is made while the voice is off.
    EXPECT_EQ(f.window.voices.size(), 1u);

    // Switched on again, a new voice starts at the new pace.
    next.adaptivePace = std::nullopt;
    next.readAloud = "1";
    f.game.Guarded([&] { f.game.SettingsChanged(next); });
    ASSERT_EQ(f.window.voices.size(), 2u);
    // The second change refuses nothing, so no box is added.
    EXPECT_EQ(f.window.boxes.size(), boxes + 1);
    EXPECT_EQ(f.window.voices.back().speed, SpeechSpeed(1000));
}

}  // namespace
}  // namespace ossiby::testing
