// The trip from the map: the clock, the flight animation and the arrival in the destination.
#include <cstdio>
#include <filesystem>

#include "game/combat/RunEncounter.h"
#include "game/combat/rules/BattleSetup.h"
#include "game/day/U96_noviDan.h"
#include "game/day/rules/EnemyGroups.h"
#include "game/map/U50_MAP.h"
#include "game/map/U54_LET.h"
#include "game/map/rules/EncounterChecks.h"
#include "game/map/rules/Travel.h"
#include "game/market/rules/Market.h"
#include "game/shell/TheGame.h"
#include "game/state/Calendar.h"
#include "game/state/GameCodes.h"
#include "game/state/GameState.h"
#include "game/state/SaveFile.h"
#include "platform/Application.h"
#include "platform/PathResolver.h"

namespace marrowby {

namespace {
void AdvanceClockBy(int minutes) {
    AdvanceClock(Game(), 0, 0, uint16_t(minutes));
}
}  // namespace

void Tf_mapa::Travel(int destination) {
    GameState& game = Game();
    PlayerState& player = game.Player;
    const uint16_t dayAtStart = player.Day;
    player.CombatExitCode = CombatExit::Stay;
    const int flight = StoredFlightMinutes(game);
    const int encounter = InterceptionCheck(destination);

    TripLeg first = FirstTripLeg(encounter, flight);
    AdvanceClockBy(first.Minutes);
    player.WelcomeFlag = 1;
    RefreshButtons();
    mapInputEnabled_ = false;
    PlayFlightAnimation(first.AnimationTag);
    Invalidate();

    if (encounter != NoEncounter) {
        FightInTheAir();
        // A mission decided in the air ends the trip at once.
        if (MissionResults::IsDecided(player.MissionResult)) {
            mapInputEnabled_ = true;
            FinishTrip(dayAtStart);
            return;
        }
        TripLeg second = SecondTripLeg(encounter, player.CombatExitCode, flight);
        PlayFlightAnimation(second.AnimationTag);
        AdvanceClockBy(second.Minutes);
    }
    // Clicks made during the flight are handled while the map still ignores them.
    Application::Instance().ProcessMessages();
    mapInputEnabled_ = true;
    if (player.CombatExitCode != CombatExit::TurnBack) Arrive(destination);
    FinishTrip(dayAtStart);
}

void Tf_mapa::Arrive(int destination) {
    GameState& game = Game();
    PlayerState& player = game.Player;
    player.CurrentCountry = uint8_t(destination);
    BuildMarket(game);
    SetStationGlyph();
    Invalidate();
    if (ArrivalEncounter(destination)) {
        // A decided mission or an order to leave ends the arrival here.
        if (MissionResults::IsDecided(player.MissionResult)) return;
        if (player.CombatExitCode == CombatExit::MustLeave) {
            LeaveIfTold();
            return;
        }
    }
    MeetEnemyGroupIn(destination);
}

void Tf_mapa::FinishTrip(int dayAtStart) {
    PlayerState& player = Game().Player;
    if (MissionResults::IsDecided(player.MissionResult)) {
        EndMission();
        return;
    }
    if (player.Day != dayAtStart) {
        player.DaysElapsed = uint8_t(player.Day - dayAtStart);
        RunEndOfDay();
    }
}

// The in-flight chance check: the destination's air force, a sanction or a war zone may stop
// the flight; a drawn encounter has its battle prepared already.
int Tf_mapa::InterceptionCheck(int destination) {
    GameState& game = Game();
    return EncounterChanceCheck(game, InFlightCheckMode, game.Player.CurrentCountry, destination);
}

void Tf_mapa::FightInTheAir() {
    RunEncounter();
    Invalidate();
}

// What meets the company on landing; true when an encounter was met.
bool Tf_mapa::ArrivalEncounter(int destination) {
    if (EncounterChanceCheck(Game(), ArrivalCheckMode, destination, destination) == NoEncounter)
        return false;
    RunEncounter();
    Invalidate();
    return true;
}

// Only the first enemy group standing in the destination meets the company.
void Tf_mapa::MeetEnemyGroupIn(int destination) {
    GameState& game = Game();
    for (int group = 1; group <= MaxEnemyGroups; ++group) {
        if (!IsGroupPresent(game, group) || game.EnemyGroups[group].Country != destination)
            continue;
        if (GenerateAttack(game, Encounter::GroupInCountry, destination, group) == 0) return;
        RunEncounter();
        Invalidate();
        LeaveIfTold();
        return;
    }
}

// After a fight the company may have been told to leave the country at once.
void Tf_mapa::LeaveIfTold() {
    PlayerState& player = Game().Player;
    if (MissionResults::IsDecided(player.MissionResult)) return;
    if (player.CombatExitCode != CombatExit::MustLeave) return;
    player.WelcomeFlag = 0;
    RefreshButtons();
}

// The end of the day for the DaysElapsed days the trip crossed; a decided mission ends here,
// else the day is saved automatically and the map shows what the day changed.
void Tf_mapa::RunEndOfDay() {
    const bool politicsChanged = RunEndOfDaySequence();
    if (EndMissionIfDecided()) return;
    AutosaveTheDay();
    RefreshButtons();
    if (politicsChanged) RedrawMap();
    Invalidate();
}

// The last days' ends are kept beside the player's saves. A failed autosave must not interrupt
// play every evening: it is reported once a run, on the error stream.
void Tf_mapa::AutosaveTheDay() {
    static bool reported = false;
    const std::filesystem::path folder = ResolveGamePath("\\SAVE");
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const FileResult saved = Autosave(Game(), folder.string());
    if (!saved.Ok() && !reported) {
        std::fprintf(stderr, "%s\n", saved.Error.c_str());
        reported = true;
    }
}

}  // namespace marrowby
