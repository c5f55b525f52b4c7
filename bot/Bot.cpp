// The playing bot's missions: setting one up, choosing random legal actions on the map, the
// checks after each action, and the one end of a mission.
#include "bot/Bot.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "bot/BotActions.h"
#include "game/missions/rules/MissionCatalog.h"
#include "game/missions/rules/MissionSetup.h"
#include "game/outcome/rules/MissionScore.h"
#include "game/state/CompanyUnits.h"
#include "game/state/GameCodes.h"
#include "game/state/World.h"

namespace marrowby::bot {

// Adds another run's counts into this one. The plain totals add up, LongestEventLog and
// MostCargoLots keep the larger of the two, cash reasons add count by reason, and the other's
// failed seeds are appended after these.
BotCounts& BotCounts::operator+=(const BotCounts& other) {
    Missions += other.Missions;
    Actions += other.Actions;
    Checks += other.Checks;
    Failures += other.Failures;
    Battles += other.Battles;
    SavesLoaded += other.SavesLoaded;
    MissionsDecided += other.MissionsDecided;
    MissionsEndedByEndPath += other.MissionsEndedByEndPath;
    MissionsWon += other.MissionsWon;
    MissionsStopped += other.MissionsStopped;
    LongestEventLog = std::max(LongestEventLog, other.LongestEventLog);
    MostCargoLots = std::max(MostCargoLots, other.MostCargoLots);
    for (const auto& [reason, count] : other.CashChanges) CashChanges[reason] += count;
    FailedSeeds.insert(FailedSeeds.end(), other.FailedSeeds.begin(), other.FailedSeeds.end());
    return *this;
}

// The choice sequence and the game's clock are seeded from the one seed by different formulas, so
// both the bot's draws and the game's system random numbers follow from that seed alone.
MissionPlayer::MissionPlayer(uint64_t seed, const BotOptions& options, BotCounts& counts)
    : seed_(seed),
      options_(options),
      counts_(counts),
      choices_(seed * 0x9E3779B97F4A7C15ull + 1),
      clock_(seed),
      game_(std::make_unique<GameState>()) {
    // The game reads time and chance through this player's clock_ and reports messages to ui_, so
    // Act's Pass moves the game's own time.
    game_->Clock = &clock_;
    game_->Ui = &ui_;
}

MissionPlayer::~MissionPlayer() = default;

// Inclusive on both ends: Draw(1, 6) takes the draw modulo 6, giving 0..5, and adds 1. An empty or
// single range returns lo without taking a draw, so it leaves the sequence where it was.
int MissionPlayer::Draw(int lo, int hi) {
    if (hi <= lo) return lo;
    return lo + int(choices_() % uint64_t(hi - lo + 1));
}

// Chance(40) holds for 40 of the 100 values Draw(1, 100) can give; Chance(0) never holds and
// Chance(100) always does.
bool MissionPlayer::Chance(int percent) {
    return Draw(1, 100) <= percent;
}

bool MissionPlayer::Decided() const {
    return MissionResults::IsDecided(game_->Player.MissionResult);
}

// Every failure counts, but the seed is recorded only at this player's first failure, so
// FailedSeeds lists a failing mission once however often it fails.
void MissionPlayer::Fail(const std::string& check, const std::string& message) {
    ++counts_.Failures;
    if (!failed_) counts_.FailedSeeds.push_back(seed_);
    failed_ = true;
    std::cerr << "FAILED seed " << seed_ << " action " << action_ << " (" << actionName_
              << "): " << check << ": " << message << "\n";
}

// The scratch world is made and prepared on the first call only. Every call resets it, so each
// load meets a left world rather than what the previous load put there.
GameState& MissionPlayer::Scratch() {
    if (!scratch_) {
        scratch_ = std::make_unique<GameState>();
        scratch_->Clock = &clock_;
        scratch_->Ui = &ui_;
        PrepareWorld(*scratch_);
    }
    ResetWorld(*scratch_);
    return *scratch_;
}

// An empty message is a passed check; every call adds to Checks either way.
void MissionPlayer::Check(const char* check, const std::string& message) {
    ++counts_.Checks;
    if (!message.empty()) Fail(check, message);
}

// The one end of a mission, whatever decided it: the result screen's report and score.
void MissionPlayer::EndMission() {
    // A second end is a failure and changes no count, so the ended and won totals stay at most one
    // per mission.
    if (ended_) {
        Fail("MissionEndsOnce", "the mission was ended a second time");
        return;
    }
    ended_ = true;
    ++counts_.MissionsEndedByEndPath;
    if (game_->Player.MissionResult == MissionResults::Won) ++counts_.MissionsWon;
    // The report feeds the score, and the score is written back into the player's state.
    const MissionReport report = BuildMissionReport(*game_);
    const MissionScore score = ScoreMission(*game_, report, true);
    game_->Player.Score = score.Score;
    if (options_.Log)
        *options_.Log << "seed " << seed_ << ": " << ResultTitle(*game_, true) << " on day "
                      << game_->Player.Day << ", score " << score.Score << "\n";
}

// Wraps every bot action: it advances virtual time, runs the action, then checks cash against the
// ledger, the cargo hold, the state checks and the mission's end, and gathers the statistics.
void MissionPlayer::Act(const std::string& name, const std::function<void()>& action) {
    ++action_;
    ++counts_.Actions;
    actionName_ = name;
    // The game's clock moves on by 1 to 20000 drawn milliseconds before each action.
    clock_.Pass(uint32_t(Draw(1, 20000)));
    if (options_.Log)
        *options_.Log << "seed " << seed_ << " action " << action_ << ": " << name << "\n";
    GameState& game = *game_;
    const bool decidedBefore = Decided();
    // Recording the cash and clearing the ledger here makes CashMatchesLedger compare this
    // action's change of cash against this action's entries only.
    cashBefore_ = game.Player.Cash;
    game.Ledger.Clear();
    action();

    Check("CashMatchesLedger", CashMatchesLedger(game, cashBefore_));
    // Once free cargo is back at zero or above, the lost-plane flag is cleared and no longer eases
    // the cargo check.
    if (game.Player.FreeCargo >= 0) planeLost_ = false;
    Check("CargoWithinCapacity", CargoWithinCapacity(game, planeLost_));
    for (const NamedCheck& check : StateChecks()) Check(check.Name, check.Run(game));
    // A mission counts as decided only on the action that turned it from running to decided.
    if (!decidedBefore && Decided()) ++counts_.MissionsDecided;
    counts_.LongestEventLog = std::max<int>(counts_.LongestEventLog, game.EventLog[0].Value);
    counts_.MostCargoLots = std::max(counts_.MostCargoLots, ListCount(game.CargoHold));
    // Only the entries the ledger keeps are tallied: when Count is above RecentEntries, the rest
    // go uncounted.
    const uint32_t kept = std::min<uint32_t>(game.Ledger.Count, CashLedger::RecentEntries);
    for (uint32_t entry = 0; entry < kept; ++entry)
        ++counts_.CashChanges[std::string(CashReasonName(game.Ledger.Recent[entry].Reason))];
    // After each action a decided mission must have been ended and an ended one must be decided;
    // together these make EndMission the single place a decided mission finishes.
    Check("DecidedMissionEnds", Decided() && !ended_
                                    ? "the mission is decided but play goes on without its end"
                                    : std::string());
    Check("MissionEndsOnlyWhenDecided",
          ended_ && !Decided() ? "the mission was ended while it still runs" : std::string());
}

void MissionPlayer::Play() {
    ++counts_.Missions;
    GameState& game = *game_;
    actionName_ = "new game";
    // Boldness is drawn first: 40 per cent of missions get a timid player with 0..10, the rest get
    // 10..95.
    boldness_ = Chance(40) ? Draw(0, 10) : Draw(10, 95);
    PrepareWorld(game);
    // A mission that fails to set up passes to the next, wrapping from MissionCount back to 1; at
    // most MissionCount further tries are made.
    int mission = Draw(1, MissionCount);
    for (int tries = 0; !SetUpMission(game, mission) && tries < MissionCount; ++tries)
        mission = mission % MissionCount + 1;
    AddCompanyUnit(game, Draw(1, PlayableCharacterCount), PlayerCharacterMarker, 0);
    game.Player.PlayerName = "Bot";
    game.Player.CompanyName = "Bot Air";
    if (options_.Log)
        *options_.Log << "seed " << seed_ << ": mission " << mission << " "
                      << game.Player.MissionName.Str() << "\n";
    // The state checks run once on the new game before any action.
    for (const NamedCheck& check : StateChecks()) Check(check.Name, check.Run(game));

    BotActions actions(*this);
    // Play goes on until the mission ends or the action budget is spent; with StopOnFailure the
    // first failure also stops it.
    while (!ended_ && action_ < options_.ActionsPerMission) {
        if (failed_ && options_.StopOnFailure) break;
        actions.PlayOne();
    }
    // A mission not ended by now counts as stopped, whether the budget or a failure stopped it.
    if (!ended_) ++counts_.MissionsStopped;
    // The result screen leads back to the menu, which leaves the game.
    LeaveGame(game);
}

void MissionPlayer::LeaveGame(GameState& game) {
    ResetWorld(game);
}

// Missions run one after another with consecutive seeds into one shared count; with StopOnFailure
// play stops after the first mission that has failed.
BotCounts PlayMissions(const BotOptions& options) {
    BotCounts counts;
    for (int i = 0; i < options.Missions; ++i) {
        MissionPlayer player(options.FirstSeed + uint64_t(i), options, counts);
        player.Play();
        if (counts.Failures != 0 && options.StopOnFailure) break;
    }
    return counts;
}

}  // namespace marrowby::bot
