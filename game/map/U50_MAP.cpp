// The world map screen: views, colour modes, drawing, clicks and the buttons.
#include "game/map/U50_MAP.h"

#include <algorithm>
#include <filesystem>

#include "game/combat/RunEncounter.h"
#include "game/combat/rules/BattleSetup.h"
#include "game/guide/U01_tut.h"
#include "game/guide/U97_Qhelp.h"
#include "game/map/MapPainter.h"
#include "game/map/MapPanels.h"
#include "game/map/U52_PUT.h"
#include "game/map/U54_LET.h"
#include "game/map/rules/MapNavigation.h"
#include "game/market/U70_BUY.h"
#include "game/market/U70_pratnja.h"
#include "game/market/U90_BAZA.h"
#include "game/market/U92_BaKu.h"
#include "game/market/U93_Baz3.h"
#include "game/missions/u23_uvod.h"
#include "game/outcome/u100_pobeda.h"
#include "game/shell/ProgramFlags.h"
#include "game/shell/ScreenActions.h"
#include "game/shell/ScreenText.h"
#include "game/shell/TheGame.h"
#include "game/shell/U5_meni.h"
#include "game/shell/u99_svi.h"
#include "game/state/GameCodes.h"
#include "game/state/GameState.h"
#include "game/state/MissionCheck.h"
#include "game/state/SaveFile.h"
#include "platform/Application.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/PathResolver.h"

