// The numbers that mean the same thing across the game: encounter codes, combat exit codes,
// message-dialog codes and mission results. The saved records keep their integer fields; every
// file reads and writes them through these names.
#pragma once

#include <cstdint>

namespace marrowby {

// What kind of fight a battle is (CombatRecord::EncounterCode).
namespace Encounter {
inline constexpr int Customs = 21;
inline constexpr int Army = 31;
inline constexpr int BankRobbery = 42;
inline constexpr int Criminals = 43;
inline constexpr int GroupInCountry = 44;  // asked of GenerateAttack; becomes 301..304
inline constexpr int MassDestruction = 45;
inline constexpr int Police = 46;
inline constexpr int Sanctions = 52;
inline constexpr int WarZone = 53;
inline constexpr int AirForce = 54;
// An enemy group meets a company station: 101..104 by the group's kind (asked as 101).
inline constexpr int GroupMeetsStation = 101;
inline constexpr int LastGroupMeetsStation = 104;
// The country's forces attack a company station.
inline constexpr int StationWomen = 201;
inline constexpr int StationLawyers = 202;
inline constexpr int StationArmy = 203;
inline constexpr int StationPolice = 204;
inline constexpr int StationAirForce = 205;
inline constexpr int StationCriminals = 206;
// An enemy group in the country the company is in: 301..304 by the group's kind.
inline constexpr int GroupBattle = 301;
inline constexpr int LegalGroupBattle = 302;
inline constexpr int LastGroupBattle = 304;

inline constexpr bool IsGroupAtStation(int code) {
    return code >= GroupMeetsStation && code <= LastGroupMeetsStation;
}
inline constexpr bool IsStationAttack(int code) {
    return code >= StationWomen && code <= StationCriminals;
}
inline constexpr bool IsGroupBattle(int code) {
    return code >= GroupBattle && code <= LastGroupBattle;
}
// Any battle against an enemy group, at a station or in the company's country.
inline constexpr bool IsAgainstGroup(int code) {
    return IsGroupAtStation(code) || IsGroupBattle(code);
}
inline constexpr bool IsInFlight(int code) {
    return code == Sanctions || code == WarZone || code == AirForce;
}
}  // namespace Encounter

// What a battle or an encounter dialog tells the caller (PlayerState::CombatExitCode).
namespace CombatExit {
inline constexpr uint8_t Stay = 0;
inline constexpr uint8_t TurnBack = 100;        // the flight returns to where it started
inline constexpr uint8_t MustLeave = 101;       // the company must leave the country at once
inline constexpr uint8_t StationGivenUp = 200;  // a station did not defend itself
}  // namespace CombatExit

// The codes of the general message dialog (DialogParams[0]).
namespace MessageCodes {
inline constexpr int SellUnit = 10;
inline constexpr int NoCargoRoomForSale = 15;
inline constexpr int OnlyCargoPlane = 16;
inline constexpr int RepairUnit = 20;
inline constexpr int About = 100;
inline constexpr int EnemyRetreated = 105;
inline constexpr int EnemyLeftCountry = 110;
inline constexpr int LastTurnEnded = 115;
inline constexpr int EnemyApproaching = 120;
}  // namespace MessageCodes

// How the running mission stands (PlayerState::MissionResult).
namespace MissionResults {
inline constexpr int8_t Running = 0;
inline constexpr int8_t Won = 1;
inline constexpr int8_t Lost = -1;

inline constexpr bool IsDecided(int result) {
    return result == Won || result == Lost;
}
}  // namespace MissionResults

// The combat kind an enemy group fights with (EnemyGroupRec::Kind); 0 in an empty group record.
namespace GroupKinds {
inline constexpr uint8_t Women = 11;
inline constexpr uint8_t Legal = 21;
inline constexpr uint8_t Army = 31;
inline constexpr uint8_t Urban = 41;
}  // namespace GroupKinds

// The combat screen's phases (PlayerState::CombatPhase).
namespace CombatPhases {
inline constexpr uint16_t Closed = 0;
inline constexpr uint16_t SettingUp = 1000;
inline constexpr uint16_t Deployment = 1010;
inline constexpr uint16_t Fighting = 1020;
}  // namespace CombatPhases

}  // namespace marrowby
