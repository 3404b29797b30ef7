// How To Play, About and Quit: what they show, and that a round carries on untouched meanwhile.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "core/game.h"
#include "core/help_about_quit.h"
#include "tests/core/fake_window.h"
#include "tests/core/game_peer.h"
#include "text/descrambler.h"

namespace ossiby::testing {
namespace {


// Splits at every separator and keeps empty pieces, so an empty text gives one empty line and
// "a\rb\r" gives "a", "b" and "".
std::vector<std::string> Lines(const std::string& text, char separator) {
    // Starting with one empty line puts any characters before the first separator into lines[0],
    // and lets a trailing separator leave a final empty entry.
    std::vector<std::string> lines(1);
    for (char ch : text) {
        if (ch == separator) lines.emplace_back();
        else lines.back().push_back(ch);
    }
    return lines;
}

TEST(HowToPlay, FourPagesEachOpeningOnlyOnceThePreviousHasClosed) {
    GameFixture f;
    std::vector<int> openTogether;
    // Records how many boxes the fake window counts as open as each page appears; all ones mean
    // every page opened only after the one before had closed.
    f.window.onBox = [&](const BoxRecord&) {
        openTogether.push_back(f.window.openBoxes);
        return ModalResult::mrOk;
    };
    f.Click(&TGame::bHowClick);

    ASSERT_EQ(f.window.boxes.size(), 4u);
    EXPECT_EQ(openTogether, (std::vector<int>{1, 1, 1, 1}));
    // Only the first three pages have fixed texts; the fourth is built from the stored contact
    // line, so it is checked line by line below.
    const std::string pages[] = {kHowToPlayPage1, kHowToPlayPage2, kHowToPlayPage3};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        const auto& box = f.window.boxes[i];
        EXPECT_EQ(box.kind, BoxRecord::Dialog);
        EXPECT_EQ(box.dlgType, MsgDlgType::mtCustom);
        EXPECT_EQ(box.buttons, MsgDlgButtons::mbOK);
        EXPECT_EQ(box.title, "Ossiby");
        if (i < 3) {
            EXPECT_EQ(box.text, pages[i]);
        }
    }
    // The fourth page's lines are joined by carriage returns alone, and the next check makes sure
    // no line feed slips in.
    EXPECT_EQ(Lines(f.window.boxes[3].text, '\r'),
              (std::vector<std::string>{"Game by Tam Orrelwick.", "For email address, visit:",
                                        "https://vantrel.example.org/"}));
    EXPECT_EQ(f.window.boxes[3].text.find('\n'), std::string::npos);
    // None of the four OK presses closes the application.
    EXPECT_EQ(f.window.terminations, 0);
}

TEST(HowToPlay, TheRevealAndThePointTickGoOnWhileAPageIsOpen) {
    GameFixture f;
    f.Click(&TGame::buStartClick);  // terms change every 3 s, the question comes at 18 s
    f.window.AdvanceTo(1000);
    struct Seen {
        std::vector<int> terms;
        bool asked;
        std::int32_t offer;
    };
    std::vector<Seen> seen;
    // Each page stays open five virtual seconds, so the four pages close at 6, 11, 16 and 21 s;
    // term k shows from (k-1)*3 s, giving terms 3, 4 and 6 at the first three.
    f.window.onBox = [&](const BoxRecord&) {
        f.window.Advance(5000);
        seen.push_back({f.window.VisibleTerms(), f.window.Visible(Control::eAns), f.S().pointsAvailable});
        return ModalResult::mrOk;
    };
    f.Click(&TGame::bHowClick);

    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].terms, std::vector<int>{3});  // page 1 closes at 6 s
    EXPECT_EQ(seen[1].terms, std::vector<int>{4});  // 11 s
    EXPECT_EQ(seen[2].terms, std::vector<int>{6});  // 16 s
    EXPECT_FALSE(seen[2].asked);
    EXPECT_TRUE(seen[3].terms.empty());  // 21 s: asked at 18 s, points gone at 19, 20 and 21 s
    EXPECT_TRUE(seen[3].asked);
    // 22 is the starting 25 less those three seconds' points.
    EXPECT_EQ(seen[3].offer, 22);
    // By 21 s the reveal has reached the question phase, with the answer box focused, all while
    // the last page was open.
    EXPECT_EQ(f.S().phase, 7);
    EXPECT_EQ(f.window.focus, Control::eAns);
}

