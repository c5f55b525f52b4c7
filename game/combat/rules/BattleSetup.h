// Preparing a battle: the encounter codes, the combat record's setup, both targets, the money at
// stake and the player's units that may fight.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace marrowby {

struct Battle;
struct FieldPosition;
struct GameState;

// Where the battle country of an encounter comes from.
enum class BattleCountrySource { First, Second, OpponentOfSecond, GroupCountry };
// Who moves first.
enum class Aggressor { Player, Computer, Group };
// How the money at stake is found.
enum class StakeRule { None, Customs, Criminals, Bank, Station, Replacement };

// One row of the encounter table. Codes 44 and 101 take their type from the group's kind.
struct EncounterInfo {
    uint16_t Code;
    uint8_t CombatType;
    uint8_t SubCode;
    BattleCountrySource CountrySource;
    Aggressor MovesFirst;
    StakeRule Stake;
    bool StationBattle;
    bool KeepsSecondCountry;  // air encounters name the arrival country too
};

// The encounter as set up for a code and, for group encounters, the group (the code becomes
// 301..304 or 101..104); nothing for a code outside the table.
std::optional<EncounterInfo> FindEncounter(const GameState& game, int code, int group);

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