namespace marrowby {

ScreenPointer<Tf_mapa> f_mapa;

namespace {

constexpr int MyStatusOffset = 100;
constexpr int StandardLabels = 1;
constexpr int DetailLabels = 2;
constexpr const char* QuitQuestion = "Are you sure you want to quit the game?";

void SetUpButton(SpeedButton& button, const char* caption, const char* hint, int x, int y,
                 int width, int height, std::function<void()> action) {
    button.Caption = caption;
    button.Hint = hint;
    button.ShowHint = hint[0] != '\0';
    button.SetBounds(x, y, width, height);
    button.Font.Name = "ARIAL";
    button.Font.SetSize(8);
    button.Font.Bold = true;
    button.OnClick = std::move(action);
}

bool AnyStation(const GameState& game) {
    for (int slot = 1; slot <= MaxStations; ++slot) {
        if (game.Stations[slot].Type != 0) return true;
    }
    return false;
}

bool InMapArea(int x, int y) {
    return x >= 0 && y >= 0 && x < MapWidth && y < MapHeight;
}

}  // namespace

Tf_mapa::Tf_mapa() : Form("Tf_mapa") {
    Caption = "MRWB";
    Border = BorderStyle::None;
    State = WindowState::Maximized;
    Color = Colors::Silver;
    SetClientSize(800, 551);
    SetUpControls();
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

void Tf_mapa::SetUpControls() {
    sbtHelp.Hint = "Quick Help";
    SetUpButton(sbtHelp, "?", "Quick Help", 748, 4, 22, 20, [this] { sbtHelpClick(); });
    SetUpButton(sbtSVI, "SVI", "Catalog overview", 706, 4, 36, 20, [this] { sbtSVIClick(); });
    btMINIMIZE.Caption = "_";
    btMINIMIZE.SetBounds(774, 4, 22, 20);
    btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };

    panelBTview.SetBounds(604, 28, 192, 24);
    panelBTview.BevelOuter = Bevel::None;
    panelBTview.ParentBackground = true;
    SetUpButton(sbtSTANDARD, "Standard", "Map shows country political situation", 0, 0, 64, 24,
                [this] { sbtSTANDARDClick(); });
    SetUpButton(sbtDetail, "Detail", "Map shows political situation and your company status", 64, 0,
                64, 24, [this] { sbtDetailClick(); });
    SetUpButton(sbtMyStatus, "My Status", "Map shows your company status", 128, 0, 64, 24,
                [this] { sbtMyStatusClick(); });
    SetUpButton(sbtWordl, "World", "", 604, 56, 94, 24, [this] { sbtWordlClick(); });
    SetUpButton(sbtMission, "Mission", "", 702, 56, 94, 24, [this] { sbtMissionClick(); });
    SetUpButton(sbtStats, "Statistics", "", 604, 82, 62, 24, [this] { sbtStatsClick(); });
    SetUpButton(sbtSave, "Save", "", 669, 82, 62, 24, [this] { sbtSaveClick(); });
    SetUpButton(sbtMenu, "Exit", "", 734, 82, 62, 24, [this] { sbtMenuClick(); });

    panelDugmici.SetBounds(604, 232, 192, 178);
    panelDugmici.BevelOuter = Bevel::None;
    panelDugmici.ParentBackground = true;
    SetUpButton(sbtBUY, "Market", "Buy/Sell goods from your cargo or Hire units for your company",
                2, 2, 92, 56, [this] { sbtBUYClick(); });
    SetUpButton(sbtBAZA, "", "Establish/upgrade your Company Station in current country", 98, 2, 92,
                56, [this] { sbtBAZAClick(); });
    SetUpButton(sbtPRATNJA, "Escort", "View/Sell/Repair your Company Escort Units ", 2, 62, 92, 56,
                [this] { sbtPRATNJAClick(); });
    SetUpButton(sbtBAZEpregled, "Stations", "View all your Company Stations in the world", 98, 62,
                92, 56, [this] { sbtBAZEpregledClick(); });
    SetUpButton(sbtBANKA, "Rob Bank", "Try to rob local country bank", 2, 122, 188, 50,
                [this] { sbtBANKAClick(); });

    lbLEAVE.Caption = " Leave the country immediately! ";
    lbLEAVE.Color = Colors::Red;
    lbLEAVE.Font.Name = "ARIAL";
    lbLEAVE.Font.SetSize(10);
    lbLEAVE.Font.Bold = true;
    lbLEAVE.Font.Color = Colors::Yellow;
    lbLEAVE.SetCaption(lbLEAVE.Caption);
    lbLEAVE.Left = 300 - lbLEAVE.Width / 2;
    lbLEAVE.Top = 6;
    lbLEAVE.Visible = false;

    SetUpRegionLabel(lbEVR, 1, 233, 130, 47, 17);
    SetUpRegionLabel(lbAME, 2, 128, 233, 46, 23);
    SetUpRegionLabel(lbJAM, 3, 79, 396, 49, 20);
    SetUpRegionLabel(lbMIS, 4, 411, 303, 38, 20);
    SetUpRegionLabel(lbAZI, 5, 500, 365, 33, 15);
    SetUpRegionLabel(lbAFR, 6, 257, 340, 36, 15);
}

// A transparent click area on the world map with the region's name; a name wider than the area
// widens it.
void Tf_mapa::SetUpRegionLabel(Label& label, int region, int x, int y, int width, int height) {
    label.Transparent = true;
    label.Font.Name = "ARIAL";
    label.Font.SetSize(7);
    label.Font.Bold = true;
    label.Font.Color = Colors::Navy;
    label.SetCaption(RegionName(region));
    label.AutoSize = false;
    label.SetBounds(x, y, std::max(width, label.Width), std::max(height, label.Height));
    label.Cursor = CursorKind::Cross;
    label.OnClick = [this, region] {
        if (Game().Player.MapMode != WorldMapView) return;
        ShowView(region);
        // The tour explains the region maps on the Americas, where the company stands.
        constexpr int AmericasRegion = 2, ContinentTourPage = 25;
        if (region == AmericasRegion && TutorialFlag &&
            ScreenPageDue(TutorialStage(), ContinentTourPage))
            ShowTutorialStage(ContinentTourPage);
    };
}

void Tf_mapa::FormCreate() {
    rightPanel_.LoadFromFile("\\SLI\\SCR\\K00.BMP");
    rightFrame_.LoadFromFile("\\SLI\\SCR\\LABEL\\lamV2L.BMP");
    rightFrame_.Transparent = true;
    rightFrame_.SetTransparentColor(Colors::White);
    visitGlyph_.LoadFromFile("\\SLI\\SCR\\BT\\btVISIT.BMP");
    establishGlyph_.LoadFromFile("\\SLI\\SCR\\BT\\btESTABLISH.BMP");
}

// Every showing starts on the world map in the political colours.
void Tf_mapa::FormShow() {
    mapInputEnabled_ = true;
    baseMapFills_.clear();
    composedState_.clear();
    baseMap_.SetSize(MapWidth, MapHeight, Colors::Silver);
    composedMap_.SetSize(MapWidth, MapHeight, Colors::Silver);
    GameState& game = Game();
    game.Player.MapViewMode = StandardLabels;
    game.Player.MapMode = WorldMapView;
    LoadBaseMap(WorldMapView);
    RefreshButtons();
    SetStationGlyph();
    Timer1.SetEnabled(TutorialFlag);
    sbtSVI.Visible = !DeveloperSwitch;
}

void Tf_mapa::FormClose(CloseAction&) {
    baseMapFills_.clear();
    composedState_.clear();
    baseMap_ = Bitmap();
    composedMap_ = Bitmap();
    pristineMap_ = Bitmap();
    baseMapFound_ = false;
}

void Tf_mapa::LoadBaseMap(int view) {
    baseMapFills_.clear();
    pristineMap_ = Bitmap();
    baseMapFound_ = pristineMap_.LoadFromFile(BaseMapFile(view));
}

void Tf_mapa::ShowView(int view) {
    Game().Player.MapMode = uint8_t(view);
    LoadBaseMap(view);
    RedrawMap();
}

void Tf_mapa::RefreshButtons() {
    bool welcome = Game().Player.WelcomeFlag == 1;
    lbLEAVE.Visible = !welcome;
    sbtBUY.Enabled = welcome;
    sbtPRATNJA.Enabled = welcome;
    sbtBAZA.Enabled = welcome;
    sbtBAZEpregled.Enabled = welcome;
    sbtBANKA.Enabled = welcome;
}

void Tf_mapa::SetStationGlyph() {
    GameState& game = Game();
    int here = game.Player.CurrentCountry;
    bool station = IsCountry(here) && game.Country(here).StationType != 0;
    sbtBAZA.Glyph = (station ? visitGlyph_ : establishGlyph_).Clone();
}

// --- Drawing -----------------------------------------------------------------------------------

void Tf_mapa::ComposeMap() {
    GameState& game = Game();
    int view = game.Player.MapMode;
    for (Label* label : {&lbEVR, &lbAME, &lbJAM, &lbMIS, &lbAZI, &lbAFR}) {
        label->Cursor = view == WorldMapView ? CursorKind::Cross : CursorKind::Default;
        label->Visible = view == WorldMapView;
    }
    bool companyColours = game.Player.MapViewMode > MyStatusOffset;
    int labelMode =
        companyColours ? game.Player.MapViewMode - MyStatusOffset : game.Player.MapViewMode;
    // The countries' fills are the costly part of a paint: they are made again only when the
    // view, the colour mode or a country's colour changed since the last paint.
    std::vector<uint32_t> fills = BaseMapFills(view, companyColours);
    const bool baseChanged = fills != baseMapFills_;
    if (baseChanged) {
        if (!baseMapFound_) {
            baseMap_.SetSize(MapWidth, MapHeight, Colors::Silver);
        } else {
            baseMap_ = pristineMap_.Clone();
            // Read again from its file when the fills change: the map is kept filled.
            pristineMap_.ForgetPixels();
        }
        FillCountriesByStatus(baseMap_, game, view, companyColours);
        DrawMapLegend(baseMap_.GetCanvas(), view, companyColours);
        if (view != WorldMapView) DrawRegionArrows(baseMap_.GetCanvas(), view);
        baseMapFills_ = std::move(fills);
    }
    // The labels, marks and icons over the base map cost most of the rest: the composed map is
    // kept while the base and everything drawn over it stay the same.
    if (!baseChanged && ComposedMapState(view, labelMode) == composedState_) return;
    if (view == WorldMapView) {
        ComposeWorld(companyColours);
    } else {
        ComposeRegion(labelMode);
    }
    // Taken after drawing: a label gives a country without a flag its flag.
    composedState_ = ComposedMapState(view, labelMode);
}

// What is drawn over the base map: the company's position, the stations and, on a region
// map, every country's label.
std::vector<uint32_t> Tf_mapa::ComposedMapState(int view, int labelMode) const {
    const GameState& game = Game();
    const int here = game.Player.CurrentCountry;
    std::vector<uint32_t> state{uint32_t(view), uint32_t(here)};
    for (int country = 1; country <= CountryCount; ++country) {
        const CountryRec& rec = game.Country(country);
        if (view == WorldMapView) {
            state.insert(state.end(),
                         {rec.StationType, uint32_t(rec.WorldX), uint32_t(rec.WorldY)});
        } else if (IsCountryOnView(game, view, country)) {
            state.push_back(rec.StationType);
            AppendCountryLabelState(state, game, country, labelMode);
        }
    }
    return state;
}

// What the base map of a view shows: the view, the colour mode, whether its picture was
// found, and each country's fill colour (0 for the countries not on the view).
std::vector<uint32_t> Tf_mapa::BaseMapFills(int view, bool companyColours) const {
    const GameState& game = Game();
    std::vector<uint32_t> fills{uint32_t(view), companyColours ? 1u : 0u, baseMapFound_ ? 1u : 0u};
    for (int country = 1; country <= CountryCount; ++country) {
        fills.push_back(IsCountryOnView(game, view, country)
                            ? CountryColour(game, country, companyColours).ToPixel()
                            : 0u);
    }
    return fills;
}

void Tf_mapa::ComposeWorld(bool) {
    GameState& game = Game();
    composedMap_.CopyFrom(baseMap_);
    Canvas& canvas = composedMap_.GetCanvas();
    int here = game.Player.CurrentCountry;
    if (IsCountry(here)) {
        DrawPositionMark(canvas, game.Country(here).WorldX, game.Country(here).WorldY, 10, 20);
    }
    for (int country = 1; country <= CountryCount; ++country) {
        const CountryRec& rec = game.Country(country);
        if (rec.StationType != 0)
            DrawStationIcon(canvas, rec.WorldX - 5, rec.WorldY - 5, rec.StationType);
    }
}

void Tf_mapa::ComposeRegion(int labelMode) {
    GameState& game = Game();
    int view = game.Player.MapMode;
    composedMap_.CopyFrom(baseMap_);
    Canvas& canvas = composedMap_.GetCanvas();
    for (int country = 1; country <= CountryCount; ++country) {
        if (!IsCountryOnView(game, view, country)) continue;
        DrawCountryLabel(canvas, game, country, labelMode);
        LabelPoint at = RegionLabelPoint(game, country);
        const CountryRec& rec = game.Country(country);
        if (rec.StationType != 0) DrawStationIcon(canvas, at.X - 7, at.Y - 18, rec.StationType);
        if (country == game.Player.CurrentCountry) DrawPositionMark(canvas, at.X, at.Y, 30, 40);
    }
}

// The map is composed when the form paints.
void Tf_mapa::RedrawMap() {
    Invalidate(Rect{0, 0, MapWidth, MapHeight});
}

void Tf_mapa::DrawRightSide() {
    Canvas& canvas = GetCanvas();
    if (!rightPanel_.Empty()) canvas.Draw(600, 0, rightPanel_);
    if (!rightFrame_.Empty()) canvas.Draw(600, 0, rightFrame_);
    canvas.Pen = Pen{};
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Rectangle(0, 0, ClientWidth(), ClientHeight());
}

void Tf_mapa::FormPaint() {
    Canvas& canvas = GetCanvas();
    ComposeMap();
    canvas.Draw(0, 0, composedMap_);
    DrawRightSide();
    DrawEscortAt(canvas, 0, 565);
    DrawCompanyStatusAt(canvas, 600, 415);
    DrawClockAt(canvas);
    DrawCountryCardAt(canvas, 618, 128, Game().Player.CurrentCountry);
    SetArialFont(canvas, 7, true, Colors::Navy);
    canvas.TextOut(618, 115, "You are in:");
    SetStationGlyph();
    lbLEAVE.Visible = Game().Player.WelcomeFlag != 1;
}

// --- Mouse -------------------------------------------------------------------------------------

void Tf_mapa::FormMouseDown(MouseButton button, ShiftState, int x, int y) {
    if (button != MouseButton::Left || !InMapArea(x, y)) return;
    if (!mapInputEnabled_ || (F_LET && F_LET->Visible())) return;
    GameState& game = Game();
    int view = game.Player.MapMode;
    int country = CountryAtClick(game, view, x, y);
    if (country != 0) {
        if (AskToTravel(country)) Travel(country);
        return;
    }
    if (int target = ArrowTargetAt(view, x, y); target != 0) ShowView(target);
}

void Tf_mapa::FormMouseMove(ShiftState, int x, int y) {
    GameState& game = Game();
    int view = game.Player.MapMode;
    bool over =
        InMapArea(x, y) && (PointerOverCountry(game, view, x, y) || ArrowTargetAt(view, x, y) != 0);
    Cursor = over ? CursorKind::Cross : CursorKind::Default;
}

// While the tour runs the timer keeps looking at its stage: it shows the map's pages and
// redraws the hints that say where to click; without the tour it switches itself off.
void Tf_mapa::Timer1Timer() {
    if (!TutorialFlag) {
        Timer1.SetEnabled(false);
        return;
    }
    if (Application::Instance().TopForm() == this) TutorialMapTick();
}

// --- Buttons -----------------------------------------------------------------------------------

void Tf_mapa::sbtSTANDARDClick() {
    PlayClick();
    Game().Player.MapViewMode = StandardLabels;
    RedrawMap();
}

void Tf_mapa::sbtDetailClick() {
    PlayClick();
    Game().Player.MapViewMode = DetailLabels;
    RedrawMap();
}

// "My Status" keeps the labels of the mode it is added to; pressed again it changes nothing.
void Tf_mapa::sbtMyStatusClick() {
    PlayClick();
    PlayerState& player = Game().Player;
    if (player.MapViewMode < MyStatusOffset) player.MapViewMode += MyStatusOffset;
    RedrawMap();
}

void Tf_mapa::sbtWordlClick() {
    ShowView(WorldMapView);
}

void Tf_mapa::sbtBUYClick() {
    PlayClick();
    OpenMarket();
    EndMissionIfDecided();
}

// The station of the current country, or the purchase of one; a purchase may reach the goal.
void Tf_mapa::sbtBAZAClick() {
    PlayClick();
    GameState& game = Game();
    int here = game.Player.CurrentCountry;
    if (IsCountry(here) && game.Country(here).StationType != 0) {
        OpenStationScreen();
        EndMissionIfDecided();
        return;
    }
    if (!OpenStationPurchase()) return;
    if (EndMissionIfDecided()) return;
    SetStationGlyph();
    Invalidate();
}

// The list opens only when the company has a station somewhere.
void Tf_mapa::sbtBAZEpregledClick() {
    PlayClick();
    if (AnyStation(Game())) OpenStationsList();
}

void Tf_mapa::sbtPRATNJAClick() {
    PlayClick();
    OpenEscort();
    EndMissionIfDecided();
}

// A robbed bank pays but the country wants the company gone (outside the guided tour).
void Tf_mapa::sbtBANKAClick() {
    PlayClick();
    GameState& game = Game();
    const int here = game.Player.CurrentCountry;
    if (GenerateAttack(game, Encounter::BankRobbery, here, here) == 0) return;
    RunEncounter();
    if (EndMissionIfDecided()) return;
    if (!TutorialFlag) LeaveIfTold();
    Invalidate();
}

void Tf_mapa::sbtMissionClick() {
    if (F_misija) F_misija->ShowModal();
}

void Tf_mapa::sbtStatsClick() {
    PlayClick();
    ShowStatistics();
}

// Saves into the SAVE folder under the name the player chose; a refused name or a failed write
// is reported and the game goes on.
void Tf_mapa::sbtSaveClick() {
    GameState& game = Game();
    std::error_code ignored;
    std::filesystem::create_directories(ResolveGamePath("\\SAVE"), ignored);
    FileDialogOptions options;
    options.Folder = "\\SAVE";
    options.Extension = ".sav";
    options.Title = "Save Game";
    options.FileName = SaveNameProposal(game);
    std::optional<std::filesystem::path> chosen = ShowSaveDialog(options);
    if (!chosen) return;
    SaveFileNameResult name = SaveFileName(chosen->filename().string());
    if (!name.Ok()) {
        ShowMessageBox(name.Error, "", MessageButtons::Ok, MessageIcon::Error);
        return;
    }
    FileResult saved = SaveGame(game, (chosen->parent_path() / name.FileName).string());
    if (!saved.Ok()) ShowMessageBox(saved.Error, "", MessageButtons::Ok, MessageIcon::Error);
}

void Tf_mapa::sbtMenuClick() {
    if (ShowMessageBox(QuitQuestion, "", MessageButtons::YesNo, MessageIcon::Question) !=
        ModalResults::Yes) {
        return;
    }
    LeaveGame();
    Close();
    Application::Instance().ProcessMessages();
    if (F_MENI) F_MENI->Show();
}

void Tf_mapa::sbtSVIClick() {
    if (F_ALL) F_ALL->ShowModal();
}

void Tf_mapa::sbtHelpClick() {
    ShowQuickHelp(QuickHelpTags::Map);
}

void Tf_mapa::btMINIMIZEClick() {
    Application::Instance().Minimize();
}

bool Tf_mapa::EndMissionIfDecided() {
    if (!MissionResults::IsDecided(Game().Player.MissionResult)) return false;
    EndMission();
    return true;
}

// The one place a decided mission ends, whatever decided it: the map goes and the result screen
// takes over; it leads on to the score tables or back to the menu.
void Tf_mapa::EndMission() {
    Close();
    Hide();
    ShowMissionResult();
}

}  // namespace marrowby
