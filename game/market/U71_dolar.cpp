// The money animation TF_DOLAR.
#include "game/market/U71_dolar.h"

#include "game/market/rules/MoneyNotes.h"
#include "game/shell/ScreenText.h"
#include "game/shell/UnitPictures.h"
#include "game/state/Format.h"
#include "platform/Application.h"

namespace marrowby {

ScreenPointer<TF_DOLAR> F_DOLAR;

namespace {
constexpr int NoteWidth = 200;  // the banknote pictures' width, which the centring leaves out
constexpr int FirstRowTop = 3;
constexpr int SecondRowTop = 68;
constexpr int NoteDelayMs = 30;

std::string NotePath(const std::string& note) {
    return "\\SLI\\SCR\\LOV\\" + note + ".JPG";
}
}  // namespace

TF_DOLAR::TF_DOLAR() : Form("TF_DOLAR") {
    Border = BorderStyle::None;
    Color = Colors::Black;
    Left = 49;
    Top = 114;
    SetClientSize(450, 155);
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TF_DOLAR::FormCreate() {}

void TF_DOLAR::FormShow() {
    // Turning the timer off and on again restarts its 7-second countdown each time the animation
    // is shown.
    Timer1.SetEnabled(false);
    Timer1.SetEnabled(true);
}

void TF_DOLAR::FormHide() {
    Timer1.SetEnabled(false);
}

void TF_DOLAR::DrawNoteRow(const std::string& note, int count, int spacing, int y) {
    if (count <= 0) return;
    const Bitmap& picture = KeptPicture(NotePath(note));
    // The row is centred across the client width. For example, with a width of 450, 3 notes and
    // spacing 100: (450 - 200 - 200) / 2 = 25, so the notes go at 25, 125 and 225, and the last
    // one ends at 425.
    const int left = (ClientWidth() - spacing * (count - 1) - NoteWidth) / 2;
    for (int i = 0; i < count; ++i) {
        GetCanvas().Draw(left + i * spacing, y, picture);
        // The delay after each note makes the notes appear one by one, and the paint does not
        // return until the row is done.
        Delay(NoteDelayMs);
    }
}

// Every paint lays the notes down again, one by one.
void TF_DOLAR::FormPaint() {
    Canvas& canvas = GetCanvas();
    canvas.Draw(0, 0, KeptBackground(*this, "\\SLI\\SCR\\LOV\\bigDOL.JPG"));
    // Tag holds the amount that ShowMoneyAnimation stored.
    const MoneyNotes notes = ChooseMoneyNotes(Tag);
    DrawNoteRow(notes.First.Note, notes.First.Count, notes.Spacing, FirstRowTop);

    SetArialFont(canvas, 12, true, Colors::Black);
    const std::string text = "Profit: " + FormatMoney(Tag);
    const int x = (ClientWidth() - canvas.TextWidth(text)) / 2;
    // Two black copies, offset 2 and 1 pixels down and right, form a shadow behind the lime text.
    canvas.TextOut(x + 2, 7, text);
    canvas.TextOut(x + 1, 6, text);
    canvas.Font.Color = Colors::Lime;
    canvas.TextOut(x, 5, text);

    DrawNoteRow(notes.Second.Note, notes.Second.Count, notes.Spacing, SecondRowTop);
}

void TF_DOLAR::FormClick() {
    Close();
}

void TF_DOLAR::Timer1Timer() {
    // The timer closes the animation only if it is still visible, so a click that already closed
    // it is left alone.
    if (Visible()) Close();
}

void ShowMoneyAnimation(int32_t amount) {
    if (F_DOLAR == nullptr || amount <= 0) return;
    F_DOLAR->Tag = amount;
    // When the animation is already open it is hidden first, so showing it again starts over with
    // the new amount and a fresh timer.
    if (F_DOLAR->Visible()) F_DOLAR->Hide();
    F_DOLAR->Show();
}

void CloseMoneyAnimation() {
    if (F_DOLAR != nullptr && F_DOLAR->Visible()) F_DOLAR->Close();
}

}  // namespace marrowby
