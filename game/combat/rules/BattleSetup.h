// Preparing a battle: the encounter codes, the combat record's setup, both targets, the money at
// stake and the player's units that may fight.
#pragma once

#include <cstdint>
#include <vector>

#include "game/combat/rules/EncounterTable.h"

namespace marrowby {

struct Battle;
struct FieldPosition;
struct GameState;

// The encounter as set up for a code and, for group encounters (44 or 301..304, 101..104), the
// group: its kind picks the row. nullptr for a code outside the table.
const EncounterInfo* FindEncounter(const GameState& game, int code, int group);

// Prepares a battle; returns the code's low byte (non-zero = a battle is ready).
uint8_t GenerateAttack(GameState& game, int code, int first, int second);
// Fills both targets from the combat record.
void SetupTargets(GameState& game);
// The money at stake for an encounter code in a country.
int32_t StakeFor(GameState& game, int code, int country);
// 2000, 4000, ... 10000 dollars: what a stake below 1000 becomes.
int32_t ReplacementStake(GameState& game);
// What a country's bank holds before the day's variation.
int32_t BankHoldings(const GameState& game, int country);

// Whether a company unit may fight in the battle being prepared (type and location rules).
bool IsEligibleUnit(const GameState& game, int slot);
// The company units offered for deployment, in slot order.
std::vector<int> EligibleUnits(const GameState& game);
// Stands a company unit on a field of the board (the deployment); false when it may not fight.
bool PlacePlayerUnit(Battle& battle, int slot, const FieldPosition& position);

}  // namespace marrowby
