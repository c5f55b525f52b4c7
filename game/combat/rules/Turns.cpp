// The turns of a battle: who acts when, how a front unit moves, attacks or converts, and how the
// battle ends after a deciding half-turn or after the last turn.
#include "game/combat/rules/Turns.h"

#include <string>

#include "game/combat/rules/Battle.h"
#include "game/combat/rules/BattleEnd.h"
#include "game/state/Calendar.h"
#include "game/state/GameCodes.h"
#include "game/state/GameState.h"

namespace marrowby {

namespace {

// A lane seen from one side: steps 0..2 are its own columns 2, 1, 0, steps 3..5 the enemy's
// columns 0, 1, 2; step 6 lies beyond the board, at the enemy's target.
constexpr int LaneSteps = 2 * BoardColumns;

constexpr int OffTheScreenX = 800;

FieldPosition StepPosition(int side, int lane, int step) {
    if (step < BoardColumns) return {side, BoardColumns - 1 - step, lane};
    return {Opponent(side), step - BoardColumns, lane};
}

// The step of the side's unit furthest along the lane, or -1 when it has none there.
int FrontStep(const CombatBoard& board, int side, int lane) {
    for (int step = LaneSteps - 1; step >= 0; --step) {
        const BoardField& field = board.At(StepPosition(side, lane, step));
        if (!field.Empty() && field.Owner == side) return step;
    }
    return -1;
}

// The player's unit keeps the strength it was hurt down to.
void StoreDefenderStrength(GameState& game, const BoardField& defender) {
    if (defender.Owner != SidePlayer || defender.Slot < 1 || defender.Slot > MaxCompanyUnits)
        return;
    const int index = FightingStrengthIndex(game, defender.UnitId);
    if (index >= 0) game.CompanyUnits[defender.Slot].Strength[index] = defender.Strength;
}

// The front unit of a lane attacks the enemy standing in its way.
void Attack(Battle& battle, int side, int lane, int step) {
    CombatBoard& board = battle.Board;
    BoardField& attacker = board.At(StepPosition(side, lane, step));
    BoardField& defender = board.At(StepPosition(side, lane, step + 1));
    AttackResult result = ResolveAttack(battle, attacker, defender);
    const int knockBackStep = step + 2;
    BoardField* knockBack =
        knockBackStep < LaneSteps ? &board.At(StepPosition(side, lane, knockBackStep)) : nullptr;
    if (result.Outcome == OutcomeKnockedBack && (knockBack == nullptr || !knockBack->Empty())) {
        // Nowhere to be pushed to: the defender is destroyed where it stands.
        result.Outcome = OutcomeDestroyed;
        DestroyUnit(battle, defender);
    }
    GainExperience(battle, attacker, result.Outcome, result.Damage);
    GainExperience(battle, defender, result.Outcome, result.Damage);
    if (side == SideComputer && result.Outcome != OutcomeDestroyed)
        StoreDefenderStrength(battle.Game, defender);
    if (result.Outcome == OutcomeHit) return;
    if (result.Outcome == OutcomeKnockedBack) MoveUnit(battle, defender, *knockBack);
    MoveUnit(battle, attacker, defender);
}

// One lane of a half-turn; false when the battle was decided.
bool ActInLane(Battle& battle, int side, int lane) {
    CombatBoard& board = battle.Board;
    const int step = FrontStep(board, side, lane);
    if (step < 0) return true;
    BoardField& unit = board.At(StepPosition(side, lane, step));
    if (step + 1 == LaneSteps) {
        StrikeTarget(battle, unit);
        return battle.Game.Combat.Result < ResultsThatEndTheBattle;
    }
    BoardField& destination = board.At(StepPosition(side, lane, step + 1));
    if (destination.Empty()) {
        MoveUnit(battle, unit, destination);
    } else if (destination.Owner != side && IsConvertingUnit(battle.Game, unit.UnitId)) {
        battle.View.PlayConversion(unit, destination);
        if (ConversionSucceeds(battle, unit, destination)) ChangeSides(battle, unit, destination);
    } else if (destination.Owner != side) {
        Attack(battle, side, lane, step);
    }
    return true;
}

void PlayHalfTurn(Battle& battle, int side) {
    if (side == SideComputer) ComputerRearrange(battle);
    HalfTurn(battle, side);
    AdvanceClock(battle.Game, 0, 0, MinutesPerHalfTurn);
    battle.View.RedrawClock();
}

// The attackers run off the right edge of the screen.
void RunOffComputerUnits(Battle& battle) {
    for (BoardField& field : battle.Board.Fields()) {
        if (field.Empty() || field.Owner != SideComputer) continue;
        battle.View.SlideUnit(field, OffTheScreenX, field.Y);
        ClearField(field);
        battle.View.RedrawField(field);
    }
}

TurnEnd FinishBattle(Battle& battle) {
    PostBattleCapacityCheck(battle);
    const int result = battle.Game.Combat.Result;
    if (result == ResultBrokeThrough) RunOffComputerUnits(battle);
    EndBattle(battle, result);
    return TurnEnd::BattleOver;
}

TurnEnd EndAfterLastTurn(Battle& battle) {
    GameState& game = battle.Game;
    CombatRecord& combat = game.Combat;
    ShowMessageDialog(battle, MessageCodes::LastTurnEnded);
    const bool groupBattle = Encounter::IsGroupBattle(combat.EncounterCode);
    if (groupBattle && combat.GroupIndex != 0 && game.EnemyGroups[combat.GroupIndex].Flags == 0) {
        ShowMessageDialog(battle, MessageCodes::EnemyLeftCountry);
        MoveGroupAway(battle, combat.GroupIndex);
    }
    PostBattleCapacityCheck(battle);
    WriteBackTargets(game);
    if (combat.Strength > 0) return TurnEnd::BattleOver;
    combat.Result = ResultPlayerTargetLost;
    return FinishBattle(battle);
}

}  // namespace

TurnEnd PlayTurn(Battle& battle) {
    CombatRecord& combat = battle.Game.Combat;
    combat.Result = ResultRunning;
    const int first = combat.ComputerAttacks == 1 ? SideComputer : SidePlayer;
    for (const int side : {first, Opponent(first)}) {
        PlayHalfTurn(battle, side);
        // A decided battle ends at once, even in the last turn.
        if (combat.Result >= ResultsThatEndTheBattle) return FinishBattle(battle);
    }
    combat.Turn += 1;
    battle.View.ShowTurn("Turn " + std::to_string(combat.Turn));
    if (combat.Turn <= LastTurn) return TurnEnd::NextTurn;
    return EndAfterLastTurn(battle);
}

void HalfTurn(Battle& battle, int side) {
    for (int lane = 1; lane <= BoardLanes; ++lane)
        if (!ActInLane(battle, side, lane)) return;
}

}  // namespace marrowby
