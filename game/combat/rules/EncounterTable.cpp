// The encounter table: every encounter code with its battle, its forces and its dialog.
#include "game/combat/rules/EncounterTable.h"

#include <array>

#include "game/state/GameCodes.h"
#include "game/state/GameState.h"

namespace marrowby {

namespace {

using enum BattleCountrySource;
using enum UnitCountBase;
using X = ExperienceBase;
using Q = EncounterCase;

// The task lines as the game has always shown them, double blank and typos included.
constexpr const char* DefendTenTurnsWide = "You must defend  for 10 turns";
// The task line of the criminals and weapons-of-mass-destruction encounters, which are fought on
// the ground in the country.
constexpr const char* DefendTenTurns = "You must defend for 10 turns";
// The task line for the three air encounters (through TurnBack) and for a group that attacks at a
// station (through MustFight in GroupRow).
constexpr const char* DefendInTheAir = "You must defend for 10 tyrns";
// The task line where the player is the attacker: the bank robbery, and a station that chooses to
// attack a passing group (LetGroupPass).
constexpr const char* AttackInTenTurns = "You have 10 turns for attack";
// Shared by every station encounter with a country force: women, lawyers, army, police, air force
// and criminals.
constexpr const char* DefendStation = "You must defend station for 10 tyrns";
// The first decline line of RunAway; FleeGroup carries its own text, ending in a full stop,
// instead of this one.
constexpr const char* LeaveAtOnce = "You must immediately leave the country";

// A fight that cannot be refused: the dialog shows "OK" only.
constexpr EncounterChoice MustFight(const char* task) {
    // With no fight caption the decline caption is nullptr as well, and the decline lines are
    // empty with CombatExit::Stay, since there is nothing to decline.
    return {nullptr, nullptr, task, "", "", CombatExit::Stay, false, false};
}

// Value-initialised: both captions and all text pointers are nullptr, ExitCode is 0 and both flags
// are false. It fills DefensiveChoice in every row not built by GroupRow; ChoiceFor never returns
// it, because only GroupRow rows have Aggressor::Group.
constexpr EncounterChoice NoChoice{};

// Declining pays the stake from cash (PaysStake true) and the player stays. Only the captions
// differ between users: Customs offers "Pay Tax", while the station lawyers offer "Pay".
constexpr EncounterChoice PayTax(const char* fight, const char* pay, const char* task) {
    return {fight, pay, task, "Tax is paid", "Enemy retreated", CombatExit::Stay, true, false};
}
// Like PayTax, but with fixed captions and its own first decline line. Both criminal encounters
// use it, on the road and at a station.
constexpr EncounterChoice PayMoney(const char* task) {
    return {"Fight",          "Pay", task, "Money is paid", "Enemy retreated",
            CombatExit::Stay, true,  false};
}
// Declining costs no money but forces the player out of the country (CombatExit::MustLeave). The
// fight caption is "YES" for the army and police, who ask a question, and "Fight" for the weapons
// case.
constexpr EncounterChoice RunAway(const char* fight, const char* task) {
    return {fight, "Runaway", task, LeaveAtOnce, "", CombatExit::MustLeave, false, false};
}
// Used by the three air encounters. Declining sends the flight back to where it started
// (CombatExit::TurnBack), with no stake paid.
constexpr EncounterChoice TurnBack{
    "YES", "Runaway", DefendInTheAir, "You must now return to the origin", "", CombatExit::TurnBack,
    false, false};
// A station may let a defensive group pass; the group then moves on.
constexpr EncounterChoice LetGroupPass{
    "Attack", "Let them go", AttackInTenTurns, "", "", CombatExit::TurnBack, false, false};
// The Choice of a group in the company's country (301..304) that seeks the fight. Its task line is
// empty, and declining makes the player leave.
constexpr EncounterChoice FleeGroup{
    "Fight", "Runaway", "", "You must immediately leave the country.", "", CombatExit::MustLeave,
    false,   false};
// The DefensiveChoice of a group in the company's country. It is the only choice in the table with
// GroupLeaves set: declining keeps the player (Stay) and moves the group away.
constexpr EncounterChoice GroupGoesAway{
    "Fight", "Let them go", "", "Group has left the country.", "", CombatExit::Stay, false, true};

// A group meeting a station (101..104) or the company (301..304): the code follows the group's
// combat type, 1 (women) .. 4 (urban).
constexpr EncounterInfo GroupRow(int type, bool atStation, ForceClass forces,
                                 ExperienceBase experience) {
    // Station rows count from GroupMeetsStation and company rows from GroupBattle. The type then
    // picks one of four consecutive codes.
    const int first = atStation ? Encounter::GroupMeetsStation : Encounter::GroupBattle;
    // Example: an army group (type 3) at a station gives GroupMeetsStation + 2, which is 103 in
    // the header's 101..104 range.
    const int code = first + type - 1;
    // SubCode is type x 10 + 1, so 11, 21, 31 or 41, the group kinds that GroupEncounterRow
    // accepts. Only the row whose code equals LegalGroupBattle stakes a replacement, and only the
    // army type gets yellow text.
    return {.Code = static_cast<uint16_t>(code),
            .CombatType = static_cast<uint8_t>(type),
            .SubCode = static_cast<uint8_t>(type * 10 + 1),
            .CountrySource = atStation ? First : GroupCountry,
            .MovesFirst = Aggressor::Group,
            .Stake = code == Encounter::LegalGroupBattle ? StakeRule::Replacement : StakeRule::None,
            .StationBattle = atStation,
            .KeepsSecondCountry = false,
            .Forces = forces,
            .UnitCount = Unlisted,
            .Experience = experience,
            .Case = atStation ? Q::GroupAtStation : Q::GroupInCountry,
            .YellowText = type == CombatArmy,
            .Choice = atStation ? MustFight(DefendInTheAir) : FleeGroup,
            .DefensiveChoice = atStation ? LetGroupPass : GroupGoesAway};
}

// Holds 23 rows: nine road and air encounters, four groups at a station, six station encounters,
// and four groups in the company's country. EncounterRow searches them in this order, so if two
// rows shared a code only the first could be found.
constexpr std::array<EncounterInfo, 23> Encounters = {{
    {.Code = Encounter::Customs,
     .CombatType = CombatLegal,
     .SubCode = 21,
     .CountrySource = First,
     .MovesFirst = Aggressor::Player,
     .Stake = StakeRule::Customs,
     .StationBattle = false,
     .KeepsSecondCountry = false,
     .Forces = ForceLegal,
     .UnitCount = RatingOneLess,
     .Experience = X::HalfOneAndThree,
     .Case = Q::Customs,
     .YellowText = false,
     .Choice = PayTax("Fight", "Pay Tax", DefendTenTurnsWide),
     .DefensiveChoice = NoChoice},
    {.Code = Encounter::Army,
     .CombatType = CombatArmy,
     .SubCode = 31,
     .CountrySource = First,
     .MovesFirst = Aggressor::Computer,
     .Stake = StakeRule::None,
     .StationBattle = false,
     .KeepsSecondCountry = false,
     .Forces = ForceArmy,
     .UnitCount = RatingTwo,
     .Experience = X::RatingTwo,
     .Case = Q::Unwelcome,
     .YellowText = true,
     .Choice = RunAway("YES", DefendTenTurnsWide),
     .DefensiveChoice = NoChoice},
    {.Code = Encounter::BankRobbery,
     .CombatType = CombatUrban,
     .SubCode = 42,
     .CountrySource = First,
     .MovesFirst = Aggressor::Player,
     .Stake = StakeRule::Bank,
     .StationBattle = false,
     .KeepsSecondCountry = false,
     .Forces = ForceBank,
     .UnitCount = Bank,
     .Experience = X::HalfOneAndThree,
     .Case = Q::Bank,
     .YellowText = false,
     .Choice = {"YES", "NO", AttackInTenTurns, "BANK ATTACK CANCELED", "", CombatExit::Stay, false,
                false},
     .DefensiveChoice = NoChoice},
    {.Code = Encounter::Criminals,
     .CombatType = CombatUrban,
     .SubCode = 43,
     .CountrySource = First,
     .MovesFirst = Aggressor::Computer,
     .Stake = StakeRule::Criminals,
     .StationBattle = false,
     .KeepsSecondCountry = false,
     .Forces = ForceUrban,
     .UnitCount = SevenLessOne,
     .Experience = X::SixLessOne,
     .Case = Q::Criminals,
     .YellowText = false,
     .Choice = PayMoney(DefendTenTurns),
     .DefensiveChoice = NoChoice},
    {.Code = Encounter::MassDestruction,
     .CombatType = CombatUrban,
     .SubCode = 45,
     .CountrySource = Second,
     .MovesFirst = Aggressor::Computer,
     .Stake = StakeRule::None,
     .StationBattle = false,
     .KeepsSecondCountry = false,
     .Forces = ForcePolice,
     .UnitCount = RatingOne,
     .Experience = X::RatingOne,
     .Case = Q::MassDestruction,
     .YellowText = false,
     .Choice = RunAway("Fight", DefendTenTurns),
     .DefensiveChoice = NoChoice},
    {.Code = Encounter::Police,
     .CombatType = CombatUrban,
     .SubCode = 46,
     .CountrySource = Second,
     .MovesFirst = Aggressor::Computer,
     .Stake = StakeRule::None,
     .StationBattle = false,
     .KeepsSecondCountry = false,
     .Forces = ForcePolice,
     .UnitCount = RatingTwo,
     .Experience = X::HalfOneAndTwo,
     .Case = Q::Unwelcome,
     .YellowText = false,
     .Choice = RunAway("YES", DefendTenTurnsWide),
     .DefensiveChoice = NoChoice},
    {.Code = Encounter::Sanctions,
     .CombatType = CombatAir,
     .SubCode = 52,
     .CountrySource = OpponentOfSecond,
     .MovesFirst = Aggressor::Computer,
     .Stake = StakeRule::None,
     .StationBattle = false,
     .KeepsSecondCountry = true,
     .Forces = ForceAir,
     .UnitCount = AirForce,
     .Experience = X::HalfOneAndTwo,
     .Case = Q::Sanctions,
     .YellowText = false,
     .Choice = TurnBack,
     .DefensiveChoice = NoChoice},
    {.Code = Encounter::WarZone,
     .CombatType = CombatAir,
     .SubCode = 53,
     .CountrySource = OpponentOfSecond,
     .MovesFirst = Aggressor::Computer,
     .Stake = StakeRule::None,
     .StationBattle = false,
     .KeepsSecondCountry = true,
     .Forces = ForceAir,
     .UnitCount = AirForce,
     .Experience = X::HalfOneAndTwo,
     .Case = Q::WarZone,
     .YellowText = false,
     .Choice = TurnBack,
     .DefensiveChoice = NoChoice},
    {.Code = Encounter::AirForce,
     .CombatType = CombatAir,
     .SubCode = 54,
     .CountrySource = Second,
     .MovesFirst = Aggressor::Computer,
     .Stake = StakeRule::None,
     .StationBattle = false,
     .KeepsSecondCountry = true,
     .Forces = ForceAir,
     .UnitCount = AirForce,
     .Experience = X::HalfOneAndTwo,
     .Case = Q::Unwelcome,
     .YellowText = false,
     .Choice = TurnBack,
     .DefensiveChoice = NoChoice},
    GroupRow(CombatWomen, true, ForceWomen, X::RatingOne),
    GroupRow(CombatLegal, true, ForceLegal, X::HalfOneAndThree),
    GroupRow(CombatArmy, true, ForceArmy, X::RatingTwo),
    GroupRow(CombatUrban, true, ForceUrban, X::HalfOneAndTwo),
    {.Code = Encounter::StationWomen,
     .CombatType = CombatWomen,
     .SubCode = 11,
     .CountrySource = Second,
     .MovesFirst = Aggressor::Computer,
     .Stake = StakeRule::None,
     .StationBattle = true,
     .KeepsSecondCountry = false,
     .Forces = ForceWomen,
     .UnitCount = RatingTwo,
     .Experience = X::RatingOne,
     .Case = Q::None,
     .YellowText = false,
     .Choice = {"YES", "NO", DefendStation, "", "", CombatExit::StationGivenUp, false, false},
     .DefensiveChoice = NoChoice},
    {.Code = Encounter::StationLawyers,
     .CombatType = CombatLegal,
     .SubCode = 21,
     .CountrySource = Second,
     .MovesFirst = Aggressor::Computer,
     .Stake = StakeRule::Station,
     .StationBattle = true,
     .KeepsSecondCountry = false,
     .Forces = ForceLegal,
     .UnitCount = RatingOneLess,
     .Experience = X::HalfOneAndThree,
     .Case = Q::StationTax,
     .YellowText = false,
     .Choice = PayTax("Fight", "Pay", DefendStation),
     .DefensiveChoice = NoChoice},
    {.Code = Encounter::StationArmy,
     .CombatType = CombatArmy,
     .SubCode = 31,
     .CountrySource = Second,
     .MovesFirst = Aggressor::Computer,
     .Stake = StakeRule::None,
     .StationBattle = true,
     .KeepsSecondCountry = false,
     .Forces = ForceArmy,
     .UnitCount = RatingTwo,
     .Experience = X::RatingTwo,
     .Case = Q::StationDestroy,
     .YellowText = true,
     .Choice = MustFight(DefendStation),
     .DefensiveChoice = NoChoice},
    {.Code = Encounter::StationPolice,
     .CombatType = CombatUrban,
     .SubCode = 41,
     .CountrySource = Second,
     .MovesFirst = Aggressor::Computer,
     .Stake = StakeRule::None,
     .StationBattle = true,
     .KeepsSecondCountry = false,
     .Forces = ForcePolice,
     .UnitCount = RatingTwo,
     .Experience = X::HalfOneAndTwo,
     .Case = Q::StationDestroy,
     .YellowText = false,
     .Choice = MustFight(DefendStation),
     .DefensiveChoice = NoChoice},
    {.Code = Encounter::StationAirForce,
     .CombatType = CombatAir,
     .SubCode = 51,
     .CountrySource = Second,
     .MovesFirst = Aggressor::Computer,
     .Stake = StakeRule::None,
     .StationBattle = true,
     .KeepsSecondCountry = false,
     .Forces = ForceAir,
     .UnitCount = AirForce,
     .Experience = X::HalfOneAndTwo,
     .Case = Q::StationDestroy,
     .YellowText = false,
     .Choice = MustFight(DefendStation),
     .DefensiveChoice = NoChoice},
    {.Code = Encounter::StationCriminals,
     .CombatType = CombatUrban,
     .SubCode = 43,
     .CountrySource = Second,
     .MovesFirst = Aggressor::Computer,
     .Stake = StakeRule::Station,
     .StationBattle = true,
     .KeepsSecondCountry = false,
     .Forces = ForceUrban,
     .UnitCount = SevenLessOne,
     .Experience = X::SixLessOne,
     .Case = Q::StationCriminals,
     .YellowText = false,
     .Choice = PayMoney(DefendStation),
     .DefensiveChoice = NoChoice},
    GroupRow(CombatWomen, false, ForceWomen, X::RatingOne),
    GroupRow(CombatLegal, false, ForceLegal, X::HalfOneAndThree),
    GroupRow(CombatArmy, false, ForceArmy, X::RatingTwo),
    GroupRow(CombatUrban, false, ForceUrban, X::HalfOneAndTwo),
}};

}  // namespace

// A linear scan of the 23 rows. The pointer refers to the static table, so it stays valid for the
// whole run.
const EncounterInfo* EncounterRow(int code) {
    for (const EncounterInfo& info : Encounters)
        if (info.Code == code) return &info;
    // Callers must check for nullptr; a code with no row, such as 44, ends up here.
    return nullptr;
}

// Maps a group kind to the row GroupRow built for it, at a station or in the company's country.
const EncounterInfo* GroupEncounterRow(int kind, bool atStation) {
    using namespace GroupKinds;
    // Only the four GroupKinds constants are accepted. Any other kind, including 0, gives nullptr
    // before any code is computed.
    if (kind != Women && kind != Legal && kind != Army && kind != Urban) return nullptr;
    const int first = atStation ? Encounter::GroupMeetsStation : Encounter::GroupBattle;
    // Integer division turns kind 31 into 3, so an army group in the company's country reads row
    // GroupBattle + 2. This matches GroupRow's first + type - 1, as long as the kinds are 11, 21,
    // 31 and 41.
    return EncounterRow(first + kind / 10 - 1);
}

// Picks the dialog for the battle being set up. It reads only the row and the combat record's
// ComputerAttacks flag, so that flag must be set before the dialog is built.
const EncounterChoice& ChoiceFor(const GameState& game, const EncounterInfo& info) {
    // Only GroupRow rows move first as Aggressor::Group. Every other row always gets its Choice,
    // however ComputerAttacks is set.
    const bool defensiveGroup =
        info.MovesFirst == Aggressor::Group && game.Combat.ComputerAttacks == 0;
    // For a group that does not attack, this yields LetGroupPass at a station and GroupGoesAway in
    // the company's country. An attacking group gets MustFight at a station and FleeGroup in the
    // company's country.
    return defensiveGroup ? info.DefensiveChoice : info.Choice;
}

}  // namespace marrowby
