// The intro pages.
#include "game/guide/U10_UVOD.h"

#include <algorithm>

#include "game/guide/rules/IntroPages.h"
#include "game/shell/ProgramFlags.h"
#include "game/shell/TheGame.h"
#include "game/shell/U_rezol.h"
#include "game/shell/UnitPictures.h"
#include "platform/Application.h"

namespace marrowby {

ScreenPointer<TF_UVOD> F_UVOD;

namespace {
constexpr int FadeSteps = 10;
constexpr Color QuestionColour{200, 200, 100};
constexpr const char* EditionName = "Quillane";

// The i-th step of a fade, from dark to the question's colour.
Color FadeColour(int step) {
    return Color(static_cast<uint8_t>(20 * step), static_cast<uint8_t>(20 * step),
                 static_cast<uint8_t>(10 * step));
}

void SetIntroFont(Canvas& canvas, double size) {
    canvas.Font = Font{};
    canvas.Font.Name = "ARIAL";
    canvas.Font.SetSize(size);
}

int CentredX(Canvas& canvas, std::string_view text) {
    return (800 - canvas.TextWidth(text)) / 2;
}

// Writes a text centred at y in the ten colours of a fade, waiting between the passes.
void FadeIn(Canvas& canvas, std::string_view text, int y, int pauseMs) {
    const int x = CentredX(canvas, text);
    for (int step = 1; step <= FadeSteps; ++step) {
        canvas.Font.Color = FadeColour(step);
        canvas.TextOut(x, y, text);
        if (step < FadeSteps) Delay(pauseMs);
    }
}
}  // namespace

TF_UVOD::TF_UVOD() : Form("TF_UVOD") {
    Border = BorderStyle::None;
    State = WindowState::Maximized;
    Color = Colors::Black;
    SetClientSize(790, 548);
    BitBt.SetBounds(309, 529, 153, 33);
    BitBt.Font.Name = "ARIAL";
    BitBt.Font.Bold = true;
    BitBt.OnClick = [this] { BitBtClick(); };
}

void TF_UVOD::FormCreate() {
    BitBt.Visible = true;
}

// Every showing starts on page 1 and tells the menu the intro has been seen.
void TF_UVOD::FormActivate() {
    IntroFlag = false;
    SetFontScaleFactor(FontFactorForPixelsPerInch(ScreenDevice().PixelsPerInch));
    BitBt.Font.SetSize(11);  // 15 pixels
    page_ = 1;
}

// Every repaint plays the page again, fades and animations included.
void TF_UVOD::FormPaint() {
    Canvas& canvas = GetCanvas();
    canvas.Brush = Brush{Colors::Black, BrushStyle::Solid};
    canvas.FillRect(Rect::FromSize(0, 0, ClientWidth(), ClientHeight()));
    SetIntroFont(canvas, 8);
    canvas.Font.Color = Colors::Red;
    // Our font runs a little wider than the one the page was laid out for: keep it on screen.
    const char* skip = "Esc to skip";
    canvas.TextOut(std::min(745, 798 - canvas.TextWidth(skip)), 2, skip);
    canvas.Brush.Style = BrushStyle::Clear;

    FadeInQuestion(canvas);
    if (page_ == IntroPageCount) FadeInTitle(canvas);
    DrawPagePicture(canvas);
    if (page_ == IntroPageCount) DrawClosingLine(canvas);
    BitBt.Caption = std::string(IntroPageAt(page_).Answer);
}

void TF_UVOD::FadeInQuestion(Canvas& canvas) {
    SetIntroFont(canvas, 16);
    FadeIn(canvas, IntroPageAt(page_).Question, 50, 1);
}

void TF_UVOD::FadeInTitle(Canvas& canvas) {
    Delay(700);
    SetIntroFont(canvas, 20);
    FadeIn(canvas, LetterSpaced(EditionName), 120, 140);
}

void TF_UVOD::DrawPagePicture(Canvas& canvas) {
    switch (IntroPageAt(page_).Shows) {
        case IntroShow::Picture: {
            const Bitmap& picture = KeptPicture(IntroPicturePath(page_));
            if (!picture.Empty())
                canvas.Draw((800 - picture.Width()) / 2, (595 - picture.Height()) / 2, picture);
            break;
        }
        case IntroShow::BanknoteRows:
            DrawBanknoteRows(canvas);
            break;
        case IntroShow::WomenGrid:
            DrawWomenGrid(canvas);
            break;
        case IntroShow::Nothing:
            break;
    }
}

// Four rows of fifteen notes, drawn one by one.
void TF_UVOD::DrawBanknoteRows(Canvas& canvas) {
    const std::vector<BanknoteRow>& rows = BanknoteRows();
    for (size_t row = 0; row < rows.size(); ++row) {
        const Bitmap& note = KeptPicture(std::string(rows[row].Picture));
        for (int i = 1; i <= BanknotesPerRow; ++i) {
            if (!note.Empty()) canvas.Draw(BanknoteX(i), rows[row].Y, note);
            const bool last = row + 1 == rows.size() && i == BanknotesPerRow;
            if (!last) Delay(35);
        }
    }
}

// A woman without a picture keeps her cell empty.
void TF_UVOD::DrawWomenGrid(Canvas& canvas) {
    const std::vector<int> women = HireableWomen(Game());
    for (size_t n = 1; n <= women.size(); ++n) {
        const int id = women[n - 1];
        if (HasUnitPicture(id)) {
            const Bitmap& picture = UnitPicture(id);
            GridCell cell = WomenGridCell(static_cast<int>(n));
            if (picture.Width() > 55)
                canvas.StretchDraw(
                    Rect::FromSize(cell.X, cell.Y, picture.Width() / 2, picture.Height() / 2),
                    picture);
            else
                canvas.Draw(cell.X, cell.Y, picture);
        }
        Delay(10);
    }
}

void TF_UVOD::DrawClosingLine(Canvas& canvas) {
    Delay(300);
    SetIntroFont(canvas, 16);
    canvas.Font.Color = QuestionColour;
    const char* line = "Where do I have to sign?";
    canvas.TextOut(CentredX(canvas, line), 450, line);
    Delay(100);
}

// The button stays hidden while the next page plays.
void TF_UVOD::BitBtClick() {
    BitBt.Visible = false;
    ++page_;
    if (page_ > IntroPageCount) {
        Close();
        return;
    }
    Repaint();
    BitBt.Visible = true;
    Application::Instance().FormChanged();
}

// Esc leaves the intro from any page.
void TF_UVOD::FormKeyPress(char& key) {
    if (key == 27) Close();
}

void ShowIntro() {
    if (!F_UVOD) return;
    F_UVOD->BitBt.Visible = true;
    F_UVOD->ShowModal();
}

}  // namespace marrowby
