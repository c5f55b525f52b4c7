// The combat screen's side of a battle: every slide, hit, conversion, strike and redraw the
// combat rules ask for, drawn on the screen's canvas and timed with Delay, with its sound.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "game/combat/BoardPainter.h"
#include "game/combat/rules/CombatView.h"
#include "platform/Bitmap.h"
#include "platform/Form.h"
#include "platform/Label.h"

namespace marrowby {

struct GameState;

inline constexpr int SlideStepPixels = 12;
inline constexpr int SlideStepMs = 12;
inline constexpr int SlideMinimumSteps = 4;

class AnimatedCombatView : public CombatView {
  public:
    AnimatedCombatView(Form& screen, BoardPainter& painter, GameState& game, Label& turnLabel);

    void SlideUnit(const BoardField& from, int x, int y) override;
    void PlayHit(const BoardField& attacker, const BoardField& defender, HitEffect effect,
                 int frames, int frameDelayMs) override;
    void PlayConversion(const BoardField& attacker, const BoardField& defender) override;
    void PlayStrike(const BoardField& attacker, int targetSide) override;
    void RedrawField(const BoardField& field) override;
    void RedrawTarget(int side) override;
    void RedrawClock() override;
    void ShowTurn(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    void ShowDialog(int code) override;

    // The screen painted the whole board: every field shows what it holds.
    void BoardPainted(const CombatBoard& board);
    // Where the clock panel is drawn.
    static constexpr int ClockX = 483;
    static constexpr int ClockY = 535;

  private:
    // What a field shows on the screen; during a swap a field can show the unit that slid onto
    // it before the board has changed.
    struct ShownUnit {
        uint16_t UnitId = 0;
        uint8_t Owner = OwnerNobody;
    };

    bool CanDraw() const { return screen_.Visible() && painter_.HasTiles(); }
    Canvas& CanvasOf() { return screen_.GetCanvas(); }
    // Moves a picture from one screen point to another over a still copy of the screen; the
    // picture stays drawn where it ends.
    void MoveSprite(const Bitmap& sprite, Point from, Point to);
    // Plays `frames` frames of an effect drawn by `drawFrame` around a centre point.
    void PlayFrames(Point centre, int frames, int frameDelayMs,
                    const std::function<void(Canvas&, Point, int)>& drawFrame);

    Form& screen_;
    BoardPainter& painter_;
    GameState& game_;
    Label& turnLabel_;
    std::array<ShownUnit, BoardFieldCount> shown_{};
};

}  // namespace marrowby
