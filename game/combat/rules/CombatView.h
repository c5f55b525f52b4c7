// What the combat rules ask of the battle screen: every animation, redraw and message of a battle.
// The rules change the board first where they say so and never wait; the screen animates and
// waits as long as it likes inside these calls.
#pragma once

#include <string>

#include "game/combat/rules/Board.h"

namespace marrowby {

// The weapon effect drawn over a unit that is hit, by the attacker's kind.
enum class HitEffect {
    Default,
    Kiss,   // secretaries and escorts
    Legal,  // lawyers
    Gun,    // special police, soldiers, special soldiers
};

class CombatView {
  public:
    virtual ~CombatView() = default;

    // Slides the unit standing on `from` to the screen point (x, y); the board changes after.
    virtual void SlideUnit(const BoardField& from, int x, int y) = 0;
    // Plays `frames` frames of a weapon effect over the defender, `frameDelayMs` apart.
    virtual void PlayHit(const BoardField& attacker, const BoardField& defender, HitEffect effect,
                         int frames, int frameDelayMs) = 0;
    // The women unit on `attacker` tries to win the defender over.
    virtual void PlayConversion(const BoardField& attacker, const BoardField& defender) = 0;
    // The unit on `attacker` strikes the target of `targetSide`; it stays on its field.
    virtual void PlayStrike(const BoardField& attacker, int targetSide) = 0;
    // Draws a field again: its background tile when empty, else its unit card.
    virtual void RedrawField(const BoardField& field) = 0;
    // Draws a side's target panel again.
    virtual void RedrawTarget(int side) = 0;
    // Draws the clock panel again.
    virtual void RedrawClock() = 0;
    // Sets the turn label ("Turn 2").
    virtual void ShowTurn(const std::string& text) = 0;
    // A plain message box.
    virtual void ShowMessage(const std::string& text) = 0;
    // The general message dialog with a message code; its parameters are in DialogParams.
    virtual void ShowDialog(int code) = 0;
};

// A battle nobody watches: benchmarks and headless play.
class SilentCombatView final : public CombatView {
  public:
    void SlideUnit(const BoardField&, int, int) override {}
    void PlayHit(const BoardField&, const BoardField&, HitEffect, int, int) override {}
    void PlayConversion(const BoardField&, const BoardField&) override {}
    void PlayStrike(const BoardField&, int) override {}
    void RedrawField(const BoardField&) override {}
    void RedrawTarget(int) override {}
    void RedrawClock() override {}
    void ShowTurn(const std::string&) override {}
    void ShowMessage(const std::string&) override {}
    void ShowDialog(int) override {}
};

}  // namespace marrowby
