// The end-of-day sequence and its station profit.
#include "game/day/rules/EndOfDay.h"

#include "game/combat/rules/BattleSetup.h"
#include "game/combat/rules/ComputerForces.h"
#include "game/day/rules/EnemyGroups.h"
#include "game/day/rules/WorldPolitics.h"
#include "game/state/CashLedger.h"
#include "game/state/Country.h"
#include "game/state/GameCodes.h"
#include "game/state/GameState.h"
#include "game/state/MissionCheck.h"
#include "game/state/Stations.h"

namespace marrowby {

namespace {

bool MissionDecided(const GameState& game) {
    return MissionResults::IsDecided(game.Player.MissionResult);
}

// The first station whose country's forces decide to attack it; its battle is set up.
bool RollOneStationAttack(GameState& game) {
    for (int country = 1; country <= CountryCount; ++country) {
        if (game.Country(country).StationType == 0) continue;
        if (RollStationAttack(game, country) != 0) return true;
    }
    return false;
}

// A group moved today that is still about (an earlier battle today may have destroyed it).
bool StillAbout(const GameState& game, const GroupMovement& move) {
    return IsGroupPresent(game, move.Group);
}

// Groups whose move ended in a country with a company station attack it. False when a battle
// decided the mission.
bool GroupsMeetStations(GameState& game, EndOfDayScreens& screens) {
    const MovementList& moves = game.Scenario.Movements;
    for (int i = 0; i < moves.Count; ++i) {
        const GroupMovement move = moves.Entries[i];
        if (!IsCountry(move.To) || game.Country(move.To).StationSlot == 0) continue;
        if (!StillAbout(game, move)) continue;
        if (GenerateAttack(game, Encounter::GroupMeetsStation, move.To, move.Group) == 0) continue;
        screens.FightPreparedBattle(game);
        if (MissionDecided(game)) return false;
    }
    return true;
}

// Groups whose move ended where the company is meet it, until one orders the company out.
void GroupsMeetCompany(GameState& game, EndOfDayScreens& screens) {
    PlayerState& player = game.Player;
    const MovementList& moves = game.Scenario.Movements;
    for (int i = 0; i < moves.Count; ++i) {
        const GroupMovement move = moves.Entries[i];
        if (move.To != player.CurrentCountry || !StillAbout(game, move)) continue;
        // The exit code is reset before each attempt so that a MustLeave is only read from this
        // group's battle.
        player.CombatExitCode = CombatExit::Stay;
        if (GenerateAttack(game, Encounter::GroupInCountry, player.CurrentCountry, move.Group) == 0)
            continue;
        screens.FightPreparedBattle(game);
        if (MissionDecided(game)) return;
        if (player.CombatExitCode == CombatExit::MustLeave) {
            // The welcome flag is cleared and the remaining groups no longer meet the company.
            player.WelcomeFlag = 0;
            screens.CompanyMustLeave(game);
            return;
        }
    }
}

}  // namespace

// Rows follow slot order 1..MaxStations, and slots of type 0 are empty.
std::vector<StationProfitRow> StationProfitRows(const GameState& game) {
    std::vector<StationProfitRow> rows;
    for (int slot = 1; slot <= MaxStations; ++slot) {
        const StationRec& station = game.Stations[slot];
        if (station.Type == 0) continue;
        rows.push_back({slot, station.Type, station.Country,
                        StationPrice(game, station.Country, station.Type, true)});
    }
    return rows;
}

int32_t DailyStationProfit(const GameState& game) {
    int32_t sum = 0;
    for (const StationProfitRow& row : StationProfitRows(game)) sum += row.Profit;
    return sum;
}

int ProfitRowHeight(int stations) {
    if (stations <= 18) return 15;
    if (stations <= 22) return 13;
    return 11;
}

// Nothing is credited when the daily sum is zero or less, or when no day passed. For example, a
// sum of 500 over 3 days credits 1500.
int32_t CreditStationProfit(GameState& game, int days) {
    const int32_t sum = DailyStationProfit(game);
    if (sum <= 0 || days <= 0) return 0;
    const int32_t credit = sum * days;
    ChangeCash(game, credit, CashReason::StationProfit);
    return credit;
}

// The meetings with the company are skipped when the mission result is Won.
void RunDayAttacks(GameState& game, EndOfDayScreens& screens) {
    if (RollOneStationAttack(game)) {
        screens.FightPreparedBattle(game);
        if (MissionDecided(game)) return;
    }
    if (!GroupsMeetStations(game, screens)) return;
    if (game.Player.MissionResult != MissionResults::Won) GroupsMeetCompany(game, screens);
}

// DaysElapsed is read and cleared first so the same days are never credited twice. Profit is
// credited before the report, which shows it. A mission decided by the first check stops the day
// before any attack. The second check is skipped if a battle already decided it.
bool EndTheDay(GameState& game, EndOfDayScreens& screens) {
    RollPriceTrends(game);
    const int days = game.Player.DaysElapsed;
    game.Player.DaysElapsed = 0;
    const bool politicsChanged = UpdateWorldPolitics(game);
    MoveEnemyGroups(game, false);

    CreditStationProfit(game, days);
    screens.ShowDailyReport(game, days);

    CheckMission(game, 0, false);
    if (MissionDecided(game)) return politicsChanged;
    RunDayAttacks(game, screens);
    if (!MissionDecided(game)) CheckMission(game, 0, false);
    return politicsChanged;
}

}  // namespace marrowby
