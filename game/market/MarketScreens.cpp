// What the market, escort and station screens share.
#include "game/market/MarketScreens.h"

#include <algorithm>

#include "game/shell/TheGame.h"
#include "game/state/GameState.h"
#include "game/state/SoundEffects.h"
#include "platform/Form.h"
#include "platform/MessageBox.h"
#include "platform/ScrollBar.h"

namespace marrowby {

void PlayClick() {
    PlaySoundEffect(Game(), ClickSoundId);
}

void SetArial(Canvas& canvas, double size, bool bold, Color color) {
    canvas.Font = Font{};
    canvas.Font.Name = "ARIAL";
    canvas.Font.SetSize(size);
    canvas.Font.Bold = bold;
    canvas.Font.Color = color;
    canvas.Brush.Style = BrushStyle::Clear;
}

void DrawShadowText(Canvas& canvas, int x, int y, std::string_view text, Color color) {
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Font.Color = Colors::Black;
    canvas.TextOut(x + 1, y + 1, text);
    canvas.Font.Color = color;
    canvas.TextOut(x, y, text);
}

void DrawShadowTextRight(Canvas& canvas, int right, int y, std::string_view text, Color color) {
    DrawShadowText(canvas, right - canvas.TextWidth(text), y, text, color);
}

Bitmap LoadScreenPicture(const std::string& path) {
    Bitmap picture;
    picture.LoadFromFile(path);
    return picture;
}

void DrawIfLoaded(Canvas& canvas, int x, int y, const Bitmap& picture) {
    if (!picture.Empty()) canvas.Draw(x, y, picture);
}

// The general message dialog is not part of the game yet: its notices and questions show in
// the message box with the same lines.
void ShowRefusal(const RuleOutcome& outcome) {
    if (!outcome.Refused()) return;
    ShowMessage(outcome.Refusal);
}

bool AskYesNo(const std::string& lines) {
    return ShowMessageBox(lines, {}, MessageButtons::YesNo, MessageIcon::Question) ==
           ModalResults::Yes;
}

void DrawItemPicture(Canvas& canvas, const Rect& frame, const Bitmap& picture) {
    if (picture.Empty()) return;
    const bool reduced = picture.Width() > 55;
    const int width = reduced ? picture.Width() / 2 : picture.Width();
    const int height = reduced ? picture.Height() / 2 : picture.Height();
    const Rect place = Rect::FromSize(frame.Left + (frame.Width() - width) / 2,
                                      frame.Top + (frame.Height() - height) / 2, width, height);
    if (reduced)
        canvas.StretchDraw(place, picture);
    else
        canvas.Draw(place.Left, place.Top, picture);
}

void DrawCompanyUnitCard(Canvas& canvas, int x, int y, int slot) {
    const GameState& game = Game();
    const CompanyUnitRec& unit = game.CompanyUnits[slot];
    canvas.Pen = Pen{Colors::Blue, 2};
    canvas.Brush = Brush{Colors::Black, BrushStyle::Solid};
    canvas.Rectangle(x, y, x + 74, y + 74);
    SetArial(canvas, 7, false, Colors::Yellow);
    DrawShadowText(canvas, x + 3, y + 30, game.Entry(unit.CatalogId).Name.Str(), Colors::Yellow);
}

void DrawCompanyUnitStats(Canvas& canvas, int x, int y, int slot) {
    const GameState& game = Game();
    const CompanyUnitRec& unit = game.CompanyUnits[slot];
    canvas.Pen = Pen{Colors::Navy, 1};
    canvas.Brush = Brush{Colors::Blue, BrushStyle::Solid};
    canvas.Rectangle(x, y, x + 100, y + 74);
    SetArial(canvas, 7, false, Colors::Yellow);
    DrawShadowText(canvas, x + 3, y + 3, game.Entry(unit.CatalogId).Name.Str(), Colors::Yellow);
}

void DrawValueBar(Canvas& canvas, int x, int y, int width, int height, int value, int maximum,
                  Color color) {
    canvas.Pen = Pen{};
    canvas.Brush = Brush{Color{30, 30, 30}, BrushStyle::Solid};
    canvas.FillRect(Rect::FromSize(x, y, width, height));
    if (maximum <= 0 || value <= 0) return;
    const int filled = std::min(width, width * value / maximum);
    canvas.Brush.Color = color;
    canvas.FillRect(Rect::FromSize(x, y, filled, height));
}

void PictureGrid::Paint(Canvas& canvas) {
    Grid::Paint(canvas);
    if (Background.Empty()) return;
    const int dataRows = RowCount() - FixedRows;
    const int shownRows = std::min(std::max(dataRows, 0), VisibleDataRows());
    const int top = 1 + (FixedRows + shownRows) * DefaultRowHeight;
    const int right = Width - 1 - (dataRows > VisibleDataRows() ? ScrollBarWidth : 0);
    if (top < Height - 1) canvas.DrawPart(1, top, Background, Rect{1, top, right, Height - 1});
}

void PictureGrid::DrawBackgroundPart(Canvas& canvas, const Rect& cell) const {
    if (Background.Empty()) {
        canvas.Brush = Brush{Color, BrushStyle::Solid};
        canvas.FillRect(cell);
        return;
    }
    canvas.DrawPart(cell.Left, cell.Top, Background, cell);
}

}  // namespace marrowby
