// The main menu.
#include "game/shell/U5_meni.h"

#include "game/guide/U10_UVOD.h"
#include "game/map/U50_MAP.h"
#include "game/market/rules/Market.h"
#include "game/missions/U20_scen.h"
#include "game/outcome/u102_skor.h"
#include "game/shell/CommandLine.h"
#include "game/shell/HelpPage.h"
#include "game/shell/InstallCheck.h"
#include "game/shell/ProgramFlags.h"
#include "game/shell/TheGame.h"
#include "game/shell/U82_porRaz.h"
#include "game/shell/U_rezol.h"
#include "game/shell/UnitPictures.h"
#include "game/state/Catalog.h"
#include "game/state/SaveFile.h"
#include "platform/Application.h"
#include "platform/FileDialog.h"
#include "platform/FontLibrary.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"
#include "platform/Sound.h"

namespace marrowby {

ScreenPointer<TF_MENI> F_MENI;

namespace {
constexpr const char* ClickSound = "\\EFF\\1CLICK.wav";

// The units of the picture grid, row by row; two agents and a lawyer among them.
constexpr const char* GridUnitNames[] = {"F-16C Falcon",   "Navy Seal",     "Mira Solvang",
                                         "Victor Kessane", "Springf. 1911", "SAM-6",
                                         "Abrams M1A1",    "AC130 Gunship", "Abner Ackerly"};
constexpr int StripPictures = 41;
constexpr int StripSquare = 25;
// The menu's letters: all bold Arial, the buttons' at 16 points, the version's at 9, the
// title's at 40 and 20.
constexpr double ButtonPoints = 16, VersionPoints = 9, TitlePoints = 40, SubtitlePoints = 20;
constexpr const char* BackgroundPicture = "\\SLI\\SCR\\FULL\\GRAD5.bmp";
constexpr const char* LogoPicture = "\\SLI\\SCR\\LABEL\\LOGO.BMP";

// Square i of the strip shows the first entry from this id upwards that has a picture.
int FirstStripId(int square) {
    return 12 * square + 50;
}

// The menu's bold Arial at a size in points (before the font scale factor).
marrowby::Font MenuFont(double points) {
    marrowby::Font font;
    font.Name = "ARIAL";
    font.Bold = true;
    font.SetSize(points);
    return font;
}

void SetUpMenuButton(SpeedButton& button, const char* caption, int row,
                     std::function<void()> action) {
    button.Caption = caption;
    button.Flat = true;
    button.SetBounds(24, 150 + 52 * row, 200, 40);
    button.Font = MenuFont(ButtonPoints);
    button.Font.Color = Colors::Yellow;
    button.OnClick = std::move(action);
}
}  // namespace

std::string VersionCaption() {
    return "Version: " + GameVersion();
}

void OpenMenuFontsAhead() {
    OpenFontsAhead({MenuFont(ButtonPoints), MenuFont(VersionPoints), MenuFont(TitlePoints),
                    MenuFont(SubtitlePoints)});
}

// The menu is maximized: its canvas is the size of the screen.
void MakeMenuMemoryAhead() {
    MakeBitmapMemoryAhead(ScreenWidth, ScreenHeight);
}

void DecodeMenuBackgroundAhead() {
    DecodePicturesAhead({BackgroundPicture, LogoPicture});
}

// The entries the strip will most likely show: the first with a picture file named (the strip
// looks further when a file cannot be read).
void DecodeMenuUnitPicturesAhead() {
    std::vector<std::string> paths;
    for (const char* name : GridUnitNames)
        paths.push_back(UnitPicturePath(FindCatalogEntryByName(Game(), name)));
    for (int i = 0; i < StripPictures; ++i) {
        for (int id = FirstStripId(i); id <= Game().CatalogCount; ++id) {
            std::string path = UnitPicturePath(id);
            if (path.empty()) continue;
            paths.push_back(path);
            break;
        }
    }
    std::erase(paths, std::string());
    DecodePicturesAhead(paths);
}

TF_MENI::TF_MENI() : Form("TF_MENI") {
    GiveBackWhenHidden(background_);
    GiveBackWhenHidden(logo_);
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
    hasBackground_ = background_.LoadFromFile(BackgroundPicture);
    hasLogo_ = logo_.LoadFromFile(LogoPicture);
    logo_.Transparent = true;
}

// The first showing runs the screen-size switch TF0_KARA and tells of files missing from the
// game folder; later showings leave the desktop alone.
void TF_MENI::FormShow() {
    if (!SwitchScreenShown && F0_KARA) F0_KARA->ShowModal();
    if (!installChecked_) {
        installChecked_ = true;
        ReportBrokenInstall();
    }
}

// The first showing of the menu opens the intro; the intro clears the flag.
void TF_MENI::FormActivate() {
    if (IntroFlag) ShowIntro();
}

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
    canvas.Font = MenuFont(VersionPoints);
    canvas.Font.Color = Colors::Red;
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.TextOut(670, 3, VersionCaption());
    DrawCatalogPictureStrip();
    canvas.Font.SetSize(TitlePoints);
    DrawTextTwice(250, 24, "Marrowby");
    canvas.Font.SetSize(SubtitlePoints);
    DrawTextTwice(262, 84, "Quillane Tycoon");
}

