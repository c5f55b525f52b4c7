// The bot's actions: what a player can do on the map and the screens it opens, each done through
// the functions those screens call, in the order they call them.
#pragma once

#include <string>

namespace marrowby {
struct GameState;
}

namespace marrowby::bot {

class MissionPlayer;

class BotActions {
  public:
    explicit BotActions(MissionPlayer& player);
    // Chooses and plays one action the map allows now.
    void PlayOne();

    // The actions, each one step of the bot.
    void Travel();
    void VisitMarket();
    void VisitEscort();
    void VisitStation();
    void RobBank();
    void SaveAndLoad();

    // The battle the combat record holds, from the encounter dialog to the closed combat screen.
    void FightPreparedBattle();

  private:
    GameState& Game();
    int Draw(int lo, int hi);
    bool Chance(int percent);
    bool EndMissionIfDecided();
    void LeaveIfTold();
    void Arrive(int destination);
    void MeetEnemyGroupIn(int destination);
    void FinishTrip(int dayAtStart);
    void RunEndOfDay();
    bool TradeOnce(int& group);
    void ScreenStaysOpen(const char* screen);
    void DeployRandomly(struct Battle& battle);
    void MoveUnitsOnBoard(struct Battle& battle);

    MissionPlayer& player_;
};

}  // namespace marrowby::bot