TEST(HowToPlay, AnErrorOnTheLastPageReachesTheDefaultHandlerAfterThreePages) {
    GameFixture f;
    TGamePeer::StoredContactLine(f.game) = std::string("ok") + '\x1f';  // a character the cipher cells cannot hold
    f.Click(&TGame::bHowClick);
    ASSERT_EQ(f.window.boxes.size(), 4u);
    // Page 3 still appears as usual, so the failure comes only while page 4 is being built.
    EXPECT_EQ(f.window.boxes[2].text, kHowToPlayPage3);
    EXPECT_EQ(f.window.boxes[3].kind, BoxRecord::Error);
    EXPECT_EQ(f.window.boxes[3].text, "Range check error.");
    EXPECT_EQ(f.window.boxes[3].title, "Ossiby");

    // A line of 256 characters fails the same way; the second run of pages takes boxes 4 to 7, so
    // the error is again the fourth.
    TGamePeer::StoredContactLine(f.game) = std::string(256, 'a');
    f.Click(&TGame::bHowClick);
    ASSERT_EQ(f.window.boxes.size(), 8u);
    EXPECT_EQ(f.window.boxes[7].text, "Range check error.");
    // And the game goes on.
    f.Click(&TGame::buStartClick);
    EXPECT_EQ(f.S().phase, 1);
}

TEST(HowToPlay, AnUnprintableResultShowsTheErrorTextOnThePage) {
    GameFixture f;
    // With this stored line the descrambler reports an error, which appears as the page's first
    // line in an ordinary dialog rather than an error box.
    TGamePeer::StoredContactLine(f.game) = std::string(1, '\xff');
    f.Click(&TGame::bHowClick);
    ASSERT_EQ(f.window.boxes.size(), 4u);
    EXPECT_EQ(f.window.boxes[3].kind, BoxRecord::Dialog);
    EXPECT_EQ(f.window.boxes[3].text.substr(0, f.window.boxes[3].text.find('\r')), kDescrambleErrorText);
}

TEST(About, SwapsTheScorePanelForTheMemoAndBackLeavingTheRestAlone) {
    GameFixture f;
    f.Click(&TGame::buStartClick);
    f.window.AdvanceTo(18000);
    f.Answer("1");  // mid-round, second attempt: every term on show
    const std::set<Control> swapped = {Control::pScores, Control::meAbout, Control::buAboutQuit};
    const auto boxes = f.window.boxes.size();
    const auto before = Dump(f);
    // Dump with a set leaves those controls out, so only the score panel, memo and close button
    // may differ while About shows.
    const auto others = Dump(f, swapped);

    f.Click(&TGame::bAboutClick);
    EXPECT_FALSE(f.window.Visible(Control::pScores));
    EXPECT_TRUE(f.window.Visible(Control::meAbout));
    EXPECT_TRUE(f.window.Visible(Control::buAboutQuit));
    EXPECT_EQ(Dump(f, swapped), others);

    f.Click(&TGame::buAboutQuitClick);
    EXPECT_TRUE(f.window.Visible(Control::pScores));
    EXPECT_FALSE(f.window.Visible(Control::meAbout));
    EXPECT_FALSE(f.window.Visible(Control::buAboutQuit));
    EXPECT_EQ(Dump(f), before);
    // No box opens on the way there or back.
    EXPECT_EQ(f.window.boxes.size(), boxes);
}

TEST(Quit, OnlyYesClosesTheApplicationAndNeitherAnswerTouchesTheGame) {
    const struct {
        ModalResult answer;
        int terminations;
    } answers[] = {{ModalResult::mrYes, 1}, {ModalResult::mrNo, 0}};
    // -1 marks the idle case, where no round is started; each case gets a fresh fixture.
    for (const std::int64_t clickAt : {-1, 10500}) {  // idle, and mid-round with term 4 on show
        for (const auto& a : answers) {
            SCOPED_TRACE((clickAt < 0 ? "idle, " : "mid-round, ") +
                         std::string(a.answer == ModalResult::mrYes ? "Yes" : "No"));
            GameFixture f;
            if (clickAt >= 0) {
                f.Click(&TGame::buStartClick);
                f.window.AdvanceTo(clickAt);
            }
            const auto before = Dump(f);
            f.window.onBox = [&](const BoxRecord&) { return a.answer; };
            f.Click(&TGame::bQuitClick);

            ASSERT_EQ(f.window.boxes.size(), 1u);
            const auto& box = f.window.boxes[0];
            EXPECT_EQ(box.kind, BoxRecord::Dialog);
            EXPECT_EQ(box.text, kQuitQuestion);
            EXPECT_EQ(box.dlgType, MsgDlgType::mtInformation);
            EXPECT_EQ(box.buttons, MsgDlgButtons::mbYesNo);
            EXPECT_EQ(f.window.terminations, a.terminations);
            // Yes or No, the dialog leaves the window exactly as it was.
            EXPECT_EQ(Dump(f), before);
            if (clickAt >= 0 && a.answer == ModalResult::mrNo) {
                // After No the round carries on: terms change every 3 s, so term 5 covers 12 s to
                // 15 s.
                f.window.AdvanceTo(12000);
                EXPECT_EQ(f.window.VisibleTerms(), std::vector<int>{5});  // the round goes on
            }
        }
    }
}

}  // namespace
}  // namespace ossiby::testing
