// vidmode: lists the primary display's modes or switches it to a given width, height and depth.
// The game starts it through its launcher script to get an 800x600 desktop and back.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "vidmode/ModeList.h"
#include "vidmode/ModeRequest.h"
#include "vidmode/XrandrDisplay.h"

namespace {

constexpr const char* kTitle = "vidmode";
constexpr const char* kUsage =
    "vidmode [/D] /W... /H.... /B..\n\n/d      =    Display all Modes\n\neg. vidmode /W800 "
    "/H600 /B16";
constexpr const char* kListNote =
    "Not : nothing happens if you click Ok, this is only for information ";

// A message box when a desktop is there to show it; standard error otherwise.
void ShowMessage(const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, kTitle, text.c_str(), nullptr) != 0) {
        std::fprintf(stderr, "%s: %s\n", kTitle, text.c_str());
    }
}

const char* SwitchFailureText(vidmode::SwitchResult result) {
    switch (result) {
        case vidmode::SwitchResult::InvalidFlags: return "An invalid set of flags was passed in";
        case vidmode::SwitchResult::RegistryFailed: return "Unable to write settings to the registry.";
        case vidmode::SwitchResult::BadMode: return "Invalid settings.\nOR Display mode cannot be set";
        case vidmode::SwitchResult::DriverFailed:
            return "The display driver couldn't change the display.";
        default: return "Undocumented return value!!!!\n";
    }
}

// The mode list: one line per mode, the current mode marked; OK and Cancel change nothing.
void ShowModeList(vidmode::XrandrDisplay& display) {
    std::vector<vidmode::DisplayMode> modes = display.ListModes();
    vidmode::SortModes(modes);
    vidmode::DisplayMode current = display.CurrentMode();
    int selected = vidmode::FindCurrentMode(modes, current.Width, current.Height, current.Depth);
    std::string text;
    for (size_t i = 0; i < modes.size(); ++i) {
        text += (static_cast<int>(i) == selected ? "> " : "   ");
        text += vidmode::DescribeMode(modes[i]) + "\n";
    }
    std::printf("%s", text.c_str());
    text += std::string("\n") + kListNote;
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "OK"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"}};
    const SDL_MessageBoxData box = {SDL_MESSAGEBOX_INFORMATION, nullptr, kTitle, text.c_str(),
                                    2, buttons, nullptr};
    int pressed = 0;
    SDL_ShowMessageBox(&box, &pressed);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    vidmode::ModeRequest request = vidmode::ParseModeRequest(vidmode::JoinArguments(arguments));
    if (request.Empty) {
        ShowMessage(kUsage);
        return 0;
    }
    vidmode::XrandrDisplay display;
    if (!display.IsOpen()) {
        ShowMessage(SwitchFailureText(vidmode::SwitchResult::DriverFailed) +
                    std::string(" (") + display.Error() + ")");
        return 1;
    }
    if (request.ListModes) {
        ShowModeList(display);
        return 0;
    }
    // A size that is not given keeps the current one.
    vidmode::DisplayMode wanted = display.CurrentMode();
    if (request.Width != 0) wanted.Width = request.Width;
    if (request.Height != 0) wanted.Height = request.Height;
    wanted.Depth = request.Depth;
    vidmode::SwitchResult result = display.Switch(wanted);
    if (result != vidmode::SwitchResult::Switched) {
        ShowMessage(SwitchFailureText(result));
        return 1;
    }
    return 0;
}
