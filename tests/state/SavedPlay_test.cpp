// States the game really reaches in play are saved and loaded back whole: every mission just set
// up, days of world news passing, and the aftermath of battles that eliminate a group or destroy
// a station. The loader's checks must never refuse what the game itself writes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/rules/CombatWorld.h"
#include "game/combat/rules/CombatRecord.h"
#include "game/day/rules/EndOfDay.h"
#include "game/missions/rules/MissionSetup.h"
#include "game/state/Calendar.h"
#include "game/state/GameCodes.h"
#include "game/state/SaveFile.h"
#include "game/state/Stations.h"
#include "game/state/World.h"
#include "state/TestServices.h"

namespace marrowby {
namespace {

// Fights no battle: the day's attacks are only prepared and cleared again.
class NoBattleScreens final : public EndOfDayScreens {
  public:
    void ShowDailyReport(GameState&, int) override {}
    void FightPreparedBattle(GameState& game) override { ResetCombatRecord(game); }
    void CompanyMustLeave(GameState&) override {}
};

class SavedPlayTest : public ::testing::Test {
  protected:
    void StartMission(int mission, uint32_t tick = 4242) {
        game.Clock.Tick = tick;
        game.Clock.TimeOfDay = tick;
        PrepareWorld(*game);
        ResetWorld(*game);
        ASSERT_TRUE(SetUpMission(*game, mission)) << "mission " << mission;
    }

    // The game saved, loaded into a fresh program run, and saved again gives the same file.
    void ExpectLoadsBack(const std::string& what) {
        testing::TestGame fresh;
        fresh.Clock.Tick = 99;
        PrepareWorld(*fresh);
        ResetWorld(*fresh);
        const std::vector<uint8_t> bytes = EncodeSaveFile(*game);
        const FileResult result = DecodeSaveFile(*fresh, bytes);
        ASSERT_TRUE(result.Ok()) << what << ": " << result.Error;
        EXPECT_EQ(EncodeSaveFile(*fresh), bytes) << what;
    }

    int FirstActiveGroup() {
        for (int index = 1; index <= MaxEnemyGroups; ++index)
            if (game->EnemyGroups[index].LeaderId != 0 && game->EnemyGroups[index].Active)
                return index;
        return 0;
    }

    testing::TestGame game;
};

TEST_F(SavedPlayTest, EveryMissionJustSetUpLoadsBack) {
    for (int mission = 1; mission <= 31; ++mission) {
        StartMission(mission);
        ExpectLoadsBack("mission " + std::to_string(mission));
    }
}

TEST_F(SavedPlayTest, DaysOfWorldNewsAndGroupMovesLoadBack) {
    for (int mission : {17, 29, 31}) {
        StartMission(mission, 777 * mission);
        NoBattleScreens screens;
        for (int day = 0; day < 12 && game->Player.MissionResult == MissionResults::Running;
             ++day) {
            game.Clock.Tick += 86400;
            AdvanceClock(*game, 0, 23, 30);
            EndTheDay(*game, screens);
            ExpectLoadsBack("mission " + std::to_string(mission) + ", day " +
                            std::to_string(game->Player.Day));
        }
    }
}

TEST_F(SavedPlayTest, TheAftermathOfAGroupBattleLoadsBack) {
    StartMission(31);
    const int group = FirstActiveGroup();
    ASSERT_NE(group, 0);
    const int country = game->EnemyGroups[group].Country;
    ASSERT_TRUE(IsCountry(country));
    game->Player.CurrentCountry = uint8_t(country);
    testing::RecordingView view;
    Battle battle{*game, view};
    GenerateAttack(*game, Encounter::GroupInCountry, country, group);
    PlaceComputerUnits(battle);
    for (int turn = 0; turn < 20 && PlayTurn(battle) != TurnEnd::BattleOver; ++turn) {
    }
    ExpectLoadsBack("after the group battle");
}

TEST_F(SavedPlayTest, TheAftermathOfADestroyedStationLoadsBack) {
    StartMission(6);
    int slot = 1;
    while (slot <= MaxStations && game->Stations[slot].Type == 0) ++slot;
    ASSERT_LE(slot, MaxStations);
    const int country = game->Stations[slot].Country;
    testing::RecordingView view;
    Battle battle{*game, view};
    GenerateAttack(*game, Encounter::StationArmy, country, country);
    PlaceComputerUnits(battle);
    for (int turn = 0; turn < 20 && PlayTurn(battle) != TurnEnd::BattleOver; ++turn) {
    }
    ExpectLoadsBack("after the station battle");
}

// A long mission destroys more enemy units than the event log of a saved game keeps: the log stops
// at what a save holds, and the game still loads back.
TEST_F(SavedPlayTest, ALongMissionsEventLogLoadsBack) {
    StartMission(8);
    for (int kill = 0; kill < EventLogSize + 10; ++kill)
        LogEvent(*game, EventUnitDestroyed, testing::FirstEnemyId, SideComputer);
    EXPECT_EQ(game->EventLog[0].Value, EventLogRoom);
    ExpectLoadsBack("after hundreds of enemy units destroyed");
}

}  // namespace
}  // namespace marrowby