// A picture wider than 55 pixels is drawn at half size; a unit without one leaves its place
// empty.
void TF_MENI::DrawCatalogPictureGrid() {
    Canvas& canvas = GetCanvas();
    for (int i = 0; i < 9; ++i) {
        int id = FindCatalogEntryByName(Game(), GridUnitNames[i]);
        if (id == 0 || !HasUnitPicture(id)) continue;
        const Bitmap& picture = UnitPicture(id);
        int x = 477 + 53 * (i % 3), y = 140 + 53 * (i / 3);
        if (picture.Width() > 55)
            canvas.StretchDraw(Rect::FromSize(x, y, picture.Width() / 2, picture.Height() / 2),
                               picture);
        else
            canvas.Draw(x, y, picture);
    }
}

// Square i shows the first entry from id 12 x i + 50 upwards that has a picture.
void TF_MENI::DrawCatalogPictureStrip() {
    Canvas& canvas = GetCanvas();
    for (int i = 0; i < StripPictures; ++i) {
        Rect square = Rect::FromSize(2 + 27 * i, 560, StripSquare, StripSquare);
        canvas.Brush.Style = BrushStyle::Solid;
        canvas.Brush.Color = Colors::Black;
        canvas.FillRect(square);
        for (int id = FirstStripId(i); id <= Game().CatalogCount; ++id) {
            if (!HasUnitPicture(id)) continue;
            DrawUnitPictureCentred(canvas, square, id, 56);
            break;
        }
    }
}

// New game: the mission selection.
void TF_MENI::sbtNEWClick() {
    PlaySound(ClickSound);
    if (F_SCEN) F_SCEN->Show();
    Hide();
}

// Load game: a refused file leaves the running game as it was and says why.
void TF_MENI::sbtLOADClick() {
    PlaySound(ClickSound);
    std::optional<std::filesystem::path> file =
        ShowOpenDialog(FileDialogOptions{"\\SAVE", ".sav", "Load Game", ""});
    if (!file) return;
    FileResult loaded = LoadGame(Game(), file->string());
    if (!loaded.Ok()) {
        ShowMessageBox(loaded.Error, "Load Game", MessageButtons::Ok, MessageIcon::Error);
        return;
    }
    Game().Player.LoadedFlag = 1;
    BuildMarket(Game());
    if (f_mapa) f_mapa->ShowModal();
}

// The score tables, mission 1's first.
void TF_MENI::sbtScoreClick() {
    if (!F_SKOR) return;
    F_SKOR->Tag = ScoreFromMenu;
    F_SKOR->ShowModal();
}

// When the desktop cannot open the guide, the player is told where the file is.
void TF_MENI::sbtHelpClick() {
    OpenHelpPage();
}

// The about box: the message dialog with code 100.
void TF_MENI::sbtABOUTClick() {
    PlaySound(ClickSound);
    ShowMessageDialog(MessageCodes::About);
}

// The intro from its first page, every time.
void TF_MENI::sbtIntroClick() {
    ShowIntro();
}

// The desktop gets back the size it had when the switch changed it; there is no confirmation.
void TF_MENI::sbtEXITClick() {
    PlaySound(ClickSound);
    RestoreDesktopSize();
    Close();
    Application::Instance().Terminate();
}

}  // namespace marrowby
