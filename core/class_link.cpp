// The class link's settings and texts.
#include "core/class_link.h"

#include "core/words.h"
#include "runtime/translate.h"

namespace ossiby {

ClassLinkWords TheClassLinkWords() {
    return {
        // TRANSLATORS: the caption of the part of the browser's Settings dialog that gives a teacher the class link.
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
        // The page puts the number in at %1, isolated as any number in a sentence.
        // TRANSLATORS: %1 is a whole number from 0 to 4294967295.
        Fill(Tr("Class number: %1"), {LeftToRight("%1")}),
        // TRANSLATORS: said in the class link part of the Settings dialog while its class number is empty.
        Tr("This page has no class number yet."),
        // TRANSLATORS: shown small under the full-screen QR code.
        Tr("Press Escape to close."),
    };
}

}  // namespace ossiby
