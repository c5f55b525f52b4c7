// The main menu.
#include "game/shell/U5_meni.h"

#include "platform/Application.h"
#include "platform/Shell.h"
#include "platform/Sound.h"

namespace marrowby {

TF_MENI* F_MENI = nullptr;

namespace {
constexpr const char* ClickSound = "\\EFF\\1CLICK.wav";

void SetUpMenuButton(SpeedButton& button, const char* caption, int row,
                     std::function<void()> action) {
    button.Caption = caption;
    button.Flat = true;
    button.SetBounds(24, 150 + 52 * row, 200, 40);
    button.Font.Name = "ARIAL";
    button.Font.SetSize(16);
    button.Font.Bold = true;
    button.Font.Color = Colors::Yellow;
    button.OnClick = std::move(action);
}
}  // namespace

std::string VersionCaption() {
    return std::string("Version: ") + "1.70" + ".0." + "5";
}

TF_MENI::TF_MENI() : Form("TF_MENI") {
    Caption = "MRWB";
    Border = BorderStyle::None;
    State = WindowState::Maximized;
    Color = Colors::Black;
    SetClientSize(800, 540);
    SetUpMenuButton(sbtNEW, "New Game", 0, [this] { sbtNEWClick(); });
    SetUpMenuButton(sbtLOAD, "Load Game", 1, [this] { sbtLOADClick(); });
    SetUpMenuButton(sbtScore, "Score Tables", 2, [this] { sbtScoreClick(); });
    SetUpMenuButton(sbtHelp, "Help", 3, [this] { sbtHelpClick(); });
    SetUpMenuButton(sbtABOUT, "About", 4, [this] { sbtABOUTClick(); });
    SetUpMenuButton(sbtIntro, "Intro", 5, [this] { sbtIntroClick(); });
    SetUpMenuButton(sbtEXIT, "Exit", 6, [this] { sbtEXITClick(); });
}

// A missing picture leaves its place empty.
void TF_MENI::FormCreate() {
    hasBackground_ = background_.LoadFromFile("\\SLI\\SCR\\FULL\\GRAD5.bmp");
    hasLogo_ = logo_.LoadFromFile("\\SLI\\SCR\\LABEL\\LOGO.BMP");
    logo_.Transparent = true;
}

// The first showing runs the screen-size switch TF0_KARA (wired by the game's integration).
void TF_MENI::FormShow() {}

// While the intro flag is set the intro TF_UVOD is shown (wired by the game's integration).
void TF_MENI::FormActivate() {}

void TF_MENI::DrawTextTwice(int x, int y, const std::string& text) {
    Canvas& canvas = GetCanvas();
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Font.Color = Colors::Blue;
    canvas.TextOut(x + 2, y + 2, text);
    canvas.Font.Color = Colors::Yellow;
    canvas.TextOut(x, y, text);
}

void TF_MENI::FormPaint() {
    Canvas& canvas = GetCanvas();
    if (hasBackground_) canvas.Draw(0, 0, background_);
    DrawCatalogPictureGrid();
    if (hasLogo_) canvas.Draw(523, 345, logo_);
    canvas.Font = marrowby::Font{};
    canvas.Font.Name = "ARIAL";
    canvas.Font.SetSize(9);
    canvas.Font.Bold = true;
    canvas.Font.Color = Colors::Red;
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.TextOut(670, 3, VersionCaption());
    DrawCatalogPictureStrip();
    canvas.Font.SetSize(40);
    DrawTextTwice(250, 24, "Marrowby");
    canvas.Font.SetSize(20);
    DrawTextTwice(262, 84, "Quillane Tycoon");
}

void TF_MENI::DrawCatalogPictureGrid() {}

void TF_MENI::DrawCatalogPictureStrip() {}

// New game: the mission selection TF_SCEN (wired by the game's integration).
void TF_MENI::sbtNEWClick() {}

// Load game: LoadGame and the world map (wired by the game's integration).
void TF_MENI::sbtLOADClick() {}

// The score tables TF_SKOR with tag 101 (wired by the game's integration).
void TF_MENI::sbtScoreClick() {}

// Nothing is reported when the desktop has no program for the page.
void TF_MENI::sbtHelpClick() {
    OpenWithAssociatedProgram("\\help\\help.htm");
}

// The about box: the message dialog TF_PORraz with code 100 (wired by the game's integration).
void TF_MENI::sbtABOUTClick() {}

// The intro TF_UVOD with its page button (wired by the game's integration).
void TF_MENI::sbtIntroClick() {}

// The desktop size is restored by the screen-size switch when it changed it (wired by the
// game's integration); there is no confirmation.
void TF_MENI::sbtEXITClick() {
    PlaySound(ClickSound);
    Close();
    Application::Instance().Terminate();
}

}  // namespace marrowby
