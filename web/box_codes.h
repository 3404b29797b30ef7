// A box as it crosses to the page's script and back (web_window.cpp, boxes.js):
// the icon it shows, and the button that closed it. The script gets the same
// numbers by name from the build (page_constants.cpp).
#pragma once

namespace ossiby {

enum class BoxIcon { None = 0, Information = 1, Error = 2, Question = 3 };
enum class BoxAnswer { Ok = 0, Yes = 1, No = 2 };

}  // namespace ossiby
