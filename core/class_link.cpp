// The class link's settings and texts.
#include "core/class_link.h"

#include "runtime/convert.h"
#include "runtime/translate.h"

namespace ossiby {

std::vector<ClassSetting> ClassLinkSettings(const TSettings& asked, const TGameState& state) {
    std::vector<ClassSetting> settings;
    // A seed the game refused plays no class's sums: the link goes without one.
    if (asked.seed) {
        if (const auto seed = TryStrToUInt32(*asked.seed)) settings.push_back({"seed", std::to_string(*seed)});
    }
    settings.push_back({"pace", std::to_string(state.paceMs)});
    if (asked.problemKind && !state.problemKind.empty()) settings.push_back({"problemKind", state.problemKind});
    if (asked.language) {
        if (std::string language = SupportedLanguage(*asked.language); !language.empty())
            settings.push_back({"language", std::move(language)});
    }
    return settings;
}

ClassLinkWords TheClassLinkWords() {
    return {
        // TRANSLATORS: a link under the game, beside "Progress", that opens the class link for a teacher; also the caption of its dialog.
        Tr("Class link"),
        // TRANSLATORS: the first line of the class link dialog, for a teacher.
        Tr("Give the children this link, or let them scan the QR code from the board: "
           "the game opens with the same settings for each of them."),
        // TRANSLATORS: a button that copies the class link to the clipboard.
        Tr("Copy link"),
        // TRANSLATORS: said once the class link has been copied.
        Tr("The link has been copied."),
        // TRANSLATORS: said when the browser does not let the page copy the link.
        Tr("This browser did not let the page copy the link: select it and copy it by hand."),
        // TRANSLATORS: what a screen reader calls the picture of the QR code.
        Tr("QR code of the class link"),
        // TRANSLATORS: a button that fills the screen with the QR code, for the classroom's board.
        Tr("Show large"),
        // TRANSLATORS: the button that closes the class link dialog.
        Tr("Close"),
        // TRANSLATORS: %1 is a whole number from 0 to 4294967295.
        Tr("Class number: %1"),
        // TRANSLATORS: said in the class link dialog when the page was opened without a class number.
        Tr("This page has no class number yet."),
        // TRANSLATORS: a button that draws a new class number at random.
        Tr("New number"),
        // TRANSLATORS: explains the class number to a teacher or a parent.
        Tr("Children with the same class number get the same sums."),
        // TRANSLATORS: shown small under the full-screen QR code.
        Tr("Press Escape to close."),
    };
}

}  // namespace ossiby
