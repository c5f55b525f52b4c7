// Opening the player's guide, or saying where it is.
#include "game/shell/HelpPage.h"

#include "platform/MessageBox.h"
#include "platform/PathResolver.h"
#include "platform/Shell.h"

namespace marrowby {

std::string HelpPageNotOpenedText() {
    return "The player's guide could not be opened.\nOpen this file in your web browser:\n" +
           ResolveGamePath(HelpPagePath).string();
}

void OpenHelpPage() {
    if (OpenDocument(HelpPagePath)) return;
    ShowMessageBox(HelpPageNotOpenedText(), "Help", MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace marrowby
