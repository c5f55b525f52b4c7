// The player's guide "\help\help.htm", opened by the main menu's "Help" and the quick help's
// "MORE HELP" with the desktop's web browser.
#pragma once

#include <string>

namespace marrowby {

inline constexpr const char* HelpPagePath = "\\help\\help.htm";

// Opens the guide; when the desktop cannot, a message names the page's full path so the player
// can open it by hand.
void OpenHelpPage();

// The message shown when the guide could not be opened.
std::string HelpPageNotOpenedText();

}  // namespace marrowby
