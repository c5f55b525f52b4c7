// The encounter table: one row per encounter code says everything the game does with it — the
// battle it sets up, the computer's forces, the money at stake, and what the encounter dialog
// offers and what declining costs. A new caller reads this one place.
#pragma once

#include <cstdint>

namespace marrowby {

struct GameState;

// Where the battle country of an encounter comes from.
enum class BattleCountrySource { First, Second, OpponentOfSecond, GroupCountry };
// Who moves first.
enum class Aggressor { Player, Computer, Group };
// How the money at stake is found.
enum class StakeRule { None, Customs, Criminals, Bank, Station, Replacement };

// Force classes: which unit kinds the computer draws from.
enum ForceClass : uint8_t {
    ForceNone = 0,
    ForceWomen = 10,
    ForceLegal = 20,
    ForceArmy = 30,
    ForceUrban = 40,  // criminals
    ForceBank = 42,
    ForcePolice = 45,
    ForceAir = 50,
};

// The base of the computer's unit count, from the battle country's ratings R1..R3.
enum class UnitCountBase {
    Unlisted,       // not in the rule: a diagnostic message, then 4
    RatingOneLess,  // R1 - 1
    RatingTwo,      // R2
    Bank,           // round(1.5 R3 + R1 + R2) / 2
    SevenLessOne,   // 7 - R1
    RatingOne,      // R1
    AirForce,       // (R1 + R2 - 1) / 2
};

// The base of the computer units' experience, from the battle country's ratings.
enum class ExperienceBase {
    RatingOne,        // R1
    HalfOneAndThree,  // (R1 + R3) / 2
    RatingTwo,        // R2
    SixLessOne,       // 6 - R1
    HalfOneAndTwo,    // (R1 + R2) / 2
};

// How the encounter dialog states the case (its own lines, under the battle titles).
enum class EncounterCase {
    None,              // the titles alone
    Customs,           // the tax in cash
    Unwelcome,         // "wants to arrest you" / "not welcome", with the company status
    Bank,              // "Are you ready to rob" the bank
    Criminals,         // the money they want
    MassDestruction,   // WMD found in the cargo
    Sanctions,         // the flight enters a zone under sanctions
    WarZone,           // the flight enters a war zone
    GroupAtStation,    // an enemy group arrived where a station is
    StationTax,        // a station must pay tax
    StationDestroy,    // the country's forces want to destroy a station
    StationCriminals,  // criminals want money from a station
    GroupInCountry,    // an enemy group is in the country
};

// What the dialog offers for one kind of enemy, and what declining means.
struct EncounterChoice {
    const char* FightCaption;    // bt1; nullptr: only "OK", the fight cannot be refused
    const char* DeclineCaption;  // bt2
    const char* TaskText;        // line 2 once the player chose to fight
    const char* DeclineLine1;    // lines 1 and 2 once the player declined
    const char* DeclineLine2;
    uint8_t ExitCode;  // CombatExitCode once declined
    bool PaysStake;    // declining pays the stake from cash
    bool GroupLeaves;  // declining lets the enemy group move away
};

// One row of the encounter table. A group encounter has a second choice for a group that does
// not seek the fight.
struct EncounterInfo {
    uint16_t Code;
    uint8_t CombatType;
    uint8_t SubCode;
    BattleCountrySource CountrySource;
    Aggressor MovesFirst;
    StakeRule Stake;
    bool StationBattle;
    bool KeepsSecondCountry;  // air encounters name the arrival country too
    ForceClass Forces;
    UnitCountBase UnitCount;
    ExperienceBase Experience;
    EncounterCase Case;
    bool YellowText;  // the dialog's lines in yellow (armies)
    EncounterChoice Choice;
    EncounterChoice DefensiveChoice;  // group encounters with a group that does not attack
};

// The row of an encounter code; nullptr for a code outside the table (44 and the request 101
// name no row by themselves: the group's kind picks it).
const EncounterInfo* EncounterRow(int code);
// The row of the group encounter that a group of `kind` (11, 21, 31, 41) makes: at a station
// (101..104) or in the company's country (301..304); nullptr for any other kind.
const EncounterInfo* GroupEncounterRow(int kind, bool atStation);

// The dialog's choice for the battle being set up (the group's own attitude decides for groups).
const EncounterChoice& ChoiceFor(const GameState& game, const EncounterInfo& info);

}  // namespace marrowby
