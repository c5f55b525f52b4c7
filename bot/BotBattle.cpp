// The bot's battles: the encounter dialog's choice, a random deployment, random moves of the
// player's units between turns, and the turns until the battle is over; the same rule calls as
// the encounter dialog and the combat screen make.
#include <vector>

#include "bot/Bot.h"
#include "bot/BotActions.h"
#include "game/combat/rules/Battle.h"
#include "game/combat/rules/BattleSetup.h"
#include "game/combat/rules/CombatRecord.h"
#include "game/combat/rules/ComputerForces.h"
#include "game/combat/rules/Turns.h"
#include "game/day/rules/EnemyGroups.h"
#include "game/map/rules/EncounterDialog.h"
#include "game/market/rules/CompanyPurchase.h"
#include "game/state/GameCodes.h"

namespace marrowby::bot {

namespace {

class NoWarnings final : public GroupWarningUi {
  public:
    void ShowApproachingGroupWarning(GameState&) override {}
};

// A battle ends after ten turns at the latest; far more means it never ends.
constexpr int TurnsBeyondAnyBattle = 3 * LastTurn;

std::vector<FieldPosition> EmptyBlueFields(const Battle& battle) {
    std::vector<FieldPosition> fields;
    for (const BoardField& field : battle.Board.Fields())
        if (field.Position.Side == SidePlayer && field.Colour == ColourBlue && field.Empty())
            fields.push_back(field.Position);
    return fields;
}

}  // namespace

void BotActions::FightPreparedBattle() {
    GameState& game = Game();
    ++player_.counts_.Battles;
    const int planesBefore = CountCargoPlanes(game);
    SilentCombatView view;
    game.Player.CombatPhase = CombatPhases::SettingUp;
    Battle battle(game, view);
    battle.Board.Reset();
    PlaceComputerUnits(battle);
    game.Player.CombatPhase = CombatPhases::Deployment;

    // The encounter dialog: fight, or pay, run or let the enemy go.
    EncounterDialogState dialog;
    const EncounterQuestion question = EncounterQuestionFor(game);
    const bool noUnits = game.Combat.EligibleCount == 0;
    bool declined = false;
    // A player fights more readily the more units it can deploy.
    const int units = game.Combat.EligibleCount;
    const int fightChance = player_.boldness_ / (units >= 3 ? 1 : units >= 1 ? 3 : 10);
    if (!question.OkOnly() && !Chance(fightChance)) {
        SettleDecline(game, dialog);
        declined = true;
    }
    NoWarnings warnings;
    CloseEncounterDialog(game, dialog, &warnings);

    if (!declined) {
        if (!noUnits) {
            DeployRandomly(battle);
            game.Player.CombatPhase = CombatPhases::Fighting;
        }
        for (int turn = 1;; ++turn) {
            player_.Check("BoardUnitsOnce", BoardUnitsOnce(battle));
            if (turn > TurnsBeyondAnyBattle) {
                player_.Fail("BattleEnds",
                             "the battle still runs after " + std::to_string(turn - 1) + " turns");
                break;
            }
            if (game.Player.CombatPhase == CombatPhases::Fighting && Chance(30))
                MoveUnitsOnBoard(battle);
            if (PlayTurn(battle) == TurnEnd::BattleOver) break;
        }
    }
    if (player_.options_.Log)
        *player_.options_.Log << "  battle " << game.Combat.EncounterCode << ": "
                              << (declined ? "declined" : "fought") << ", result "
                              << int(game.Combat.Result) << ", mission "
                              << int(game.Player.MissionResult) << "\n";
    // The combat screen closes.
    ResetCombatRecord(game);
    game.Player.CombatPhase = CombatPhases::Closed;
    if (CountCargoPlanes(game) < planesBefore) player_.planeLost_ = true;
    // Once the battle is over, the units won have been sold where they found no room.
    player_.Check("CargoWithinCapacity", CargoWithinCapacity(game, player_.planeLost_));
    player_.Check("StationsWithinCapacity", StationsWithinCapacity(game));
    player_.Check("UnitsAndStationsLinked", UnitsAndStationsLinked(game));
    player_.Check("UniquePersonsOnce", UniquePersonsOnce(game));
}

// Some of the offered units, each on a free blue field of the player's half.
void BotActions::DeployRandomly(Battle& battle) {
    for (const int slot : EligibleUnits(Game())) {
        if (!Chance(75)) continue;
        const std::vector<FieldPosition> free = EmptyBlueFields(battle);
        if (free.empty()) return;
        PlacePlayerUnit(battle, slot, free[size_t(Draw(0, int(free.size()) - 1))]);
    }
}

// A unit dragged to another blue field: the two swap, or it moves to an empty one.
void BotActions::MoveUnitsOnBoard(Battle& battle) {
    std::vector<BoardField*> own;
    std::vector<BoardField*> blue;
    for (BoardField& field : battle.Board.Fields()) {
        if (field.Colour != ColourBlue) continue;
        blue.push_back(&field);
        if (!field.Empty() && field.Owner == SidePlayer) own.push_back(&field);
    }
    if (own.empty() || blue.size() < 2) return;
    BoardField& from = *own[size_t(Draw(0, int(own.size()) - 1))];
    BoardField& to = *blue[size_t(Draw(0, int(blue.size()) - 1))];
    if (&from == &to) return;
    if (!to.Empty() && to.Owner == SidePlayer)
        SwapUnits(battle, from, to);
    else
        MoveUnit(battle, from, to);
}

}  // namespace marrowby::bot
