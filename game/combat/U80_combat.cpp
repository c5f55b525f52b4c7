// The combat screen: opening a battle, painting the board, deployment by drag and drop, the
// rotation of the player's units between turns, and the turns themselves.
#include "game/combat/U80_combat.h"

#include "game/combat/AnimatedCombatView.h"
#include "game/combat/UnitInfoPanel.h"
#include "game/combat/rules/Battle.h"
#include "game/combat/rules/BattleSetup.h"
#include "game/combat/rules/CombatRecord.h"
#include "game/combat/rules/ComputerForces.h"
#include "game/combat/rules/Turns.h"
#include "game/guide/U01_tut.h"
#include "game/guide/U97_Qhelp.h"
#include "game/shell/ClockPanel.h"
#include "game/shell/ProgramFlags.h"
#include "game/shell/ScreenActions.h"
#include "game/shell/ScreenControls.h"
#include "game/shell/TheGame.h"
#include "game/shell/UnitPictures.h"
#include "game/state/GameState.h"

namespace marrowby {

// The single combat screen, which RunEncounter shows modally when it exists.
ScreenPointer<TF_COMBAT> F_COMBAT;

namespace {

constexpr int BottomAreaTop = 465;
constexpr int DragFrameHalf = 25;  // the rectangle that follows the mouse is 50 x 50
// Side of the square, from a field's top-left corner, in which the mouse counts as over that
// field's unit.
constexpr int HoverSize = 70;
constexpr Color BottomGrey{128, 128, 128};
// The tutorial's pages after the encounter dialog and after the deployment.
constexpr int TutorialPageAfterEncounter = 50;
constexpr int TutorialPageAfterDeploy = 55;

// A wrong drop is answered with a message box and changes nothing.
void Refuse(const char* text) {
    Game().Ui->ShowMessage(text);
}

// The tour explains the board after the encounter dialog and again after the deployment.
void ShowTutorialPage(int page) {
    // The page is shown only when the tutorial stage says it is due.
    if (ScreenPageDue(TutorialStage(), page)) ShowTutorialStage(page);
}

std::string EscortTitle(const GameState& game) {
    const CombatRecord& combat = game.Combat;
    // Any StationBattle value other than 1 gives the escort title.
    if (combat.StationBattle != 1) return "Your Escort Units";
    const int type = game.Stations[combat.StationIndex].Type;
    // A station type outside 1..StationTypeCount, or a country id IsCountry rejects, leaves that
    // part of the title empty instead of indexing the tables.
    const std::string typeName =
        type >= 1 && type <= StationTypeCount ? game.StationTypes[type].Name.Str() : std::string();
    const std::string country =
        IsCountry(combat.Country) ? game.Country(combat.Country).Name.Str() : std::string();
    return "Units from your Company " + typeName + " in " + country;
}

void SetUpHintLabel(Label& label, const char* caption, int x, int y) {
    label.Font.Name = "ARIAL";
    label.Font.SetSize(9);
    label.Font.Bold = true;
    label.Font.Color = Colors::Yellow;
    label.Color = Colors::Navy;
    label.SetCaption(caption);
    label.Left = x;
    label.Top = y;
}

}  // namespace

TF_COMBAT::TF_COMBAT() : Form("TF_COMBAT") {
    Caption = "MRWB";
    Border = BorderStyle::None;
    State = WindowState::Maximized;
    Color = Colors::Black;
    SetClientSize(800, 600);
    SetUpControls();
    // The view is made after the controls are set up, because it is handed the painter and lbTURN
    // along with the form.
    view_ = std::make_unique<AnimatedCombatView>(*this, painter_, Game(), lbTURN);
    startTIMER.OnTimer = [this] { startTIMERTimer(); };
}

TF_COMBAT::~TF_COMBAT() = default;

void TF_COMBAT::SetUpControls() {
    lbTURN.Transparent = true;
    lbTURN.Font.Name = "ARIAL";
    lbTURN.Font.SetSize(16);
    lbTURN.Font.Bold = true;
    lbTURN.Font.Color = Colors::Yellow;
    lbTURN.SetCaption("Turn 1");
    lbTURN.Left = 493;
    lbTURN.Top = 485;

    SetUpHintLabel(lbDeployNatpis, " (1) Drag units to the blue fields on the battle-field ", 20,
                   426);
    SetUpHintLabel(lbFINISH, " (2) Click to begin fight ", 440, 426);
    lbWHOISnatpis.Transparent = true;
    lbWHOISnatpis.Font.Name = "ARIAL";
    lbWHOISnatpis.Font.SetSize(8);
    lbWHOISnatpis.Font.Bold = true;
    lbWHOISnatpis.Font.Color = Colors::Yellow;
    lbWHOISnatpis.SetCaption("(1) Drag unit to the blue field on the battle-field");
    lbWHOISnatpis.Left = 20;
    lbWHOISnatpis.Top = 584;

    // "FIGHT" and "Finish Deploy" share one rectangle, and ShowDeployControls keeps only one of
    // them visible.
    SetUpBoldButton(sbtAttack, "FIGHT", Rect::FromSize(483, 503, 80, 28), 10,
                    [this] { sbtAttackClick(); });
    SetUpBoldButton(sbtKrajDeploy, "Finish Deploy", Rect::FromSize(483, 503, 80, 28), 8,
                    [this] { sbtKrajDeployClick(); });
    SetUpBoldButton(sbtSCRlevo, "<<", Rect::FromSize(440, 480, 36, 34), 10,
                    [this] { sbtSCRlevoClick(); });
    SetUpBoldButton(sbtSCRdesno, ">>", Rect::FromSize(440, 520, 36, 34), 10,
                    [this] { sbtSCRdesnoClick(); });
    SetUpBoldButton(sbtHelp, "?", Rect::FromSize(776, 2, 22, 20), 8, [this] { sbtHelpClick(); });
    sbtHelp.Hint = "Quick Help";
    sbtHelp.ShowHint = true;

    BTkraj.Caption = "End";
    for (Control* developer : {static_cast<Control*>(&BTkraj), static_cast<Control*>(&btPREKID),
                               static_cast<Control*>(&LB1)})
        developer->Visible = false;
    // The screen starts with the deployment controls hidden and "FIGHT" shown; OpenBattle sets
    // them per battle.
    ShowDeployControls(false);
}

void TF_COMBAT::ShowDeployControls(bool visible) {
    for (Control* control :
         {static_cast<Control*>(&lbDeployNatpis), static_cast<Control*>(&lbWHOISnatpis),
          static_cast<Control*>(&lbFINISH), static_cast<Control*>(&sbtSCRlevo),
          static_cast<Control*>(&sbtSCRdesno), static_cast<Control*>(&sbtKrajDeploy)})
        control->Visible = visible;
    sbtAttack.Visible = !visible;
}

// The encounter dialog's turns and the message boxes activate the screen again: it opens once
// per showing.
void TF_COMBAT::FormActivate() {
    if (opened_) return;
    opened_ = true;
    OpenBattle();
}

void TF_COMBAT::OpenBattle() {
    GameState& game = Game();
    BTkraj.Visible = false;
    lbWHOISnatpis.SetCaption(EscortTitle(game));
    lbTURN.SetCaption("Turn 1");
    hovered_.reset();
    dragging_ = false;
    dragFrame_.reset();
    declined_ = false;
    ShowDeployControls(false);
    // The phase is SettingUp while the board is reset and the computer's units are placed. It
    // becomes Deployment just before the strip is filled.
    game.Player.CombatPhase = CombatPhases::SettingUp;
    // The timer asks the encounter question once the screen is visible, not here while it is still
    // opening.
    startTIMER.SetEnabled(true);
    // Clearing the painter drops the old tiles, so the next paint cuts new ones from this battle's
    // background.
    painter_.Clear();
    battle_ = std::make_unique<Battle>(game, *view_);
    battle_->Tutorial = TutorialFlag;
    battle_->Board.Reset();
    PlaceComputerUnits(*battle_);
    game.Player.CombatPhase = CombatPhases::Deployment;
    strip_.Fill(EligibleUnits(game));
    ShowDeployControls(true);
    // The map stays shown under the full-screen board: hidden and shown again it would start
    // over in the world view, in the middle of a trip.
    Invalidate();
}

void TF_COMBAT::startTIMERTimer() {
    // The timer keeps firing until the screen is shown. It is turned off before the dialog, so the
    // question is asked once.
    if (!Visible()) return;
    startTIMER.SetEnabled(false);
    const EncounterAnswer answer = AskEncounter();
    if (TutorialFlag) ShowTutorialPage(TutorialPageAfterEncounter);
    if (answer.Declined) {
        // No battle: the screen closes when it paints next.
        declined_ = true;
        Invalidate();
        return;
    }
    // Fighting without units: the deploy controls go and "FIGHT" shows. FormMouseDown ignores the
    // strip while "Finish Deploy" is hidden.
    if (answer.WithoutUnits) ShowDeployControls(false);
}

// --- Painting ----------------------------------------------------------------------------------

void TF_COMBAT::FormPaint() {
    // Before OpenBattle and after FormClose there is no battle, and nothing is painted.
    if (!battle_) return;
    GameState& game = Game();
    Canvas& canvas = GetCanvas();
    const CombatBoard& board = battle_->Board;
    painter_.PaintBackground(canvas, game, board);
    // Tiles are cut only once, from the first background painted after OpenBattle cleared them.
    if (!painter_.HasTiles()) painter_.CutTiles(canvas, board);
    for (const BoardField& field : board.Fields()) painter_.DrawField(canvas, field);
    view_->BoardPainted(board);
    // Target panels go after the fields, over the ground PaintBackground kept.
    painter_.DrawTarget(canvas, game, SidePlayer);
    painter_.DrawTarget(canvas, game, SideComputer);
    PaintBottomArea(canvas);
    BoardPainter::DrawTitles(canvas, game);
    // A full repaint has wiped the inverted drag frame. Forgetting it keeps EndDrag and the next
    // move from inverting that spot again, which would draw a frame rather than erase one.
    dragFrame_.reset();
    // A declined encounter closes only after the screen has painted once.
    if (declined_) Close();
}

void TF_COMBAT::PaintBottomArea(Canvas& canvas) {
    canvas.Brush = Brush{BottomGrey, BrushStyle::Solid};
    // Grey from y 465 to the bottom edge; any picture KeptPicture returns empty is skipped.
    canvas.FillRect(Rect{0, BottomAreaTop, ClientWidth(), ClientHeight()});
    const Bitmap& frame = KeptPicture("\\SLI\\SCR\\ramComDep.BMP");
    if (!frame.Empty()) canvas.Draw(0, 448, frame);
    // Once fighting starts, the strip's area stays black. Before that the strip is redrawn with
    // its current offset and emptied places.
    if (Game().Player.CombatPhase == CombatPhases::Fighting)
        DeployStrip::Blank(canvas);
    else
        strip_.Draw(canvas);
    DrawClockPanel(canvas, AnimatedCombatView::ClockX, AnimatedCombatView::ClockY);
    const Bitmap& turnGround = KeptPicture("\\SLI\\SCR\\baz\\BZlabH.BMP");
    if (!turnGround.Empty()) canvas.Draw(483, 464, turnGround);
    const Bitmap& infoFrame = KeptPicture("\\SLI\\SCR\\COMram.JPG");
    if (!infoFrame.Empty()) canvas.Draw(566, 477, infoFrame);
    // The hovered field may have been emptied since; the panel is then cleared.
    if (hovered_ && !battle_->Board.At(*hovered_).Empty())
        DrawUnitInfoPanel(canvas, Game(), battle_->Board.At(*hovered_));
    else
        ClearUnitInfoPanel(canvas);
}

// --- Mouse -------------------------------------------------------------------------------------

std::optional<FieldPosition> TF_COMBAT::FieldAt(int x, int y) const {
    // The first field whose area holds the point wins.
    for (const BoardField& field : battle_->Board.Fields())
        if (FieldContains(field, x, y)) return field.Position;
    return std::nullopt;
}

void TF_COMBAT::ToggleDragFrame(int x, int y) {
    Canvas& canvas = GetCanvas();
    // A Not pen inverts the pixels under it, so drawing the same rectangle twice restores the
    // screen. The clear brush leaves the inside alone, and the pen is reset afterwards.
    canvas.Pen = Pen{Colors::Black, 1, PenMode::Not};
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Rectangle(x - DragFrameHalf, y - DragFrameHalf, x + DragFrameHalf, y + DragFrameHalf);
    canvas.Pen = Pen{};
}

void TF_COMBAT::EndDrag() {
    // The frame is erased at its last position only if one was drawn.
    if (dragFrame_) ToggleDragFrame(dragFrame_->X, dragFrame_->Y);
    dragFrame_.reset();
    dragging_ = false;
}

void TF_COMBAT::FormMouseDown(MouseButton button, ShiftState, int x, int y) {
    // Only the left button starts a drag, and never while one is under way.
    if (button != MouseButton::Left || !battle_ || dragging_) return;
    const uint16_t phase = Game().Player.CombatPhase;
    if (phase == CombatPhases::Deployment) {
        if (!sbtKrajDeploy.Visible) return;
        const std::optional<int> entry = strip_.EntryAt(x, y);
        if (!entry) return;
        draggedEntry_ = *entry;
    } else if (phase == CombatPhases::Fighting) {
        const std::optional<FieldPosition> position = FieldAt(x, y);
        if (!position) return;
        const BoardField& field = battle_->Board.At(*position);
        // Red fields cannot be dragged from. An empty red field is ignored silently; an occupied
        // one is refused with a message.
        if (field.Colour == ColourRed) {
            if (!field.Empty()) Refuse(DropRefusals::EnemyUnit);
            return;
        }
        // Pressing on a unit shows its panel at once, before anything moves.
        if (!field.Empty()) DrawUnitInfoPanel(GetCanvas(), Game(), field);
        // An empty blue field is recorded too; DropOnBoard decides what such a drag does.
        draggedField_ = position;
    } else {
        // In any other phase, such as SettingUp or Closed, presses start no drag.
        return;
    }
    dragging_ = true;
    ToggleDragFrame(x, y);
    dragFrame_ = Point{x, y};
}

void TF_COMBAT::FormMouseMove(ShiftState, int x, int y) {
    // Kept on every move, so sbtAttackClick can refresh the panel for the point where the mouse
    // rests.
    lastMouse_ = Point{x, y};
    if (!battle_) return;
    if (!dragging_) {
        ShowHover(x, y);
        return;
    }
    // The old frame is inverted back before the new one is drawn at the mouse.
    if (dragFrame_) ToggleDragFrame(dragFrame_->X, dragFrame_->Y);
    ToggleDragFrame(x, y);
    dragFrame_ = Point{x, y};
}

void TF_COMBAT::FormMouseUp(MouseButton button, ShiftState, int x, int y) {
    if (button != MouseButton::Left || !battle_ || !dragging_) return;
    // The frame is erased before the drop is handled, while the screen under it is still as the
    // drag left it.
    EndDrag();
    if (Game().Player.CombatPhase == CombatPhases::Deployment)
        DropFromStrip(x, y);
    else
        DropOnBoard(x, y);
}

void TF_COMBAT::DropFromStrip(int x, int y) {
    const std::optional<FieldPosition> position = FieldAt(x, y);
    if (!position) return;
    const BoardField& field = battle_->Board.At(*position);
    // This one check refuses both a computer-side field and any non-blue field on the player's
    // side.
    if (position->Side == SideComputer || field.Colour != ColourBlue) {
        Refuse(DropRefusals::OnlyBlueOnLeft);
        return;
    }
    if (!field.Empty()) {
        Refuse(DropRefusals::AlreadyDeployed);
        return;
    }
    // A copy, taken before the entry is emptied.
    const StripEntry entry = strip_.Entries()[draggedEntry_];
    // When PlacePlayerUnit refuses, the unit stays in the strip.
    if (!PlacePlayerUnit(*battle_, entry.Slot, *position)) return;
    // Emptied in place, so the other entries keep their places and the offset stays valid.
    strip_.Empty(draggedEntry_);
    strip_.Draw(GetCanvas());
}

// Any blue field can be reached from any other: the units swap, or one moves to an empty field.
void TF_COMBAT::DropOnBoard(int x, int y) {
    const std::optional<FieldPosition> position = FieldAt(x, y);
    // Releasing outside the board, or on the field the drag started from, does nothing.
    if (!position || !draggedField_ || *position == *draggedField_) return;
    CombatBoard& board = battle_->Board;
    BoardField& from = board.At(*draggedField_);
    BoardField& to = board.At(*position);
    if (to.Colour == ColourRed) {
        Refuse(DropRefusals::OnlyBlueFields);
        return;
    }
    // A player's unit on the target swaps places with the dragged one. Any other blue target goes
    // to MoveUnit, but only when the dragged field holds a unit.
    if (!to.Empty() && to.Owner == SidePlayer)
        SwapUnits(*battle_, from, to);
    else if (!from.Empty())
        MoveUnit(*battle_, from, to);
    // Clearing hovered_ forces ShowHover to redraw the panel even when the mouse is over the same
    // field, whose unit has changed.
    hovered_.reset();
    ShowHover(x, y);
}

// The information panel follows the unit under the mouse.
void TF_COMBAT::ShowHover(int x, int y) {
    std::optional<FieldPosition> over;
    for (const BoardField& field : battle_->Board.Fields()) {
        const Rect area = Rect::FromSize(field.X, field.Y, HoverSize, HoverSize);
        // Where areas overlap, the last field in board order wins.
        if (!field.Empty() && area.Contains(x, y)) over = field.Position;
    }
    // An unchanged hover redraws nothing, so moving within one unit's area does not repaint the
    // panel.
    if (over == hovered_) return;
    hovered_ = over;
    if (hovered_)
        DrawUnitInfoPanel(GetCanvas(), Game(), battle_->Board.At(*hovered_));
    else
        ClearUnitInfoPanel(GetCanvas());
}

// --- Buttons -----------------------------------------------------------------------------------

void TF_COMBAT::sbtAttackClick() {
    if (!battle_) return;
    PlayClick();
    // The button stays disabled while PlayTurn plays the whole animated turn.
    sbtAttack.Enabled = false;
    const TurnEnd end = PlayTurn(*battle_);
    sbtAttack.Enabled = true;
    if (end == TurnEnd::BattleOver) {
        Close();
        return;
    }
    // The units moved under the mouse: the panel shows what stands there now.
    hovered_.reset();
    ShowHover(lastMouse_.X, lastMouse_.Y);
}

void TF_COMBAT::sbtSCRlevoClick() {
    PlayClick();
    // Scroll returns false at either end, and the click then only plays its sound.
    strip_.Scroll(GetCanvas(), -1);
}

void TF_COMBAT::sbtSCRdesnoClick() {
    PlayClick();
    strip_.Scroll(GetCanvas(), 1);
}

// Units left in the strip take no part in the battle.
void TF_COMBAT::sbtKrajDeployClick() {
    PlayClick();
    ShowDeployControls(false);
    // From here on, PaintBottomArea keeps the strip black and mouse presses pick board fields
    // instead of strip entries.
    DeployStrip::Blank(GetCanvas());
    Game().Player.CombatPhase = CombatPhases::Fighting;
    if (TutorialFlag) ShowTutorialPage(TutorialPageAfterDeploy);
}

void TF_COMBAT::sbtHelpClick() {
    ShowQuickHelp(QuickHelpTags::Combat);
}

void TF_COMBAT::FormClose(CloseAction&) {
    startTIMER.SetEnabled(false);
    // Everything this showing set up is dropped; opened_ set to false lets the next activation
    // open a new battle.
    battle_.reset();
    painter_.Clear();
    strip_.Clear();
    hovered_.reset();
    dragging_ = false;
    opened_ = false;
    GameState& game = Game();
    ResetCombatRecord(game);
    // The phase stays Closed until OpenBattle sets SettingUp again.
    game.Player.CombatPhase = CombatPhases::Closed;
}

}  // namespace marrowby
