// The trip from the map: the clock, the flight animation and the arrival in the destination.
#include "game/day/U96_noviDan.h"
#include "game/map/U50_MAP.h"
#include "game/map/U54_LET.h"
#include "game/map/rules/EncounterChecks.h"
#include "game/map/rules/Travel.h"
#include "game/market/rules/Market.h"
#include "game/shell/TheGame.h"
#include "game/state/Calendar.h"
#include "game/state/GameCodes.h"
#include "game/state/GameState.h"
#include "platform/Application.h"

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
    player.CombatExitCode = 0;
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
        if (player.MissionResult == MissionResults::Lost) {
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
        if (player.MissionResult == MissionResults::Lost) return;
        if (player.CombatExitCode == CombatExit::MustLeave) {
            player.WelcomeFlag = 0;
            RefreshButtons();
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

// The in-flight chance check (mode 50) joins here together with the combat screen that shows
// what it sets up; until then no flight is stopped in the air.
int Tf_mapa::InterceptionCheck(int) {
    return NoEncounter;
}

// The combat screen for an interception in the air joins here.
void Tf_mapa::FightInTheAir() {}

// The arrival chance check (mode 234) and its combat join here; true when an encounter was
// met. Until then nothing meets the company on landing.
bool Tf_mapa::ArrivalEncounter(int) {
    return false;
}

// An enemy group standing in the destination (the first present, active one) meets the company
// here once the combat screen is part of the game: GenerateAttack with code 44, the combat,
// and a leave order on exit code 101.
void Tf_mapa::MeetEnemyGroupIn(int) {}

// The end of the day for the DaysElapsed days the trip crossed; a decided mission ends here,
// else the map shows what the day changed.
void Tf_mapa::RunEndOfDay() {
    const bool politicsChanged = RunEndOfDaySequence();
    if (EndMissionIfDecided()) return;
    RefreshButtons();
    if (politicsChanged) RedrawMap();
    Invalidate();
}

}  // namespace marrowby
