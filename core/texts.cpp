// The window's design texts, each looked up in the player's language.
#include "core/texts.h"

#include "core/help_about_quit.h"
#include "runtime/translate.h"

namespace ossiby {

std::string DesignCaption(Control c) {
    switch (c) {
        // TRANSLATORS: the line across the top of the window, at most 369 pixels wide.
        case Control::lWelcome: return Tr("Welcome to Vantrel Software's 'Ossiby' Game");
        // TRANSLATORS: shown in large type before the terms, as in "What does.... + 4".
        case Control::lWhatDoes: return Tr("What does....");
        // TRANSLATORS: the question once the last term has gone; keep it short, the answer box stands beside it.
        case Control::lEqual: return Tr("...equal?");
        // TRANSLATORS: the buttons are about 80 pixels wide; choose a short wording.
        case Control::bStart: return Tr("Start Round");
        // TRANSLATORS: a button 100 x 25 pixels; keep it short.
        case Control::bHow: return Tr("How To Play");
        // TRANSLATORS: a button 81 x 25 pixels; keep it short.
        case Control::bAbout: return Tr("About");
        // TRANSLATORS: a button 84 x 25 pixels; keep it short.
        case Control::bQuit: return Tr("Quit");
        // TRANSLATORS: the button that closes the About panel, 89 x 33 pixels.
        case Control::buAboutQuit: return Tr("Okay");
        // TRANSLATORS: the score panel's caption beside the points so far; about 145 pixels.
        case Control::lCaPtsSoFar: return Tr("Points So Far");
        // TRANSLATORS: the score panel's caption beside the problems done; about 135 pixels.
        case Control::lCaProbsDone: return Tr("Problems Done");
        // TRANSLATORS: the score panel's caption beside the percent; about 145 pixels.
        case Control::lCaPerSoFar: return Tr("Percent So Far");
        // TRANSLATORS: the score panel's caption beside the points of the problem before; about 140 pixels.
        case Control::lCaPts4Prev: return Tr("Points For Previous");
        case Control::meAbout: return Tr(kAboutText);
        // The texts below are the design's own, replaced before they could be
        // read (the terms hold only blanks until the game draws them).
        case Control::lTerm1:
        case Control::lTerm2:
        case Control::lTerm3:
        case Control::lTerm4:
        case Control::lTerm5:
        case Control::lTerm6: return "         ";
        case Control::eAns: return "eAns";
        case Control::pScores: return "pScores";
        case Control::lPtsSoFar:
        case Control::lProbsDone:
        case Control::lPts4Prev: return "0";
        case Control::lPerSoFar: return "- - -";
        default: return {};
    }
}

std::string AccessibleName(Control c) {
    switch (c) {
        // TRANSLATORS: what a screen reader calls the box the answer is typed into.
        case Control::eAns: return Tr("Answer");
        // TRANSLATORS: what a screen reader calls the About panel; never shown.
        case Control::meAbout: return Tr("About");
        // TRANSLATORS: what a screen reader calls the panel of scores.
        case Control::pScores: return Tr("Scores");
        default: return {};
    }
}

BoxWords TheBoxWords() {
    // TRANSLATORS: the message boxes' buttons; "&" goes before the letter that presses the button with Alt.
    return {Tr("OK"),
            // TRANSLATORS: the Quit question's button that closes the game; about 80 pixels wide.
            Tr("&Yes"),
            // TRANSLATORS: the Quit question's button that keeps the game; about 80 pixels wide.
            Tr("&No"),
            // TRANSLATORS: the caption of the box that asks before the game closes.
            Tr("Information")};
}

}  // namespace ossiby
