// The general message dialog: the lines of each message code, and the dialog that shows them.
#include "game/shell/U82_porRaz.h"

#include "game/market/rules/Market.h"
#include "game/shell/TheGame.h"
#include "game/shell/U5_meni.h"
#include "game/state/Format.h"
#include "game/state/GameState.h"
#include "game/state/SoundEffects.h"

namespace marrowby {

// Made on first use through the screen registry, like every other screen.
ScreenPointer<TF_PORraz> F_PORraz;

namespace {

constexpr int DialogWidth = 364;
constexpr int DialogHeight = 253;
// The tops of the five message lines; each line is 22 pixels high.
constexpr int LineTops[] = {35, 60, 87, 114, 139};

// A parameter that is not a defined unit or country names nothing rather than reading
// outside the tables.
std::string UnitName(const GameState& game, int32_t id) {
    return IsDefinedEntry(game, id) ? game.Entry(id).Name.Str() : std::string();
}

// The subtype name, a space, then the unit's name; nothing for an id that is not a defined entry.
std::string UnitSubtypeAndName(const GameState& game, int32_t id) {
    if (!IsDefinedEntry(game, id)) return {};
    const CatalogRec& entry = game.Entry(id);
    return SubtypeName(game, entry.Group, entry.Subtype) + " " + entry.Name.Str();
}

constexpr const char* MakerNotice = "Made by the Marrowby team";

// Where the pictures of the game come from.
const std::vector<std::string> PictureCredits = {
    "Pictures:",
    "Backgrounds, unit pictures and labels drawn for the game by its own picture generator.",
    "Flags: the famfamfam flag icons, public domain.",
    "Fonts: Liberation fonts, SIL Open Font License.",
};

// AutoSize off keeps each line the full dialog width, so centred text stays centred whatever its
// length.
void SetUpLine(Label& line, int top) {
    line.AutoSize = false;
    line.Transparent = true;
    line.Alignment = Alignment::Center;
    line.SetBounds(0, top, DialogWidth, 22);
}

// Every button sits at top 190, 90 by 28: YES at 60, NO at 364 - 150 = 214, OK centred at (364 -
// 90) / 2 = 137.
void SetUpButton(Button& button, const char* caption, int left, std::function<void()> action) {
    button.Caption = caption;
    button.SetBounds(left, 190, 90, 28);
    button.Font.Bold = true;
    button.TabStop = true;
    button.OnClick = std::move(action);
}

}  // namespace

// Codes that only inform get a single OK; any other code, including an unknown one, gets YES and
// NO.
bool IsOkNotice(int code) {
    using namespace MessageCodes;
    switch (code) {
        case NoCargoRoomForSale:
        case OnlyCargoPlane:
        case About:
        case EnemyRetreated:
        case EnemyLeftCountry:
        case LastTurnEnded:
        case EnemyApproaching:
            return true;
        default:
            return false;
    }
}

// The five lines for LB1 to LB5; the meaning of `first` and `second` depends on the code, a unit
// id and a price for selling, two country ids for an approaching enemy.
DialogLines MessageDialogLines(const GameState& game, int code, int32_t first, int32_t second) {
    using namespace MessageCodes;
    switch (code) {
        case SellUnit:
            // Selling: first is the unit's id and second its price, so the third line names the
            // unit and the fourth gives the money.
            return {"", "Do you want to sell", UnitName(game, first), "for  " + FormatMoney(second),
                    ""};
        case NoCargoRoomForSale:
            return {"At this moment you can not sell", UnitName(game, first) + " because",
                    "there isn`t enough free cargo space", "in other planes.",
                    "Try to increase free cargo space."};
        case OnlyCargoPlane:
            return {"At this moment you CAN`T sell", UnitName(game, first) + " because",
                    "this is your ONLY cargo aircraft.", "Try to buy additional plane",
                    "and then sell this one."};
        case RepairUnit:
            return {"Do you want to repair", UnitSubtypeAndName(game, first), "",
                    "for " + FormatMoney(second), ""};
        case About:
            return {"Marrowby", "Quillane Edition", VersionCaption(), MakerNotice, ""};
        case EnemyRetreated:
            return {"", "", "Enemy retreated.", "", ""};
        case EnemyLeftCountry:
            return {"", "", "Enemy has left the country.", "", ""};
        case LastTurnEnded:
            return {"", "End of last turn.", "Fight has finished.", "", ""};
        case EnemyApproaching:
            return {"From " + CountryName(game, first) + " station;", "U R G E N T",
                    "enemy group expected to land in", CountryName(game, second), ""};
        default:
            // An unknown code gives a default DialogLines, shown as is.
            return {};
    }
}

TF_PORraz::TF_PORraz() : Form("TF_PORraz") {
    Border = BorderStyle::None;
    Position = FormPosition::ScreenCenter;
    SetClientSize(DialogWidth, DialogHeight);
    Label* lines[] = {&LB1, &LB2, &LB3, &LB4, &LB5};
    for (int i = 0; i < 5; ++i) SetUpLine(*lines[i], LineTops[i]);
    // The sixth line runs along the bottom edge, 22 pixels above the dialog's height.
    SetUpLine(LB6, DialogHeight - 22);
    SetUpButton(BT1, "YES", 60, [this] { BT1Click(); });
    SetUpButton(BT2, "NO", DialogWidth - 60 - 90, [this] { BT2Click(); });
    SetUpButton(bt3, "OK", (DialogWidth - 90) / 2, [this] { bt3Click(); });
    // Enter answers YES (or OK), Esc answers NO (or OK), as in every message box.
    BT1.Default = true;
    BT2.Cancel = true;
    bt3.Default = true;
    bt3.Cancel = true;
    // The credits box spans y 138 to 184, over the fifth line's place and above the buttons; it is
    // shown only for About, whose fifth line is empty.
    Memo1.SetBounds(20, 138, DialogWidth - 40, 46);
    Memo1.Lines = PictureCredits;
    Memo1.TabStop = false;
}

// Fonts follow the font factor, which is known once the program runs.
void TF_PORraz::FormCreate() {
    // When the sky picture cannot be read, FormPaint draws only the two frames.
    sky_.LoadFromFile("\\SLI\\SCR\\FULL\\NEBO1.JPG");
    for (Label* line : {&LB1, &LB2, &LB3, &LB4, &LB5}) {
        line->Font.Name = "ARIAL";
        line->Font.SetSize(12);
        line->Font.Bold = true;
    }
    LB6.Font.Name = "ARIAL";
    LB6.Font.SetSize(7);
    Memo1.Font.SetSize(7);
}

// The code and its two parameters come from the player's DialogParams, which ShowMessageDialog
// writes before showing the dialog; Tag starts at Ok, so a close without a button answers Ok.
void TF_PORraz::FormActivate() {
    const GameState& game = Game();
    const auto& params = game.Player.DialogParams;
    const int code = params[0];
    Tag = DialogAnswers::Ok;
    const DialogLines lines = MessageDialogLines(game, code, params[1], params[2]);
    Label* labels[] = {&LB1, &LB2, &LB3, &LB4, &LB5};
    for (int i = 0; i < 5; ++i) labels[i]->SetCaption(lines[i]);
    LB6.SetCaption("");
    // Either YES and NO or OK alone, never all three, so Enter and Esc reach only a visible
    // button.
    const bool okOnly = IsOkNotice(code);
    BT1.Visible = !okOnly;
    BT2.Visible = !okOnly;
    bt3.Visible = okOnly;
    Memo1.Visible = code == MessageCodes::About;
    // The credits scroll back to their top each time the dialog opens.
    Memo1.TopLine = 0;
}

void TF_PORraz::FormPaint() {
    Canvas& canvas = GetCanvas();
    if (!sky_.Empty()) canvas.Draw(0, 0, sky_);
    canvas.Brush = Brush{Colors::Black, BrushStyle::Solid};
    canvas.FrameRect(Rect{0, 0, ClientWidth(), ClientHeight()});
    // Two black frames, one on the client edge and one 3 pixels inside it, drawn over the sky.
    canvas.FrameRect(Rect{3, 3, ClientWidth() - 3, ClientHeight() - 3});
}

// The answer is stored in Tag before Close ends the modal showing, so ShowMessageDialog reads it
// after ShowModal returns.
void TF_PORraz::Answer(int tag) {
    PlaySoundEffect(Game(), ClickSoundId);
    Tag = tag;
    Close();
}

void TF_PORraz::BT1Click() {
    Answer(DialogAnswers::Yes);
}

void TF_PORraz::BT2Click() {
    Answer(DialogAnswers::No);
}

void TF_PORraz::bt3Click() {
    Answer(DialogAnswers::Ok);
}

int ShowMessageDialog(int code, int32_t first, int32_t second) {
    // Comparing with null goes through get(), so the first call makes the dialog; after
    // DestroyScreens nothing is made and the answer is No.
    if (F_PORraz == nullptr) return DialogAnswers::No;
    auto& params = Game().Player.DialogParams;
    params[0] = code;
    params[1] = first;
    params[2] = second;
    // The parameters must be written before ShowModal, because FormActivate reads them when the
    // dialog opens.
    F_PORraz->ShowModal();
    // Yes or No from the buttons; OK notices give Ok.
    return F_PORraz->Tag;
}

}  // namespace marrowby
