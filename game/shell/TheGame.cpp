// The game's one world and its preparation at program start.
#include "game/shell/TheGame.h"

#include <memory>

#include "game/state/World.h"

namespace marrowby {

GameState& Game() {
    // Large: kept on the heap, created on first use, alive until the program ends.
    static std::unique_ptr<GameState> game = std::make_unique<GameState>();
    return *game;
}

void PrepareGame(ClockAndChance& clock, GameUi& ui) {
    GameState& game = Game();
    game.Clock = &clock;
    game.Ui = &ui;
    PrepareWorld(game);
}

void LeaveGame() { ResetWorld(Game()); }

}  // namespace marrowby
