// The character selection.
#include "game/missions/u22_igrac.h"

#include <algorithm>
#include <string>

#include "game/map/U50_MAP.h"
#include "game/missions/NameFile.h"
#include "game/missions/u23_uvod.h"
#include "game/shell/ProgramFlags.h"
#include "game/shell/ScreenControls.h"
#include "game/shell/ScreenText.h"
#include "game/shell/TheGame.h"
#include "game/shell/U5_meni.h"
#include "game/shell/UnitCard.h"
#include "game/shell/UnitPictures.h"
#include "game/shell/UnitStats.h"
#include "game/state/CompanyUnits.h"
#include "game/state/SoundEffects.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/PathResolver.h"

namespace marrowby {

ScreenPointer<TF_igrac> F_igrac;

namespace {

constexpr int StripLeft = 67;
constexpr int StripTop = 80;
constexpr int StripWidth = 600;
constexpr int StripHeight = 110;
constexpr int CellSize = 100;
constexpr int CellGap = 20;
// Five steps of 120 pixels fill the strip's 600-pixel width exactly.
constexpr int CellStep = CellSize + CellGap;
constexpr int CellInsetX = 10;
constexpr int CellInsetY = 5;
constexpr int VisibleCells = 5;
constexpr int CardX = 521;
constexpr int CardY = 445;
constexpr int StatsX = 606;
constexpr int StatsY = 445;
constexpr Color StripGrey{128, 128, 128};

// These are offered in the company combo box; choosing one copies it into the company name edit.
const char* const CompanyNames[] = {
    "Blue Eagle, Inc.", "World Weapons Co.",  "Iron Tech",  "ACX Export",
    "ArmCom",           "Red Vehicles, Inc.", "Armour Inc."};

// visibleCell is 1-based and is counted from the strip's left edge, not from the character list.
// Cell 1 starts at (77, 85), and cell 3 starts at 77 + 240 = 317.
Rect CellRect(int visibleCell) {
    return Rect::FromSize(StripLeft + CellInsetX + CellStep * (visibleCell - 1),
                          StripTop + CellInsetY, CellSize, CellSize);
}

void SetUpEdit(Edit& edit, int x, int y) {
    edit.SetBounds(x, y, 190, 24);
    // The edit's limit follows NameLength, the same length CutName is applied against when names
    // are confirmed.
    edit.MaxLength = int(NameLength);
    edit.Font.Name = "ARIAL";
    edit.Font.SetSize(10);
    edit.Font.Bold = true;
}

void SetUpCaption(Label& label, const char* caption, int x, int y) {
    label.Transparent = true;
    label.Font.Name = "ARIAL";
    label.Font.SetSize(10);
    label.Font.Bold = true;
    label.Font.Color = Colors::Yellow;
    label.SetCaption(caption);
    label.Left = x;
    label.Top = y;
}

}  // namespace

// Returns the visible cell, 1 to 5, under a point, or 0 outside the strip. With x = 180, the
// result is (113 + 10) / 120 + 1 = 2, so the gap after cell 1 already counts as cell 2.
int StripPositionAt(int x, int y) {
    if (!Rect::FromSize(StripLeft, StripTop, StripWidth, StripHeight).Contains(x, y)) return 0;
    // The cell's right-hand gap belongs to the next cell; the strip's last pixels would name a
    // sixth, hidden cell, so they stay with the fifth.
    return std::min((x - StripLeft + CellInsetX) / CellStep + 1, VisibleCells);
}

// The constructor only lays out controls and wires their handlers. The character list, names and
// work surface are filled on every showing.
TF_igrac::TF_igrac() : Form("TF_igrac") {
    GiveBackWhenHidden(background_);
    Caption = "Select Character";
    Border = BorderStyle::None;
    State = WindowState::Maximized;
    Color = Colors::Black;
    SetClientSize(800, 600);

    SetUpCaption(lbIme, "Enter your name", 45, 264);
    SetUpEdit(edIMEigraca, 45, 284);
    SetUpCaption(lbIMEfirme, "Enter company name", 45, 336);
    SetUpEdit(edIMEfirme, 45, 356);

    cnIMEkompanije.SetBounds(250, 356, 180, 24);
    cnIMEkompanije.Caption = "Select from list";
    for (const char* name : CompanyNames) cnIMEkompanije.Items.push_back(name);
    cnIMEkompanije.OnChange = [this] { cnIMEkompanijeChange(); };

    SetUpBoldButton(sbtLEVO, "<<", Rect::FromSize(20, StripTop + 35, 40, 40), 12,
                    [this] { sbtLEVOClick(); });
    SetUpBoldButton(sbtDesno, ">>", Rect::FromSize(676, StripTop + 35, 40, 40), 12,
                    [this] { sbtDesnoClick(); });
    SetUpBoldButton(sbtIzabraoIgraca, "Confirm", Rect::FromSize(45, 478, 170, 44), 14,
                    [this] { sbtIzabraoIgracaClick(); });
    SetUpMinimizeButton(btMINIMIZE, [this] { btMINIMIZEClick(); });
}

void TF_igrac::FormCreate() {
    background_.LoadFromFile("\\SLI\\SCR\\cupa.JPG");
}

// Every showing starts with the first characters in view, none chosen, and the names of the
// name file.
void TF_igrac::FormShow() {
    scrollOffset_ = 0;
    selected_ = 0;
    characters_.fill(0);
    // Slot 0 holds the count, and positions 1..count hold catalog ids; here position i is simply
    // character i.
    characters_[0] = PlayableCharacterCount;
    for (int i = 1; i <= PlayableCharacterCount; ++i) characters_[i] = i;
    // The work surface is one cell step wider and taller than the strip (720 x 230), leaving room
    // for the six cells drawn during a scroll.
    workSurface_.SetSize(StripWidth + CellSize + CellGap, StripHeight + CellSize + CellGap,
                         StripGrey);
    PlayerNames names = ReadNameFile(ResolveGamePath(NameFilePath).string());
    edIMEigraca.SetText(names.Player);
    edIMEfirme.SetText(names.Company);
    cnIMEkompanije.SetItemIndex(-1);
    // Clearing the flag lets the next activation report missing pictures for this showing.
    reportedMissing_ = false;
}

// A character without its picture is named once the screen is up; its cell stays black.
void TF_igrac::FormActivate() {
    // Activation can come more than once per showing, so the flag limits reports to the first one.
    // The min keeps the loop inside the list when it holds fewer than five characters.
    if (reportedMissing_) return;
    reportedMissing_ = true;
    for (int position = scrollOffset_ + 1;
         position <= std::min(scrollOffset_ + VisibleCells, characters_[0]); ++position)
        ReportMissingPicture(characters_[position]);
}

void TF_igrac::ReportMissingPicture(int id) {
    if (HasUnitPicture(id)) return;
    std::string path = UnitPicturePath(id);
    if (path.size() > 4) path.resize(path.size() - 4);  // without ".bin"
    ShowMessage("No pic for " + GameFolderResolver().Root().string() + path);
}

void TF_igrac::FormClose(CloseAction&) {
    // The work surface is released on close, and FormShow sizes it again on the next showing.
    workSurface_ = Bitmap();
}

int TF_igrac::SelectedCharacter() const {
    // selected_ is a position in characters_, not a catalog id; 0 and out-of-range positions mean
    // nothing is chosen.
    return selected_ >= 1 && selected_ <= characters_[0] ? characters_[selected_] : 0;
}

// Decorations are drawn first and the strip over them. The highlight comes after the strip so its
// rings are not covered, then the step markers and, in tutorial mode, the hints. Any picture that
// failed to load is skipped.
void TF_igrac::FormPaint() {
    Canvas& canvas = GetCanvas();
    if (!background_.Empty()) canvas.Draw(0, 0, background_);
    const Bitmap& lamp1 = KeptTransparentPicture("\\SLI\\SCR\\LABEL\\igrLAM1.BMP");
    if (!lamp1.Empty()) canvas.Draw(665, 198, lamp1);
    const Bitmap& frame = KeptTransparentPicture("\\SLI\\SCR\\ramIGR2.bmp", Colors::White);
    if (!frame.Empty()) canvas.Draw(StripLeft - 10, StripTop - 10, frame);
    const Bitmap& lamp2 = KeptPicture("\\SLI\\SCR\\LABEL\\igrLAM2.BMP");
    if (!lamp2.Empty()) canvas.Draw(0, 397, lamp2);
    const Bitmap& cardFrame = KeptTransparentPicture("\\SLI\\SCR\\LABEL\\RAMigr.BMP");
    if (!cardFrame.Empty()) canvas.Draw(441, 397, cardFrame);
    DrawStrip(canvas);
    if (selected_ != 0) DrawHighlight(canvas, true);
    DrawStepMarkers(canvas);
    if (TutorialFlag) DrawTutorialHints(canvas);
}

// Each cell is filled black first, so positions past the list and characters without pictures stay
// black. Cell x is relative to left and y to the canvas origin, so the same code serves the screen
// (via DrawStrip) and the work surface with left 0.
void TF_igrac::DrawStripCells(Canvas& canvas, int left, int firstPosition, int cells) {
    for (int k = 0; k < cells; ++k) {
        int position = firstPosition + k;
        Rect cell =
            Rect::FromSize(left + CellInsetX + CellStep * k, CellInsetY, CellSize, CellSize);
        canvas.Brush.Style = BrushStyle::Solid;
        canvas.Brush.Color = Colors::Black;
        canvas.FillRect(cell);
        if (position < 1 || position > characters_[0]) continue;
        int id = characters_[position];
        if (HasUnitPicture(id)) DrawPictureCentred(canvas, cell, UnitPicture(id), 1000);
    }
}

void TF_igrac::DrawStrip(Canvas& canvas) {
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = StripGrey;
    canvas.Pen.Color = Colors::Blue;
    canvas.Rectangle(StripLeft, StripTop, StripLeft + StripWidth, StripTop + StripHeight);
    Point origin = canvas.Origin();
    // Shifting the origin down by StripTop lets DrawStripCells place cells at CellInsetY. The
    // origin is restored afterwards so later drawing is not offset.
    canvas.SetOrigin(Point{origin.X, origin.Y + StripTop});
    DrawStripCells(canvas, StripLeft, scrollOffset_ + 1, VisibleCells);
    canvas.SetOrigin(origin);
}

// With selected false, the rings are redrawn in the strip's grey, which erases the old highlight.
// Nothing is drawn when the chosen position has scrolled out of view. The three rings lie 4 to 6
// pixels outside the cell.
void TF_igrac::DrawHighlight(Canvas& canvas, bool selected) {
    int visibleCell = selected_ - scrollOffset_;
    if (visibleCell < 1 || visibleCell > VisibleCells) return;
    Rect cell = CellRect(visibleCell);
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = selected ? Colors::Red : StripGrey;
    for (int ring = 3; ring < 6; ++ring) canvas.FrameRect(cell.Inflate(ring + 1, ring + 1));
    if (!selected) return;
    int id = SelectedCharacter();
    DrawUnitCard(canvas, CardX, CardY, id, 0, 0, false, 0);
    DrawUnitStats(canvas, StatsX, StatsY, id, 0);
}

// Each digit and title is drawn in black, then in yellow one pixel away, giving a shadow.
void TF_igrac::DrawStepMarkers(Canvas& canvas) {
    const char* const titles[] = {" Select Character", " Choose Name and Company",
                                  " Confirm Selection"};
    const int rows[] = {15, 235, 440};
    for (int step = 0; step < 3; ++step) {
        int y = rows[step];
        canvas.Brush.Style = BrushStyle::Solid;
        canvas.Brush.Color = Colors::Black;
        canvas.FillRect(Rect::FromSize(12, y + 2, 20, 20));
        canvas.Brush.Color = Colors::Silver;
        canvas.FillRect(Rect::FromSize(10, y, 20, 20));
        SetArialFont(canvas, 11, true, Colors::Black);
        std::string digit = std::to_string(step + 1);
        canvas.TextOut(14, y + 1, digit);
        canvas.Font.Color = Colors::Yellow;
        canvas.TextOut(15, y + 2, digit);
        SetArialFont(canvas, 12, true, Colors::Black);
        canvas.TextOut(36, y + 1, titles[step]);
        canvas.Font.Color = Colors::Yellow;
        canvas.TextOut(35, y, titles[step]);
    }
}

void TF_igrac::DrawTutorialHints(Canvas& canvas) {
    // Small red triangles point right at the two places where hint text starts.
    for (Point mark : {Point{220, 2}, Point{300, 557}}) {
        canvas.Brush.Style = BrushStyle::Solid;
        canvas.Brush.Color = Colors::Red;
        canvas.Polygon({{mark.X, mark.Y}, {mark.X + 10, mark.Y + 6}, {mark.X, mark.Y + 12}});
    }
    SetArialFont(canvas, 9, true, Colors::Yellow);
    DrawTextTwice(canvas, 220, 15, "First choose character you wish to play with.", Colors::Yellow);
    DrawTextTwice(canvas, 220, 35,
                  "Each character has unique combat strength points (important in combat",
                  Colors::Yellow);
    DrawTextTwice(canvas, 300, 570, "After character, name and company name, press CONFIRM",
                  Colors::Yellow);
}

void TF_igrac::FormMouseDown(MouseButton, ShiftState, int x, int y) {
    int visibleCell = StripPositionAt(x, y);
    if (visibleCell == 0) return;
    PlaySoundEffect(Game(), ClickSoundId);
    Canvas& canvas = GetCanvas();
    // The old highlight is erased directly on the canvas before selected_ changes, since
    // DrawHighlight finds its cell from selected_. For example, with scrollOffset_ 2, a click in
    // cell 3 selects position 5.
    if (selected_ != 0) DrawHighlight(canvas, false);
    selected_ = visibleCell + scrollOffset_;
    Invalidate();
}

void TF_igrac::Scroll(int direction) {
    PlaySoundEffect(Game(), ClickSoundId);
    Canvas& screen = GetCanvas();
    if (selected_ != 0) DrawHighlight(screen, false);
    // Scrolling drops the selection, so Confirm does nothing until a character is picked again.
    selected_ = 0;
    // The strip and the cell that comes into view side by side on the work surface; the
    // visible window moves over them by a third, a half and then a whole cell.
    Canvas& work = workSurface_.GetCanvas();
    work.Brush.Style = BrushStyle::Solid;
    work.Brush.Color = StripGrey;
    work.FillRect(workSurface_.Bounds());
    int first = direction > 0 ? scrollOffset_ + 1 : scrollOffset_;
    // Going right, positions offset+1 to offset+6 are drawn from x = 0, and the window moves 40,
    // 60, then 120 pixels. Going left, the drawing starts one position earlier, and the window
    // starts at 120 and moves back to 80, 60, then 0. Each frame waits 40 ms.
    DrawStripCells(work, 0, first, VisibleCells + 1);
    int start = direction > 0 ? 0 : CellStep;
    for (int fraction : {3, 2, 1}) {
        int shift = direction * CellStep / fraction;
        Rect window = Rect::FromSize(start + shift, 0, StripWidth, StripHeight);
        screen.CopyRect(Rect::FromSize(StripLeft, StripTop, StripWidth, StripHeight), work, window);
        Application::Instance().Delay(40);
    }
    scrollOffset_ += direction;
    Invalidate();
    // After the offset changes, this is the position that has just entered the view at the edge
    // the strip moved toward. Only that character's picture is checked.
    int arriving = direction > 0 ? scrollOffset_ + VisibleCells : scrollOffset_ + 1;
    ReportMissingPicture(characters_[arriving]);
}

void TF_igrac::sbtLEVOClick() {
    // The left button does nothing at the start of the list, so a left scroll never draws from
    // position 0.
    if (scrollOffset_ > 0) Scroll(-1);
}

void TF_igrac::sbtDesnoClick() {
    // The right button scrolls only while characters remain beyond the visible five; with 8
    // characters, the offset runs from 0 to 3.
    if (scrollOffset_ + VisibleCells < characters_[0]) Scroll(+1);
}

void TF_igrac::cnIMEkompanijeChange() {
    // ItemIndex -1, as set on each showing, leaves the typed company name untouched.
    if (cnIMEkompanije.ItemIndex() >= 0) edIMEfirme.SetText(cnIMEkompanije.Text());
}

// The chosen character joins the company units, marked as the player's character. The cut names
// are stored in Player before the mission screen runs modally. A failed write of the name file is
// only reported and does not stop the game.
void TF_igrac::sbtIzabraoIgracaClick() {
    int character = SelectedCharacter();
    if (character == 0) return;
    PlaySoundEffect(Game(), ClickSoundId);
    AddCompanyUnit(Game(), character, PlayerCharacterMarker, 0);
    PlayerNames names{CutName(edIMEigraca.Text()), CutName(edIMEfirme.Text())};
    FileResult written = WriteNameFile(ResolveGamePath(NameFilePath).string(), names);
    Game().Player.PlayerName = names.Player;
    Game().Player.CompanyName = names.Company;
    if (!written.Ok())
        ShowMessage("The names could not be kept for the next game: " + written.Error);
    // Hiding and closing happen only after the modal mission screen returns; closing also releases
    // the work surface.
    if (F_misija) F_misija->ShowModal();
    Hide();
    Close();
    // Quitting the tour on the briefing leaves the game: the menu is back instead of the map.
    if (F_MENI && F_MENI->Visible()) return;
    if (f_mapa) f_mapa->Show();
}

void TF_igrac::btMINIMIZEClick() {
    Application::Instance().Minimize();
}

}  // namespace marrowby
