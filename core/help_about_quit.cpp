// How To Play, the About panel and the Quit question. None of them touches
// the game state or pauses a round.
#include "core/help_about_quit.h"

#include "core/game.h"
#include "text/descrambler.h"

namespace ossiby {

const char* const kHowToPlayPage1 = N_(
    // TRANSLATORS: the first How To Play page, a message box that grows to fit; write it for a child of your
    // language rather than word for word. 'Start Round' names the button, 'What is... 5' the start of a problem.
    "When you click on 'Start Round' something like 'What is... 5' will appear on the screen. Shortly "
    "after, the 5 will change to something like '+2'. So far, the answer is 7. But soon, another term will "
    "appear... and another, and another. (Click OK for more)");
const char* const kHowToPlayPage2 = N_(
    // TRANSLATORS: the second How To Play page, as above; 'Equals?' is the question after the last term.
    "Eventually you will see 'Equals?'. You must enter the answer! The game grew out of the quick "
    "chains of sums a teacher calls out to a class, (Click OK for more)");
const char* const kHowToPlayPage3 = N_(
    // TRANSLATORS: the third How To Play page, as above: how the points are counted.
    "Score: 25 points per problem, minus the number of seconds you took to get it right. You can get some "
    "points for getting it right on the second attempt, if you are quick.(Click OK for more)");
const char* const kMakerWebAddress = "https://vantrel.example.org/";

const char* const kAboutText = N_(
    // TRANSLATORS: the About panel, line by line; the names and the address stay as they are.
    "Ossiby's Arithmetic Game.\n"
    "\n"
    "Written by Tam Orrel for Vantrel Software.\n"
    "\n"
    "Contact: https://vantrel.example.org/");

std::string HowToPlayPage4(const std::string& storedContactLine) {
    // The contact line is the maker's own and stays as deciphered; only the
    // descrambler's complaint about a broken one is translated.
    std::string contact = ContactLine(storedContactLine);
    if (contact == kDescrambleErrorText) contact = Tr(kDescrambleErrorText);
    // TRANSLATORS: the fourth How To Play page's middle line, between the maker's name and the web address.
    return contact + "\r" + Tr("For email address, visit:") + "\r" + kMakerWebAddress;
}

void TGame::bHowClick() {
    for (const char* page : {kHowToPlayPage1, kHowToPlayPage2, kHowToPlayPage3})
        Boxes().MessageDlg(Tr(page), MsgDlgType::mtCustom, MsgDlgButtons::mbOK);
    // Put together only now, after page 3 has closed.
    Boxes().MessageDlg(HowToPlayPage4(storedContactLine), MsgDlgType::mtCustom, MsgDlgButtons::mbOK);
}

void TGame::bAboutClick() {
    SetVisible(Control::pScores, false);
    SetVisible(Control::meAbout, true);
    SetVisible(Control::buAboutQuit, true);
}

void TGame::buAboutQuitClick() {
    SetVisible(Control::meAbout, false);
    SetVisible(Control::buAboutQuit, false);
    SetVisible(Control::pScores, true);
}

void TGame::bQuitClick() {
    if (Boxes().MessageDlg(Tr(kQuitQuestion), MsgDlgType::mtInformation, MsgDlgButtons::mbYesNo) == ModalResult::mrYes) {
        FormClose();
        window_.Terminate();
    }
}

void TGame::FormClose() {
    if (state_.keepProgress) KeepSetEnd(false, false);
}

}  // namespace ossiby
