// The guided tour's page window and the hints it leaves on the screens it explains.
#include "game/guide/U01_tut.h"

#include <algorithm>

#include "game/map/U50_MAP.h"
#include "game/market/U70_BUY.h"
#include "game/market/U90_BAZA.h"
#include "game/missions/u23_uvod.h"
#include "game/shell/ProgramFlags.h"
#include "game/shell/ScreenText.h"
#include "game/shell/TheGame.h"
#include "game/shell/U5_meni.h"
#include "game/shell/UnitPictures.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"

namespace marrowby {

ScreenPointer<TF_tut> F_tut;

namespace {
constexpr Color PageFace{128, 128, 128};
constexpr const char* BlankGuide = "\\SLI\\ROB\\BLANK.bin";
constexpr const char* QuitQuestion = "Are you sure you want to exit Tutorial?";
constexpr int Margin = 10;
constexpr int GuideColumn = 60;  // the guide's picture stands in the right-hand 60 pixels
constexpr int TopOfRows = 20;    // below the " TUTORIAL " tab
constexpr int BottomLine = 16;   // "Click to continue"
constexpr int QuitButtonHeight = 22;

struct RowLook {
    double Size;
    bool Bold;
    int Height;
};

RowLook LookOf(TourRowStyle style) {
    switch (style) {
        case TourRowStyle::Heading:
            return {10, true, 19};
        case TourRowStyle::Label:
            return {8, true, 15};
        case TourRowStyle::Plain:
        default:
            return {8, false, 15};
    }
}

const Bitmap& PagePicture(const TourPage& page) {
    static const Bitmap none;
    return page.Picture.empty() ? none : KeptPicture(std::string(page.Picture));
}

// Waits a moment so the screen below has been repainted before a hint is written on it.
void LetScreenSettle(int ms) {
    Application::Instance().ProcessMessages();
    if (ms > 0) Delay(ms);
}

// Our market and station screens keep their close buttons elsewhere than the first layout the
// tour was drawn for, so these two hints point at the buttons themselves: from the left at a
// button low on the screen (the market's lists fill the space above it), from below at one high
// on it.
void PointAtButton(Canvas& canvas, const Control& button, const char* text) {
    constexpr int ArrowLength = 50, Gap = 4;
    SetArialFont(canvas, 12, true, Colors::Red);
    const int textWidth = canvas.TextWidth(text), textHeight = canvas.TextHeight(text);
    if (button.Top > 300) {
        const TourPoint tip{button.Left - Gap, button.Top + button.Height / 2};
        DrawTutorialArrow(canvas, tip, ArrowDirection::Right);
        DrawTutorialHint(canvas, tip.X - ArrowLength - Gap - textWidth, tip.Y - textHeight / 2,
                         text);
    } else {
        const TourPoint tip{button.Left + button.Width / 2, button.Top + button.Height + Gap};
        DrawTutorialArrow(canvas, tip, ArrowDirection::Up);
        DrawTutorialHint(canvas, std::max(2, tip.X - textWidth / 2), tip.Y + ArrowLength + Gap,
                         text);
    }
}

void DrawHint(TourHint hint) {
    switch (hint) {
        case TourHint::ReadBriefing:
            if (F_misija) {
                Canvas& canvas = F_misija->GetCanvas();
                DrawTutorialHint(canvas, 220, 185, "Now, read mission briefing", 13);
                DrawTutorialHint(canvas, 240, 204, "then click to continue.", 13);
            }
            break;
        case TourHint::ContinentMap:
            if (f_mapa) {
                DrawTutorialHint(f_mapa->GetCanvas(), 70, 155, "click for continent map");
                DrawTutorialArrow(f_mapa->GetCanvas(), {150, 230}, ArrowDirection::Down);
            }
            break;
        case TourHint::CountryMarket:
            if (f_mapa) {
                DrawTutorialArrow(f_mapa->GetCanvas(), {600, 250}, ArrowDirection::Right);
                DrawTutorialHint(f_mapa->GetCanvas(), 360, 240, "click for Country Market");
            }
            break;
        case TourHint::MarketClose:
            if (F_BUY)
                PointAtButton(F_BUY->GetCanvas(), F_BUY->btCLOSE, "click `close` to return to map");
            break;
        case TourHint::StationClose:
            if (F_BAZA)
                PointAtButton(F_BAZA->GetCanvas(), F_BAZA->sbtClose,
                              "click `Close` to return to map");
            break;
        case TourHint::StationTransfer:
            if (F_BAZA) F_BAZA->ShowTransferCaptionOnly();
            break;
        case TourHint::None:
            break;
    }
}

void SwitchMapTimerOn() {
    if (f_mapa) f_mapa->Timer1.SetEnabled(true);
}
}  // namespace

TF_tut::TF_tut() : Form("TF_tut") {
    Border = BorderStyle::None;
    Position = FormPosition::Designed;  // each stage places the page itself
    Color = PageFace;
    SetClientSize(360, 200);
    sbtClose.Caption = "Quit Tutorial";
    sbtClose.Font.Name = "ARIAL";
    sbtClose.Font.SetSize(8);
    sbtClose.Font.Bold = true;
    sbtClose.OnClick = [this] { sbtCloseClick(); };
}

// The stage decides the place: the first page of a screen stands in the middle, the combat's
// victory page beside the board; pages later in a stage move where their click put them.
void TF_tut::FormShow() {
    FitToPage();
    switch (PlacementForStage(Tag)) {
        case TourPlacement::Centred:
            Left = (ScreenWidth - ClientWidth()) / 2;
            Top = (ScreenHeight - ClientHeight()) / 2;
            break;
        case TourPlacement::RightOfBoard:
            Left = 740 - ClientWidth();
            Top = 100;
            break;
        case TourPlacement::Unchanged:
            break;
    }
    KeepOnScreen();
    Invalidate();
}

// A page never leaves the screen, however large its lines made it.
void TF_tut::KeepOnScreen() {
    Left = std::clamp(Left, 0, std::max(0, ScreenWidth - ClientWidth()));
    Top = std::clamp(Top, 0, std::max(0, ScreenHeight - ClientHeight()));
}

// The page's lines decide its size; a size the tour asks for is kept when the lines fit in it.
void TF_tut::FitToPage() {
    const TourPage* page = FindTourPage(Tag);
    if (!page) return;
    Canvas measure(Surface());
    int width = 200, height = TopOfRows;
    for (const TourRow& row : page->Rows) {
        RowLook look = LookOf(row.Style);
        SetArialFont(measure, look.Size, look.Bold, Colors::White);
        width = std::max(width, measure.TextWidth(row.Text));
        height += look.Height;
    }
    const Bitmap& picture = PagePicture(*page);
    if (!picture.Empty()) {
        width = std::max(width, picture.Width());
        height += picture.Height() + 4;
    }
    if (QuitOfferedAt(Tag)) height += QuitButtonHeight + 4;
    width += 2 * Margin + GuideColumn;
    height = std::max(height + BottomLine + 6, 80);
    SetClientSize(width, height);
    PlaceQuitButton();
}

void TF_tut::PlaceQuitButton() {
    sbtClose.SetBounds(Margin, ClientHeight() - BottomLine - QuitButtonHeight - 4, 100,
                       QuitButtonHeight);
    sbtClose.Visible = QuitOfferedAt(Tag);
}

void TF_tut::FormPaint() {
    Canvas& canvas = GetCanvas();
    canvas.Brush = Brush{PageFace, BrushStyle::Solid};
    canvas.Pen = Pen{Colors::Black, 1};
    canvas.Rectangle(0, 0, ClientWidth(), ClientHeight());

    SetArialFont(canvas, 8, true, Colors::Yellow);
    canvas.Brush = Brush{Colors::Red, BrushStyle::Solid};
    canvas.TextOut(2, 2, " TUTORIAL ");
    canvas.Brush.Style = BrushStyle::Clear;

    if (const TourPage* page = FindTourPage(Tag)) PaintRows(canvas, *page);
    PaintGuide(canvas);

    SetArialFont(canvas, 8, false, Colors::Yellow);
    const char* prompt = "Click to continue";
    canvas.TextOut((ClientWidth() - canvas.TextWidth(prompt)) / 2, ClientHeight() - 16, prompt);
}

void TF_tut::PaintRows(Canvas& canvas, const TourPage& page) {
    int y = TopOfRows;
    for (const TourRow& row : page.Rows) {
        RowLook look = LookOf(row.Style);
        marrowby::Color colour = row.Style == TourRowStyle::Plain ? Colors::White : Colors::Yellow;
        SetArialFont(canvas, look.Size, look.Bold, colour);
        DrawTextTwice(canvas, Margin, y, row.Text, colour);
        y += look.Height;
    }
    const Bitmap& picture = PagePicture(page);
    if (!picture.Empty()) canvas.Draw(Margin, y + 4, picture);
}

// The guide of the page's range; a guide without a picture shows the blank one.
void TF_tut::PaintGuide(Canvas& canvas) {
    int person = GuidePersonForPage(Tag);
    const Bitmap& picture =
        person != 0 && HasUnitPicture(person) ? UnitPicture(person) : KeptPicture(BlankGuide);
    if (picture.Empty()) return;
    int x = ClientWidth() - GuideColumn;
    if (picture.Width() > 55)
        canvas.StretchDraw(Rect::FromSize(x, 3, picture.Width() / 2, picture.Height() / 2),
                           picture);
    else
        canvas.Draw(x, 3, picture);
}

void TF_tut::FormClick() {
    TourClick click = ClickOnPage(Tag);
    switch (click.Kind) {
        case TourClickKind::NextPage:
            ShowPage(click.NextPage, click);
            break;
        case TourClickKind::Close:
            CloseStage(click);
            break;
        case TourClickKind::EndTour:
            EndTour(true);
            break;
    }
}

// Enter and the space bar turn the page as a click does.
void TF_tut::FormKeyPress(char& key) {
    if (key == 13 || key == ' ') FormClick();
}

void TF_tut::ShowPage(int page, const TourClick& how) {
    if (how.Hint != TourHint::None) DrawHint(how.Hint);
    Tag = page;
    if (how.MoveTo) {
        Left = how.MoveTo->X;
        Top = how.MoveTo->Y;
    }
    FitToPage();
    if (how.Resize) {
        SetClientSize(std::max(ClientWidth(), how.Resize->Width),
                      std::max(ClientHeight(), how.Resize->Height));
        PlaceQuitButton();
    }
    KeepOnScreen();
    Invalidate();
}

void TF_tut::CloseStage(const TourClick& click) {
    if (click.Stage != 0) Tag = click.Stage;
    Close();
    if (click.Hint != TourHint::None) {
        LetScreenSettle(click.HintDelayMs);
        DrawHint(click.Hint);
    }
    if (click.MapTimerOn) SwitchMapTimerOn();
}

void TF_tut::sbtCloseClick() {
    if (ShowMessageBox(QuitQuestion, "", MessageButtons::YesNo, MessageIcon::Question) !=
        ModalResults::Yes)
        return;
    EndTour(false);
}

// The tour is over: the world is reset and the menu is back, from whatever screen it ended on.
void TF_tut::EndTour(bool closingPage) {
    if (closingPage) {
        Delay(50);
        Canvas& canvas = GetCanvas();
        canvas.Brush = Brush{PageFace, BrushStyle::Solid};
        canvas.FillRect(Rect::FromSize(1, 1, ClientWidth() - 2, ClientHeight() - 2));
        SetArialFont(canvas, 8, true, Colors::Yellow);
        canvas.TextOut(10, 10, "Closing Tutorial...");
        Delay(0);
    }
    TutorialFlag = false;
    Tag = 0;
    Close();
    LeaveGame();
    if (F_misija && F_misija->Visible()) F_misija->Close();
    if (f_mapa && f_mapa->Visible()) {
        f_mapa->Hide();
        f_mapa->Close();
    }
    Application::Instance().ProcessMessages();
    if (F_MENI) F_MENI->Show();
}

void ShowTutorialStage(int stage) {
    if (!TutorialFlag || !F_tut || F_tut->Visible()) return;
    F_tut->Tag = stage;
    F_tut->ShowModal();
}

int TutorialStage() {
    return F_tut ? F_tut->Tag : 0;
}

void TutorialMapTick() {
    if (!f_mapa) return;
    const int stage = TutorialStage();
    if (MapShowsPageAt(stage)) {
        ShowTutorialStage(stage);
        return;
    }
    Canvas& canvas = f_mapa->GetCanvas();
    if (stage == 35) {
        DrawTutorialHint(canvas, 410, 282, "Click Visit Station");
        DrawTutorialArrow(canvas, {600, 290}, ArrowDirection::Right);
    } else if (stage == 50) {
        DrawTutorialHint(canvas, 500, 337, "Click");
        DrawTutorialHint(canvas, 500, 357, "Rob The Bank");
        DrawTutorialArrow(canvas, {610, 395}, ArrowDirection::Right);
    }
}

void DrawTutorialArrow(Canvas& canvas, TourPoint tip, ArrowDirection direction) {
    ArrowShape arrow = ArrowTriangle(tip, direction, 1);
    canvas.Brush = Brush{Colors::Red, BrushStyle::Solid};
    canvas.Pen = Pen{Colors::Yellow, 1};
    canvas.Polygon({{arrow.Tip.X, arrow.Tip.Y},
                    {arrow.BaseA.X, arrow.BaseA.Y},
                    {arrow.BaseB.X, arrow.BaseB.Y}});
    canvas.Brush.Style = BrushStyle::Clear;
}

void DrawTutorialHint(Canvas& canvas, int x, int y, const char* text, int nominalSize) {
    SetArialFont(canvas, nominalSize, true, Colors::Red);
    canvas.TextOut(x, y, text);
    canvas.Font.Color = Colors::Yellow;
    canvas.TextOut(x - 1, y - 1, text);
}

}  // namespace marrowby
