// The screen-size switch and the launcher script it starts.
#include "game/shell/U_rezol.h"

#include <string>

#include "game/map/U50_MAP.h"
#include "game/shell/ProgramFlags.h"
#include "platform/Application.h"
#include "platform/Font.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"

namespace marrowby {

ScreenPointer<TF0_KARA> F0_KARA;

namespace {
// RunModeSwitch hands this script the mode to set as /w, /h and /b switches; the same script is
// started both to switch to 800x600 and to switch back at exit.
constexpr const char* LauncherScript = "\\BIN\\AUT\\marrowby.bat";
constexpr const char* ChangingText = "CHANGING SCREEN RESOLUTION TO 800x600....";
constexpr const char* ManualChangeText =
    " AUTOMATIC CHANGE FAILED!\rYOU MUST MANUALLY CHANGE\r    SCREEN RESOLUTION TO\r  "
    "800x600 WITH 256 COLORS\r AND START PROGRAM AGAIN";
}  // namespace

double FontFactorForPixelsPerInch(int pixelsPerInch) {
    // At 120 pixels per inch the factor is 96 / 120 = 0.8; exactly 96, or anything above 120 such
    // as 144, gives 1.0.
    if (pixelsPerInch > 96 && pixelsPerInch <= 120) return 96.0 / pixelsPerInch;
    return 1.0;
}

bool RunModeSwitch(int width, int height, int bits) {
    // For 800, 600 and 8 bits the parameters read " /w800 /h600 /b8".
    std::string parameters = " /w" + std::to_string(width) + " /h" + std::to_string(height) +
                             " /b" + std::to_string(bits);
    if (OpenWithAssociatedProgram(LauncherScript, parameters)) return true;
    ShowMessageBox("Couldnt execute the application", "Error", MessageButtons::Ok,
                   MessageIcon::Warning);
    return false;
}

void RestoreDesktopSize() {
    // Only a switch this program made is undone, back to the size read when the screen was first
    // activated.
    if (!ResolutionChanged) return;
    RunModeSwitch(SavedDesktop.Width, SavedDesktop.Height, SavedDesktop.BitsPerPixel);
}

TF0_KARA::TF0_KARA() : Form("TF0_KARA") {
    Border = BorderStyle::None;
    State = WindowState::Maximized;
    SetClientSize(800, 600);
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TF0_KARA::FormShow() {
    // Cleared on every showing so that the next activation runs the check again; the timer closes
    // the screen once it fires while the screen is visible.
    switchedThisShowing_ = false;
    Timer1.SetEnabled(true);
}

void TF0_KARA::FormActivate() {
    if (switchedThisShowing_) return;
    switchedThisShowing_ = true;
    ScreenInfo screen = ScreenDevice();
    SetFontScaleFactor(FontFactorForPixelsPerInch(screen.PixelsPerInch));
    BringToFront();
    SwitchScreenShown = true;

    SavedDesktop.Width = screen.Width;
    SavedDesktop.Height = screen.Height;
    SavedDesktop.BitsPerPixel = screen.BitsPerPixel;
    // Shifting a 64-bit one by 64 or more is undefined, so depths outside 0..63 record 0 colours;
    // 8 bits records 256.
    SavedDesktop.Colours = screen.BitsPerPixel >= 0 && screen.BitsPerPixel < 64
                               ? uint64_t{1} << screen.BitsPerPixel
                               : 0;
    // Nothing to change: the screen goes at once rather than holding the menu back for its
    // timer.
    if (screen.Width == 800 && screen.Height == 600) {
        ResolutionChanged = false;
        Timer1.SetEnabled(false);
        Close();
        return;
    }
    // The current colour depth is kept; only the width and height change.
    SwitchTo800x600(screen.BitsPerPixel);
}

void TF0_KARA::SwitchTo800x600(int bits) {
    Canvas& canvas = GetCanvas();
    canvas.Font = marrowby::Font{};
    canvas.Font.Name = "CURIER NEW";
    canvas.Font.SetSize(8);
    canvas.Font.Bold = true;
    canvas.Font.Color = Colors::Black;
    canvas.Brush.Style = BrushStyle::Clear;
    // The notice is drawn straight on the form's canvas before the delays, so nothing more has to
    // be painted for it to be seen.
    canvas.TextOut(10, 15, ChangingText);
    Delay(1000);
    if (!RunModeSwitch(800, 600, bits)) {
        GiveUp();
        return;
    }
    Delay(3000);
    // Set only once the script has started, so RestoreDesktopSize at exit runs it back to
    // SavedDesktop.
    ResolutionChanged = true;
}

// Without 800x600 the screens cannot be shown as designed: the player is told how to set it
// and the program ends.
void TF0_KARA::GiveUp() {
    // The message comes before the screens close, so the player reads it while the program still
    // runs.
    ShowMessage(ManualChangeText);
    Timer1.SetEnabled(false);
    Close();
    if (f_mapa) f_mapa->Close();
    Application::Instance().Terminate();
}

void TF0_KARA::Timer1Timer() {
    // A tick while the screen is hidden leaves the timer enabled, so the close waits until the
    // screen is visible.
    if (!Visible()) return;
    Timer1.SetEnabled(false);
    Delay(250);
    Close();
}

}  // namespace marrowby
