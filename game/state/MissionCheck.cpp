// The mission goal check run after every event that may decide the mission.
#include "game/state/MissionCheck.h"

#include "game/state/CompanyUnits.h"
#include "game/state/GameState.h"
#include "game/state/Stations.h"

namespace marrowby {

namespace {

int StationsOfType(const GameState& game, int type) {
    int count = 0;
    for (int slot = 1; slot <= MaxStations; ++slot)
        if (game.Stations[slot].Type == type) ++count;
    return count;
}

bool GoalReached(const GameState& game, int id, bool flag) {
    const PlayerState& player = game.Player;
    switch (player.MissionType) {
        case MissionQuickProfit:
            return CompanyProfit(game) >= int64_t(player.MissionAmount) * 1000;
        case MissionFindAndDestroy:
            return id == player.MissionTarget;
        case MissionEstablishBase:
            return StationsOfType(game, player.MissionTarget) >= player.MissionAmount;
        case MissionRobBank:
            return player.MissionTarget == player.CurrentCountry && flag;
        case MissionMakeProfit:
            return player.Day > player.MissionDeadline;
        default:
            return false;
    }
}

}  // namespace

void CheckMission(GameState& game, int id, bool flag) {
    PlayerState& player = game.Player;
    if (GoalReached(game, id, flag)) {
        player.MissionResult = 1;
        return;
    }
    // A Quick Profit mission has no last day.
    if (player.MissionType != MissionQuickProfit && player.Day > player.MissionDeadline)
        player.MissionResult = -1;
    // Id 0 names no unit: before a character is chosen record 0 is empty, and that is no loss.
    if (id != 0 && id == game.CompanyUnits[PlayerCharacterSlot].CatalogId)
        player.MissionResult = -1;
    if (IsCargoPlaneId(game, id) && !HasSecondCargoPlane(game)) player.MissionResult = -1;
}

}  // namespace marrowby
