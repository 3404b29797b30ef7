// Chains of 2 to 12 terms: every kind draws that many, the reveal runs each in
// turn through the six labels, a wrong answer shows the whole problem, and
// the record and the review keep every term.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/game.h"
#include "core/ladder.h"
#include "core/progress.h"
#include "core/review.h"
#include "core/spoken.h"
#include "tests/core/fake_window.h"

namespace ossiby::testing {
namespace {

TSettings Chain(std::optional<std::string> terms, const std::string& kind = "1", const std::string& seed = "42") {
    TSettings s{std::nullopt, kind};
    s.seed = seed;
    s.terms = std::move(terms);
    return s;
}

// Over many problems of every kind at 2, 6 and 12 terms: that many terms,
// each in its kind's range (kind 1's six again from the first), the first
// added, the running total never below 0 but at kind 6, the answer their sum.
TEST(Chain, EveryKindDrawsAsManyTermsAsAsked) {
    for (const std::size_t length : {2u, 6u, 12u}) {
        for (int kind = kLowestKind; kind <= kHighestKind; ++kind) {
            SCOPED_TRACE(::testing::Message() << length << " terms, kind " << kind);
            GameFixture f(Chain(std::to_string(length), std::to_string(kind)));
            EXPECT_TRUE(f.window.boxes.empty());
            bool tookAway = false;
            for (int problem = 0; problem < 500; ++problem) {
                f.game.NewProblem();
                const TChain& t = f.S().terms;
                ASSERT_EQ(t.size(), length);
                ASSERT_GT(t[0], 0);
                std::int32_t total = 0;
                for (std::size_t i = 0; i < length; ++i) {
                    if (kind == 1) {
                        const TKindOneTerm& k = kKindOneTerms[i % 6];
                        ASSERT_GE(std::abs(t[i]), k.lowest);
                        ASSERT_LE(std::abs(t[i]), k.highest);
                        if (k.sign != TKindOneTerm::EitherWay && t[i] != 0) {
                            ASSERT_EQ(t[i] < 0, k.sign == TKindOneTerm::TakenAway);
                        }
                    } else {
                        ASSERT_GE(std::abs(t[i]), KindRule(kind).lowest);
                        ASSERT_LE(std::abs(t[i]), KindRule(kind).highest);
                    }
                    tookAway = tookAway || t[i] < 0;
                    total += t[i];
                    if (kind != 6) {
                        ASSERT_GE(total, 0);
                    }
                }
                ASSERT_EQ(f.S().expectedAnswer, total);
                ASSERT_LE(std::to_string(total).size(), 5u);  // the answer box's five characters
            }
            EXPECT_EQ(tookAway, kind == 1 || KindRule(kind).takesAway);
        }
    }
}

// Six, written or left out, is the game as it began, draw for draw.
TEST(Chain, SixTermsAreTheGameAsItBegan) {
    for (const char* kind : {"1", "4", "7"}) {
        GameFixture asBefore(Chain(std::nullopt, kind)), six(Chain("6", kind));
        for (int problem = 0; problem < 50; ++problem) {
            asBefore.game.NewProblem();
            six.game.NewProblem();
            ASSERT_EQ(six.S().terms, asBefore.S().terms) << kind;
        }
        EXPECT_EQ(TGamePeer::Random(six.game).Seed(), TGamePeer::Random(asBefore.game).Seed());
    }
}

TEST(Chain, AValueOutsideTwoToTwelveShowsItsMessageAndPlaysSix) {
    for (const char* text : {"1", "13", "0", "-6", "x", "", "6.5"}) {
        GameFixture f(Chain(text));
        ASSERT_EQ(f.window.boxes.size(), 1u) << '"' << text << '"';
        EXPECT_EQ(f.window.boxes[0].text, Setting("terms").notValid.inFile);
        f.game.NewProblem();
        EXPECT_EQ(f.S().terms.size(), 6u);
    }
    TSettings page = Chain("20");
    page.store = SettingsStore::PageAddress;
    GameFixture f(page);
    ASSERT_EQ(f.window.boxes.size(), 1u);
    EXPECT_NE(f.window.boxes[0].text.find("page address"), std::string::npos);
}

// The terms one at a time, each in its label and each said, then the
// question; a wrong answer shows the whole problem; the right one scores.
struct RevealCase {
    std::size_t length;
    std::vector<int> labels;  // the label each term runs in
    std::size_t shownAfterWrong;
};

TEST(Chain, TheRevealShowsEveryTermInTurnAndAWrongAnswerTheWholeProblem) {
    const RevealCase table[] = {
        {2, {1, 2}, 2},
        {6, {1, 2, 3, 4, 5, 6}, 6},
        {7, {1, 2, 3, 4, 5, 6, 1}, 6},
        {12, {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6}, 6},
    };
    for (const RevealCase& c : table) {
        SCOPED_TRACE(c.length);
        TSettings s = Chain(std::to_string(c.length), "5");
        s.readAloud = "1";
        GameFixture f(s);
        f.Click(&TGame::buStartClick);
        const TChain terms = f.S().terms;
        ASSERT_EQ(terms.size(), c.length);
        for (std::size_t i = 0; i < c.length; ++i) {
            EXPECT_EQ(f.window.VisibleTerms(), std::vector<int>{c.labels[i]}) << "term " << i + 1;
            EXPECT_EQ(f.Label(TermLabel(c.labels[i])), TermText(terms[i])) << "term " << i + 1;
            EXPECT_FALSE(f.window.Visible(Control::lEqual));
            ASSERT_EQ(f.window.said.size(), i + 1);
            EXPECT_EQ(f.window.said.back().words, TermWords(terms[i]));
            f.window.Advance(f.S().paceMs);
        }
        EXPECT_TRUE(f.window.VisibleTerms().empty());
        EXPECT_TRUE(f.window.Visible(Control::lEqual));
        EXPECT_TRUE(f.window.Visible(Control::eAns));

        f.Answer(std::to_string(f.S().expectedAnswer + 1));
        std::string whole;
        for (const int label : f.window.VisibleTerms()) whole += (whole.empty() ? "" : " ") + f.Label(TermLabel(label));
        std::string expected;
        for (const std::int32_t t : terms) expected += (expected.empty() ? "" : " ") + TermText(t);
        EXPECT_EQ(f.window.VisibleTerms().size(), c.shownAfterWrong);
        EXPECT_EQ(whole, expected);

        f.Answer(std::to_string(f.S().expectedAnswer));
        EXPECT_EQ(f.S().problemsDone, 1);
        EXPECT_EQ(f.S().totalPoints, 12);  // the second try's offer, no second gone
        EXPECT_EQ(f.S().terms.size(), c.length);  // the next problem under way
    }
}

// An eight-term chain's pairs: the first labels two terms each, in order.
TEST(Chain, AWrongAnswerPutsTheLaterTermsInPairs) {
    GameFixture f(Chain("8", "2"));
    f.Click(&TGame::buStartClick);
    f.window.Advance(8 * f.S().paceMs);
    const TChain t = f.S().terms;
    f.Answer("0");
    EXPECT_EQ(f.Label(Control::lTerm1), TermText(t[0]) + " " + TermText(t[1]));
    EXPECT_EQ(f.Label(Control::lTerm2), TermText(t[2]) + " " + TermText(t[3]));
    EXPECT_EQ(f.Label(Control::lTerm3), TermText(t[4]));
    EXPECT_EQ(f.Label(Control::lTerm6), TermText(t[7]));
    // The next problem's reveal has one term a label again.
    f.Answer(std::to_string(f.S().expectedAnswer));
    EXPECT_EQ(f.Label(Control::lTerm1), TermText(f.S().terms[0]));
}

// A practised problem keeps its own length, whatever the setting now asks.
TEST(Chain, PractiseAgainPlaysEachProblemAtItsOwnLength) {
    GameFixture f(Chain("2"));
    f.game.PractiseAgain({{TChain{5, -2, 4, 0, 10, -8, 4, -1, 4, -3, 12, 6}, 1}, {TChain{7, -1}, 1}});
    std::vector<std::size_t> lengths;
    for (int problem = 0; problem < 2; ++problem) {
        lengths.push_back(f.S().terms.size());
        f.window.Advance(static_cast<std::int64_t>(f.S().terms.size()) * f.S().paceMs);
        EXPECT_TRUE(f.window.Visible(Control::eAns));
        f.Answer(std::to_string(f.S().expectedAnswer));
    }
    std::sort(lengths.begin(), lengths.end());
    EXPECT_EQ(lengths, (std::vector<std::size_t>{2, 12}));
}

TEST(Chain, TheRecordKeepsEveryTermAndAFileOfSixStillReads) {
    const std::string set = "2025-12-16T18:00:00.000+01:00";
    const TChain twelve{5, -2, 4, 0, 10, -8, 4, -1, 4, -3, 12, 6};
    const TProblemRecord records[] = {
        {set, {1765904437123, 60}, 2700, {7, -3}, 4, {5, 4}, 12, 1500, 3},
        {set, {1765904447123, 60}, 2700, twelve, 31, {31}, 25, 900, 1},
    };
    EXPECT_EQ(ProblemLine(records[0]),
              "problem," + set + ",2025-12-16T18:00:37.123+01:00,2700,7 -3,,,,,,4,5 4,12,1.5,,3\r\n");
    std::string file = std::string(kProgressHeader) + "\r\n";
    for (const TProblemRecord& r : records) file += ProblemLine(r);
    // As a file written before longer chains has them: six terms a column each.
    file += "problem," + set + "," + set + ",3000,6,-1,4,0,12,-5,16,16,25,1.5,,1\r\n";
    const TProgress p = ReadProgress(file);
    EXPECT_EQ(p.skipped, 0);
    ASSERT_EQ(p.sets.at(0).problems.size(), 3u);
    EXPECT_EQ(p.sets[0].problems[0].terms, (TChain{7, -3}));
    EXPECT_EQ(p.sets[0].problems[0].answers, (std::vector<std::int32_t>{5, 4}));
    EXPECT_EQ(p.sets[0].problems[1].terms, twelve);
    EXPECT_EQ(p.sets[0].problems[2].terms, (TChain{6, -1, 4, 0, 12, -5}));

    // A listed chain of a length the game never plays, or with a column
    // beside it, is no record.
    for (const char* terms : {"7", "1 2 3 4 5 6 7 8 9 10 11 12 13", "7 -3,1,,,,", "7  -3,,,,,", "7 x,,,,,"}) {
        const std::string line = "problem," + set + "," + set + ",3000," + terms + ",,,,,,4,4,25,1.5,,1\r\n";
        EXPECT_EQ(ReadProgress(line).skipped, 1) << terms;
    }
}

TEST(Chain, TheReviewTakesAChainOfAnyLength) {
    const TChain twelve{5, -2, 4, 0, 10, -8, 4, -1, 4, -3, 12, 6};
    EXPECT_EQ(Review(twelve, 30).chain, "+ 5 -2 + 4 + 0 + 10 -8 + 4 -1 + 4 -3 + 12 + 6: 5, 3, 7, 7, 17, 9, 13, 12, 16, 13, 25, 31");
    EXPECT_EQ(Review(twelve, 31 + 6).slip, "-3 added instead of taken away");
    EXPECT_EQ(Review(twelve, 31 + 8).slip, "the -8 left out");
    EXPECT_EQ(Review({7, -3}, 10).chain, "+ 7 -3: 7, 4");
    EXPECT_EQ(Review({7, -3}, 10).slip, "-3 added instead of taken away");
}

}  // namespace
}  // namespace ossiby::testing
