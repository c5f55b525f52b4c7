// The encounter dialog TF_poruka.
#include "game/map/U88_poruka.h"

#include "game/day/rules/EnemyGroups.h"
#include "game/shell/ProgramFlags.h"
#include "game/shell/ScreenActions.h"
#include "game/shell/TheGame.h"
#include "game/shell/U82_porRaz.h"
#include "game/state/GameCodes.h"
#include "game/state/GameState.h"
#include "platform/MessageBox.h"

namespace marrowby {

// Global handle to the dialog; ShowEncounterDialog answers without showing anything while it is
// null.
ScreenPointer<TF_poruka> F_poruka;

namespace {

constexpr int DialogWidth = 356;
constexpr int DialogHeight = 240;
constexpr int LineWidth = 345;
constexpr int LineTops[] = {28, 55, 82, 109, 136};
constexpr int ButtonTop = 180;
constexpr int ButtonWidth = 100;

// The warning when a group passes a station that sees it coming.
class DialogGroupWarning final : public GroupWarningUi {
  public:
    // Passes the player's dialog parameters 1 and 2 to the enemy-approaching message; FormClose
    // hands this object to CloseEncounterDialog for a moving enemy group.
    void ShowApproachingGroupWarning(GameState& game) override {
        const auto& params = game.Player.DialogParams;
        ShowMessageDialog(MessageCodes::EnemyApproaching, params[1], params[2]);
    }
};

}  // namespace

TF_poruka::TF_poruka() : Form("TF_poruka") {
    GiveBackWhenHidden(background_);
    Border = BorderStyle::None;
    Position = FormPosition::ScreenCenter;
    SetClientSize(DialogWidth, DialogHeight);
    Label* lines[] = {&LB1, &LB2, &LB3, &LB4, &lb5};
    for (int i = 0; i < 5; ++i) {
        Label& line = *lines[i];
        line.AutoSize = false;
        line.Transparent = true;
        line.Alignment = Alignment::Center;
        // Each line is centred: (356 - 345) / 2 = 5 pixels from the left edge.
        line.SetBounds((DialogWidth - LineWidth) / 2, LineTops[i], LineWidth, 22);
        // A click on any line only closes the dialog once a choice has hidden the choice buttons
        // (see ClickToContinue).
        line.OnClick = [this] { ClickToContinue(); };
    }
    Button* buttons[] = {&bt1, &BT3, &bt2};
    // bt1 sits at the left (30), BT3 in the centre ((356 - 100) / 2 = 128) and bt2 at the right
    // (356 - 30 - 100 = 226).
    const int lefts[] = {30, (DialogWidth - ButtonWidth) / 2, DialogWidth - 30 - ButtonWidth};
    for (int i = 0; i < 3; ++i) {
        buttons[i]->SetBounds(lefts[i], ButtonTop, ButtonWidth, 30);
        buttons[i]->Font.Bold = true;
        buttons[i]->TabStop = true;
    }
    bt1.OnClick = [this] { bt1Click(); };
    bt2.OnClick = [this] { bt2Click(); };
    BT3.OnClick = [this] { BT3Click(); };
    BT3.Caption = "OK";
}

// Fonts follow the font factor, which is known once the program runs.
void TF_poruka::FormCreate() {
    for (Label* line : {&LB1, &LB2, &LB3, &LB4, &lb5}) {
        line->Font.Name = "ARIAL";
        line->Font.SetSize(10);
        line->Font.Bold = true;
    }
}

// ShowEncounterDialog sets Tag to 1 before ShowModal. Clearing it here means a later activation,
// such as after the no-units message box closes, keeps the current phase and lines.
void TF_poruka::FormActivate() {
    // Activation comes again when a message shown over the dialog closes: only the first one
    // asks the question.
    if (state_.Phase != EncounterPhase::Question || Tag != 1) return;
    Tag = 0;
    const GameState& game = Game();
    // A fresh state clears AskedNoUnits, Declined, Settled and GroupLeaves from the previous
    // encounter.
    state_ = {};
    withoutUnits_ = false;
    background_.LoadFromFile(EncounterBackground(game));
    const EncounterQuestion question = EncounterQuestionFor(game);
    const marrowby::Color colour = question.Yellow ? Colors::Yellow : Colors::Black;
    for (Label* line : {&LB1, &LB2, &LB3, &LB4, &lb5}) {
        line->Font.Color = colour;
        // Resets every size to 10, including the 7-point LB4 that a decline leaves behind.
        line->Font.SetSize(10);
    }
    ShowLines(question.Lines);
    bt1.Caption = question.FightCaption;
    bt2.Caption = question.DeclineCaption;
    // While TutorialFlag is set the player cannot decline, only fight.
    bt2.Enabled = !TutorialFlag;
    // An empty fight caption shows only the centred OK button; otherwise bt1 and bt2 are shown and
    // BT3 is hidden.
    ShowButtons(!question.OkOnly(), question.OkOnly());
    if (!question.OkOnly()) SetFocusedControl(&bt1);
}

// DeclinedLines only reads the choice, so repainting never pays again.
void TF_poruka::FormPaint() {
    // The chosen phase's lines stand again, without paying or deciding a second time.
    if (state_.Phase == EncounterPhase::FightChosen) ShowLines(FightChosenLines(Game()));
    if (state_.Phase == EncounterPhase::Declined) ShowLines(DeclinedLines(Game()));
    Canvas& canvas = GetCanvas();
    if (!background_.Empty()) canvas.Draw(0, 0, background_);
    // A 1-pixel black line runs along the top and left edges, and 3-pixel black strips are filled
    // along the bottom and right edges.
    canvas.Pen = Pen{Colors::Black, 1};
    canvas.MoveTo(0, 0);
    canvas.LineTo(ClientWidth(), 0);
    canvas.MoveTo(0, 0);
    canvas.LineTo(0, ClientHeight());
    canvas.Brush = Brush{Colors::Black, BrushStyle::Solid};
    canvas.FillRect(Rect{0, ClientHeight() - 3, ClientWidth(), ClientHeight()});
    canvas.FillRect(Rect{ClientWidth() - 3, 0, ClientWidth(), ClientHeight()});
}

void TF_poruka::FormClick() {
    ClickToContinue();
}

// The no-units question comes once. A "No" leaves the buttons up, so a second click on bt1 fights
// without asking again and records withoutUnits_.
void TF_poruka::bt1Click() {
    PlayClick();
    GameState& game = Game();
    const bool noUnits = game.Combat.EligibleCount == 0;
    if (noUnits && !state_.AskedNoUnits) {
        state_.AskedNoUnits = true;
        if (ShowMessageBox(NoUnitsQuestion(game), "", MessageButtons::YesNo,
                           MessageIcon::Warning) != ModalResults::Yes)
            return;
    }
    withoutUnits_ = noUnits;
    state_.Phase = EncounterPhase::FightChosen;
    ShowButtons(false, false);
    ShowLines(FightChosenLines(game));
}

// SettleDecline pays and sets the consequences only on its first call, so a repeated click costs
// nothing more.
void TF_poruka::bt2Click() {
    PlayClick();
    SettleDecline(Game(), state_);
    ShowButtons(false, false);
    ShowLines(DeclinedLines(Game()));
}

// OK-only path: with no eligible unit the player is told, and the battle counts as fought without
// units.
void TF_poruka::BT3Click() {
    PlayClick();
    if (Game().Combat.EligibleCount == 0) {
        ShowMessage(NoUnitsNotice);
        withoutUnits_ = true;
    }
    Close();
}

void TF_poruka::FormClose(CloseAction&) {
    GameState& game = Game();
    // ShowEncounterDialog reads this tag after ShowModal returns: 100 after a decline, else 1.
    Tag = state_.Declined ? EncounterDeclined : EncounterFought;
    DialogGroupWarning warning;
    // Resets the phase to Question, which FormActivate requires before it asks the next question.
    CloseEncounterDialog(game, state_, &warning);
}

void TF_poruka::ShowLines(const EncounterLines& lines) {
    Label* labels[] = {&LB1, &LB2, &LB3, &LB4, &lb5};
    for (int i = 0; i < 5; ++i) labels[i]->SetCaption(lines[i]);
    // The decline's "Click to continue" is small.
    LB4.Font.SetSize(state_.Phase == EncounterPhase::Declined ? 7 : 10);
}

void TF_poruka::ShowButtons(bool fightAndDecline, bool ok) {
    bt1.Visible = fightAndDecline;
    bt2.Visible = fightAndDecline;
    BT3.Visible = ok;
}

void TF_poruka::ClickToContinue() {
    // In an OK-only dialog the phase stays Question, so only BT3 closes it.
    if (state_.Phase == EncounterPhase::Question || bt1.Visible || bt2.Visible) return;
    Close();
}

EncounterAnswer ShowEncounterDialog() {
    EncounterAnswer answer;
    if (F_poruka == nullptr) {
        // Without a dialog the battle is never declined, and it counts as fought without units
        // when no unit is eligible.
        answer.WithoutUnits = Game().Combat.EligibleCount == 0;
        return answer;
    }
    F_poruka->Tag = 1;
    F_poruka->ShowModal();
    answer.Declined = F_poruka->Tag == EncounterDeclined;
    // withoutUnits_ only matters for a fight; a decline always answers false.
    answer.WithoutUnits = !answer.Declined && F_poruka->WithoutUnits();
    return answer;
}

}  // namespace marrowby
