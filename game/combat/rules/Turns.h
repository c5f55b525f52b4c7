// Fighting a battle: the turns, the damage roll, attacks, conversions, strikes on the targets,
// experience, and the computer's rotation of its units.
#pragma once

#include <cstdint>
#include <vector>

namespace marrowby {

struct Battle;
struct BoardField;
struct GameState;

// How an attack ended for the defender.
inline constexpr int OutcomeDestroyed = 0;
inline constexpr int OutcomeKnockedBack = 1;
inline constexpr int OutcomeHit = 2;

// Event log kinds.
inline constexpr int EventUnitDestroyed = 1;
inline constexpr int EventBankRobbed = 4;
inline constexpr int EventGroupEliminated = 8;

inline constexpr int LastTurn = 10;
inline constexpr int MinutesPerHalfTurn = 5;

struct AttackResult {
    int Outcome = OutcomeHit;
    int Damage = 0;  // strength taken from the defender
};

enum class TurnEnd { NextTurn, BattleOver };

// One press of "FIGHT": both sides act once; tells whether the combat screen must close.
TurnEnd PlayTurn(Battle& battle);
// One side's front units act, lane by lane.
void HalfTurn(Battle& battle, int side);
// The damage roll: 0 or a negative number whose magnitude is the strength lost.
int Damage(GameState& game, int attackerStrength, int attackerExperience, int defenderStrength,
           int defenderExperience);
// An attack of one unit on another.
AttackResult ResolveAttack(Battle& battle, BoardField& attacker, BoardField& defender);
// A defender is destroyed: logged, checked against the mission and, if it was the player's, gone
// from the company.
void DestroyUnit(Battle& battle, BoardField& defender);
// Whether a women unit wins the defender over (never an aircraft).
bool ConversionSucceeds(Battle& battle, const BoardField& attacker, const BoardField& defender);
// The defender joins the converter's side.
void ChangeSides(Battle& battle, const BoardField& attacker, BoardField& defender);
// A unit that passed the enemy's outer column hits the enemy's target.
void StrikeTarget(Battle& battle, BoardField& attacker);
// Experience from an attack, for either side's unit.
void GainExperience(Battle& battle, BoardField& field, int outcome, int damage);
// The computer's rotation of its units before each of its half-turns.
void ComputerRearrange(Battle& battle);
// The order the computer's rotation ranks its units in: original indexes, strongest first, by
// its exchange pass (equal powers do not always keep their order).
std::vector<int> PowerOrder(const std::vector<int>& powers);
// Appends an entry to the event log; a destroyed unit of the player's is not logged.
void LogEvent(GameState& game, int kind, int value, int owner);

}  // namespace marrowby
