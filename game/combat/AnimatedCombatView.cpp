// The animated combat view.
#include "game/combat/AnimatedCombatView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/combat/rules/Battle.h"
#include "game/shell/ClockPanel.h"
#include "game/shell/U82_porRaz.h"
#include "game/shell/UnitCard.h"
#include "game/state/GameState.h"
#include "game/state/SoundEffects.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"

namespace marrowby {

namespace {

// A conversion lasts 6 frames of 90 ms, 540 ms in all; a strike's explosion lasts 6 frames of 80
// ms, 480 ms.
constexpr int ConversionFrames = 6;
constexpr int ConversionFrameMs = 90;
constexpr int StrikeFrames = 6;
constexpr int StrikeFrameMs = 80;
constexpr Color Flame{255, 140, 0};
constexpr Color Pink{255, 105, 180};
constexpr Color Paper{250, 250, 235};
constexpr Color ClockGround{128, 128, 128};
// The clock panel's 80 by 44 area, filled grey before the panel is drawn again so the previous
// face does not show through.
constexpr Rect ClockArea =
    Rect::FromSize(AnimatedCombatView::ClockX, AnimatedCombatView::ClockY, 80, 44);

Point FieldCentre(const BoardField& field) {
    return Point{field.X + FieldSize / 2, field.Y + FieldSize / 2};
}

Point RectCentre(const Rect& rect) {
    return Point{(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
}

// The smallest rectangle covering both; a straight slide never leaves the box round its start and
// end, so one saved copy of that box serves every step.
Rect Union(const Rect& a, const Rect& b) {
    return Rect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                std::max(a.Bottom, b.Bottom)};
}

// The pixels of the screen under the area an animation passes over, to put back behind it:
// only that area is copied, not the whole screen.
class SavedArea {
  public:
    // The area is clipped to the canvas first and the bitmap size kept at zero or more, so an area
    // wholly off screen saves nothing and restores nothing.
    SavedArea(Canvas& canvas, const Rect& area)
        : area_(area.Intersect(Rect{0, 0, canvas.Width(), canvas.Height()})),
          pixels_(std::max(area_.Width(), 0), std::max(area_.Height(), 0)) {
        if (!area_.Empty())
            pixels_.GetCanvas().CopyRect(Rect{0, 0, area_.Width(), area_.Height()}, canvas, area_);
    }
    // Puts back the saved pixels of `part` (screen coordinates).
    void Restore(Canvas& canvas, const Rect& part) const {
        // Only the part inside the saved area can be put back; the offset turns screen coordinates
        // into the bitmap's own.
        const Rect inside = part.Intersect(area_);
        if (!inside.Empty())
            canvas.DrawPart(inside.Left, inside.Top, pixels_,
                            inside.Offset(-area_.Left, -area_.Top));
    }
    void Restore(Canvas& canvas) const { Restore(canvas, area_); }

  private:
    Rect area_;
    Bitmap pixels_;
};

// A burst growing frame by frame: red, orange and yellow rings.
void DrawExplosion(Canvas& canvas, Point centre, int frame) {
    canvas.Pen = Pen{Colors::Red, 1, PenMode::Copy};
    // Rings at 100, 70 and 40 percent of the radius, largest first so the smaller stay on top:
    // frame 0 gives 8, 5 and 3 pixels, frame 5 gives 33, 23 and 13, inside the 45 pixels
    // PlayFrames saves round the centre.
    const int radius = 8 + frame * 5;
    for (const auto& [colour, part] :
         {std::pair{Colors::Red, 1.0}, std::pair{Flame, 0.7}, std::pair{Colors::Yellow, 0.4}}) {
        const int r = int(radius * part);
        canvas.Brush = Brush{colour, BrushStyle::Solid};
        canvas.Pen.Color = colour;
        canvas.Ellipse(centre.X - r, centre.Y - r, centre.X + r, centre.Y + r);
    }
}

void DrawHeart(Canvas& canvas, Point at, int size, Color colour) {
    canvas.Pen = Pen{colour, 1, PenMode::Copy};
    canvas.Brush = Brush{colour, BrushStyle::Solid};
    // Two circles side by side above the point make the lobes, and a triangle reaching `size`
    // below it makes the tip.
    canvas.Ellipse(at.X - size, at.Y - size, at.X, at.Y);
    canvas.Ellipse(at.X, at.Y - size, at.X + size, at.Y);
    canvas.Polygon(
        {{at.X - size, at.Y - size / 2}, {at.X + size, at.Y - size / 2}, {at.X, at.Y + size}});
}

// Kisses: hearts popping up round the defender.
void DrawKisses(Canvas& canvas, Point centre, int frame) {
    // Each frame draws every heart so far again, one more than the frame before, because
    // PlayFrames wipes the area before each frame. Heart i sits 22 pixels from the centre at i
    // times 1.1 radians, alternating pink and red.
    for (int i = 0; i <= frame; ++i) {
        const double angle = i * 1.1;
        const Point at{centre.X + int(22 * std::cos(angle)), centre.Y + int(22 * std::sin(angle))};
        DrawHeart(canvas, at, 6, i % 2 == 0 ? Pink : Colors::Red);
    }
}

// Lawyers: papers piling on the defender.
void DrawPapers(Canvas& canvas, Point centre, int frame) {
    for (int i = 0; i <= frame; ++i) {
        // The moduli scatter the papers over the defender without any random source: paper 3 lands
        // 13 pixels left of and 7 below the centre.
        const int x = centre.X - 24 + (i * 17) % 40;
        const int y = centre.Y - 26 + (i * 11) % 36;
        canvas.Pen = Pen{Colors::Black, 1, PenMode::Copy};
        canvas.Brush = Brush{Paper, BrushStyle::Solid};
        canvas.Rectangle(x, y, x + 16, y + 20);
        for (int line = 0; line < 3; ++line)
            canvas.Line(x + 3, y + 5 + line * 5, x + 13, y + 5 + line * 5);
    }
}

// Gunfire: flashes and the holes they leave.
void DrawGunfire(Canvas& canvas, Point centre, int frame) {
    for (int i = 0; i <= frame; ++i) {
        // The offsets stay within 26 pixels of the centre on each axis: flash 2 lands 20 right of
        // and 16 above it.
        const int x = centre.X - 26 + (i * 23) % 52;
        const int y = centre.Y - 26 + (i * 31) % 52;
        canvas.Pen = Pen{Colors::Yellow, 2, PenMode::Copy};
        canvas.Line(x - 5, y, x + 6, y);
        canvas.Line(x, y - 5, x, y + 6);
        canvas.Brush = Brush{Colors::Black, BrushStyle::Solid};
        canvas.Pen = Pen{Colors::Black, 1, PenMode::Copy};
        canvas.Ellipse(x - 2, y - 2, x + 2, y + 2);
    }
}

void DrawHitFrame(Canvas& canvas, HitEffect effect, Point centre, int frame) {
    switch (effect) {
        case HitEffect::Kiss:
            DrawKisses(canvas, centre, frame);
            break;
        case HitEffect::Legal:
            DrawPapers(canvas, centre, frame);
            break;
        case HitEffect::Gun:
            DrawGunfire(canvas, centre, frame);
            break;
        // Any effect other than kisses, papers and gunfire shows the explosion.
        default:
            DrawExplosion(canvas, centre, frame);
            break;
    }
}

}  // namespace

AnimatedCombatView::AnimatedCombatView(Form& screen, BoardPainter& painter, GameState& game,
                                       Label& turnLabel)
    : screen_(screen), painter_(painter), game_(game), turnLabel_(turnLabel) {}

// Records what each field shows once the screen has painted the board; SlideUnit compares against
// this to tell whether a unit still stands on its field.
void AnimatedCombatView::BoardPainted(const CombatBoard& board) {
    for (const BoardField& field : board.Fields())
        shown_[CombatBoard::IndexOf(field.Position)] = {field.UnitId, field.Owner};
}

void AnimatedCombatView::MoveSprite(const Bitmap& sprite, Point from, Point to) {
    Canvas& canvas = CanvasOf();
    // The still copy is taken before anything moves, so it holds the screen without the sprite;
    // restoring only the last drawn rectangle each step erases the previous position.
    const SavedArea still(canvas,
                          Union(Rect::FromSize(from.X, from.Y, sprite.Width(), sprite.Height()),
                                Rect::FromSize(to.X, to.Y, sprite.Width(), sprite.Height())));
    const int distance = int(std::hypot(to.X - from.X, to.Y - from.Y));
    // One step per 12 pixels, never fewer than 4: a 120-pixel slide takes 10 steps of 12 ms, a
    // 30-pixel one 4 steps. The integer interpolation reaches `to` exactly on the last step.
    const int steps = std::max(SlideMinimumSteps, distance / SlideStepPixels);
    Rect last;
    for (int step = 1; step <= steps; ++step) {
        if (!last.Empty()) still.Restore(canvas, last);
        const Point at{from.X + (to.X - from.X) * step / steps,
                       from.Y + (to.Y - from.Y) * step / steps};
        canvas.Draw(at.X, at.Y, sprite);
        last = Rect::FromSize(at.X, at.Y, sprite.Width(), sprite.Height());
        Delay(SlideStepMs);
    }
}

void AnimatedCombatView::PlayFrames(Point centre, int frames, int frameDelayMs,
                                    const std::function<void(Canvas&, Point, int)>& drawFrame) {
    Canvas& canvas = CanvasOf();
    // A 90 by 90 area round the centre is put back before every frame, so each frame starts from
    // the bare screen, and once more after the last, so no trace of the effect remains.
    const SavedArea still(canvas, Rect{centre.X - 45, centre.Y - 45, centre.X + 45, centre.Y + 45});
    for (int frame = 0; frame < frames; ++frame) {
        still.Restore(canvas);
        drawFrame(canvas, centre, frame);
        Delay(frameDelayMs);
    }
    still.Restore(canvas);
}

void AnimatedCombatView::SlideUnit(const BoardField& from, int x, int y) {
    ShownUnit& shown = shown_[CombatBoard::IndexOf(from.Position)];
    // Nothing is drawn and shown_ stays as it is when the screen cannot draw or the field holds no
    // unit.
    if (!CanDraw() || from.Empty()) return;
    // Lift the unit off its field, unless another unit slid onto that field a moment ago (a
    // swap): then the moving unit starts from under it.
    if (shown.UnitId == from.UnitId && shown.Owner == from.Owner) {
        // A copy of the field is cleared and drawn, so the tile and frame show without a card
        // while the board's own field keeps its unit.
        BoardField empty = from;
        ClearField(empty);
        painter_.DrawField(CanvasOf(), empty);
        shown = {};
    }
    MoveSprite(BoardPainter::UnitSprite(from), Point{from.X, from.Y}, Point{x, y});
    // After the slide, every field whose screen position is the end point is marked as showing the
    // moved unit. The index is split back into a position with the first part changing slowest and
    // the lane fastest; the first part and the lane count from 1, the column from 0.
    for (size_t index = 0; index < shown_.size(); ++index) {
        const FieldPosition position{int(index) / (BoardColumns * BoardLanes) + 1,
                                     int(index) / BoardLanes % BoardColumns,
                                     int(index) % BoardLanes + 1};
        if (FieldX(position) == x && FieldY(position) == y)
            shown_[index] = {from.UnitId, from.Owner};
    }
}

void AnimatedCombatView::PlayHit(const BoardField&, const BoardField& defender, HitEffect effect,
                                 int frames, int frameDelayMs) {
    if (!CanDraw()) return;
    // The attacker is not used: the effect plays round the defender's centre.
    PlayFrames(FieldCentre(defender), frames, frameDelayMs,
               [effect](Canvas& canvas, Point centre, int frame) {
                   DrawHitFrame(canvas, effect, centre, frame);
               });
}

// Hearts fly from the women unit to the defender.
void AnimatedCombatView::PlayConversion(const BoardField& attacker, const BoardField& defender) {
    // The sound is played before the draw check, so it plays even when nothing is drawn.
    PlaySoundEffect(game_, attacker.UnitId);
    if (!CanDraw()) return;
    const Point from = FieldCentre(attacker);
    const Point to = FieldCentre(defender);
    // The frames are played round the midpoint between the two field centres.
    PlayFrames(RectCentre(Rect{std::min(from.X, to.X), std::min(from.Y, to.Y),
                               std::max(from.X, to.X), std::max(from.Y, to.Y)}),
               ConversionFrames, ConversionFrameMs, [from, to](Canvas& canvas, Point, int frame) {
                   // Frame f puts the heart (f+1)/6 of the way along, so the last frame reaches
                   // the defender's centre; the heart grows from size 7 to 12.
                   const Point at{from.X + (to.X - from.X) * (frame + 1) / ConversionFrames,
                                  from.Y + (to.Y - from.Y) * (frame + 1) / ConversionFrames};
                   DrawHeart(canvas, at, 7 + frame, Pink);
               });
}

// The unit flies to the target, strikes, and flies back to its field.
void AnimatedCombatView::PlayStrike(const BoardField& attacker, int targetSide) {
    PlaySoundEffect(game_, attacker.UnitId);
    if (!CanDraw()) return;
    const Rect target = TargetPanelRect(targetSide);
    const Point home{attacker.X, attacker.Y};
    // Against the computer the sprite stops one field width less 20 pixels left of the panel;
    // against the player, 20 pixels inside the panel's right edge; both level with the panel's
    // top.
    const Point strikePoint{
        targetSide == SideComputer ? target.Left - FieldSize + 20 : target.Right - 20, target.Top};
    Canvas& canvas = CanvasOf();
    // The field is drawn empty before the flight, so the still copy MoveSprite takes shows no unit
    // on it.
    BoardField empty = attacker;
    ClearField(empty);
    painter_.DrawField(canvas, empty);
    const Bitmap sprite = BoardPainter::UnitSprite(attacker);
    // Saved before the sprite arrives: MoveSprite leaves the sprite drawn at the strike point, and
    // restoring this area after the explosion erases it before the flight back.
    const SavedArea atTarget(
        canvas, Rect::FromSize(strikePoint.X, strikePoint.Y, sprite.Width(), sprite.Height()));
    MoveSprite(sprite, home, strikePoint);
    PlayFrames(RectCentre(target), StrikeFrames, StrikeFrameMs, DrawExplosion);
    atTarget.Restore(canvas);
    MoveSprite(sprite, strikePoint, home);
    // The unit is drawn back on its field; shown_ is not touched since the unit never left it.
    painter_.DrawField(canvas, attacker);
}

void AnimatedCombatView::RedrawField(const BoardField& field) {
    // shown_ follows the board even when nothing is drawn, so later slides compare against the
    // right unit.
    shown_[CombatBoard::IndexOf(field.Position)] = {field.UnitId, field.Owner};
    if (CanDraw()) painter_.DrawField(CanvasOf(), field);
}

void AnimatedCombatView::RedrawTarget(int side) {
    if (CanDraw()) painter_.DrawTarget(CanvasOf(), game_, side);
}

void AnimatedCombatView::RedrawClock() {
    if (!CanDraw()) return;
    Canvas& canvas = CanvasOf();
    canvas.Brush = Brush{ClockGround, BrushStyle::Solid};
    canvas.FillRect(ClockArea);
    DrawClockPanel(canvas, ClockX, ClockY);
}

void AnimatedCombatView::ShowTurn(const std::string& text) {
    turnLabel_.SetCaption(text);
}

void AnimatedCombatView::ShowMessage(const std::string& text) {
    marrowby::ShowMessage(text);
}

void AnimatedCombatView::ShowDialog(int code) {
    const auto& params = game_.Player.DialogParams;
    // Only the second and third dialog parameters go with the code.
    ShowMessageDialog(code, params[1], params[2]);
}

}  // namespace marrowby
