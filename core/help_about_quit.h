// The texts of the How To Play pages and the About panel.
#pragma once

#include <string>

namespace ossiby {

extern const char* const kHowToPlayPage1;
extern const char* const kHowToPlayPage2;
extern const char* const kHowToPlayPage3;
extern const char* const kMakerWebAddress;
// The About memo's lines, joined by line feeds (in English: the memo shows Tr() of it).
extern const char* const kAboutText;

// The last page: the deciphered contact line, then the web address, on lines
// of their own (joined by carriage returns).
std::string HowToPlayPage4(const std::string& storedContactLine);

}  // namespace ossiby
