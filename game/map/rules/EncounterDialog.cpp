// What the encounter dialog says and does: the lines of every encounter code and the price of
// declining.
#include "game/map/rules/EncounterDialog.h"

#include "game/combat/rules/BattleTitles.h"
#include "game/combat/rules/EncounterTable.h"
#include "game/day/rules/EnemyGroups.h"
#include "game/state/CashLedger.h"
#include "game/state/Country.h"
#include "game/state/Format.h"
#include "game/state/GameCodes.h"
#include "game/state/GameState.h"
#include "game/state/Stations.h"

namespace marrowby {

namespace {

using Q = EncounterCase;

const StationRec* BattleStation(const GameState& game) {
    // Null when the slot is not a station slot or the station's type is 0; the name helpers then
    // give empty text.
    const int slot = game.Combat.StationIndex;
    return IsStationSlot(slot) && game.Stations[slot].Type != 0 ? &game.Stations[slot] : nullptr;
}

std::string StationName(const GameState& game) {
    const StationRec* station = BattleStation(game);
    return station != nullptr ? StationTypeName(game, station->Type) : std::string();
}

std::string StationCountryName(const GameState& game) {
    const StationRec* station = BattleStation(game);
    return station != nullptr ? CountryName(game, station->Country) : std::string();
}

bool AggressiveGroup(const GameState& game) {
    return game.Combat.ComputerAttacks != 0;
}

// "wants to arrest you" for a company the country counts as its enemy, else "not welcome".
void StateUnwelcome(const GameState& game, EncounterLines& lines) {
    const int country = game.Combat.Country;
    const std::string name = CountryName(game, country);
    // A combat country that is not a country reads as status 0, which gives "not welcome". The -34
    // limit matches the Hostile standing of the checks.
    const int status = IsCountry(country) ? game.Country(country).CompanyStatus : 0;
    lines[1] = status <= -34 ? name + " wants to arrest you."
                             : "At this moment, you are not welcome in " + name;
    lines[2] = "(Company status in " + name + " : " + CompanyStatusText(status) + ")";
    lines[3] = "Do you insist to enter this country?";
}

void StateStationDestroy(const GameState& game, EncounterLines& lines) {
    const std::string country = CountryName(game, game.Combat.Country);
    // Army and police are named by their codes; any other code reads as the air force.
    const char* who = game.Combat.EncounterCode == Encounter::StationArmy     ? "Army of "
                      : game.Combat.EncounterCode == Encounter::StationPolice ? "Police of "
                                                                              : "Air Force of ";
    lines[2] = who + country + " want to ";
    lines[3] = "destroy your Company " + StationName(game) + " in " + country + ".";
}

void StateGroup(const GameState& game, bool atStation, EncounterLines& lines) {
    const bool aggressive = AggressiveGroup(game);
    lines[2] = aggressive ? "(Enemy is aggressive)" : "(Enemy is defensive)";
    if (!atStation) {
        lines[0] = "Enemy group is in " + CountryName(game, game.Combat.Country);
        lines[3] = aggressive ? "Will you fight?" : "Do you want to attack?";
        return;
    }
    const std::string station = StationName(game);
    lines[0] = "Company " + station + " " + StationCountryName(game) + " informs:";
    lines[1] = "Enemy group has arrived in " + StationCountryName(game);
    lines[3] = aggressive ? "You must defend your " + station
                          : "Do you want your Company " + station + " to attack group?";
}

// The case's own lines over the titles; a line not named keeps its title or stays empty.
void StateTheCase(const GameState& game, Q question, EncounterLines& lines) {
    const CombatRecord& combat = game.Combat;
    const std::string country = CountryName(game, combat.Country);
    const std::string other = CountryName(game, combat.SecondCountry);
    const std::string money = FormatMoney(combat.Stake);
    switch (question) {
        case Q::None:
            break;
        case Q::Customs:
            lines[2] = "You must pay customs tax: " + money + " in cash.";
            lines[3] = "Will you fight or pay?";
            break;
        case Q::Unwelcome:
            StateUnwelcome(game, lines);
            break;
        case Q::Bank:
            lines[1] = "Are you ready to rob";
            lines[2] = "the " + BankName(game, combat.Country) + "?";
            lines[3] = "(Government of " + country + " won`t forget this action!)";
            break;
        case Q::Criminals:
            lines[2] = "Criminals want " + money + " in cash.";
            lines[3] = "Will you fight or pay?";
            break;
        case Q::MassDestruction:
            lines[0] = "Authorities of " + country;
            lines[1] = "found WMD in your cargo.";
            lines[2] = "Trade of WMD is strictly forbidden.";
            lines[3] = "Will you fight?";
            break;
        case Q::Sanctions:
            lines[0] = other + " is under sanctions";
            lines[1] = "performed by " + country;
            lines[2] = "You are entering forbidden flight zone.";
            lines[3] = "Do you want to continue?";
            break;
        case Q::WarZone:
            lines[0] = country + " is in war with " + other;
            lines[1] = "Air Force of " + country + " has blocked this airspace";
            lines[2] = "You are entering forbidden war zone";
            lines[3] = "Do you want to continue?";
            break;
        case Q::GroupAtStation:
            StateGroup(game, true, lines);
            break;
        case Q::StationTax:
            lines[2] = "Your Company " + StationName(game) + " " + " in " + country;
            lines[3] = "must pay tax ammount: " + money + ".";
            lines[4] = "Will you fight or pay?";
            break;
        case Q::StationDestroy:
            StateStationDestroy(game, lines);
            break;
        case Q::StationCriminals:
            lines[2] = "Criminals want " + money + " in cash";
            lines[3] = "from your Company " + StationName(game) + " in " + country + ".";
            lines[4] = "Will you fight or pay?";
            break;
        case Q::GroupInCountry:
            StateGroup(game, false, lines);
            break;
    }
}

void CutLines(EncounterLines& lines) {
    // A longer line is shortened to its first 60 characters; a 75-character line, for example,
    // loses its last 15.
    for (std::string& line : lines)
        if (line.size() > EncounterLineLength) line.resize(EncounterLineLength);
}

// The choice of the battle in the record; a code outside the table offers a plain YES/NO that
// costs nothing.
EncounterChoice BattleChoice(const GameState& game) {
    const EncounterInfo* info = EncounterRow(game.Combat.EncounterCode);
    if (info == nullptr) return {"YES", "NO", "", "", "", CombatExit::Stay, false, false};
    return ChoiceFor(game, *info);
}

}  // namespace

EncounterQuestion EncounterQuestionFor(const GameState& game) {
    EncounterQuestion question;
    const BattleTitleLines titles = BattleTitles(game);
    question.Lines[0] = titles.Title;
    question.Lines[1] = titles.Subtitle;
    const EncounterInfo* info = EncounterRow(game.Combat.EncounterCode);
    if (info != nullptr) {
        StateTheCase(game, info->Case, question.Lines);
        question.Yellow = info->YellowText;
    }
    // The cut comes after the case lines, so the composed lines are limited too.
    CutLines(question.Lines);
    const EncounterChoice choice = BattleChoice(game);
    // A null fight caption leaves both captions empty, which makes the question OkOnly.
    if (choice.FightCaption != nullptr) {
        question.FightCaption = choice.FightCaption;
        question.DeclineCaption = choice.DeclineCaption;
    }
    return question;
}

EncounterLines FightChosenLines(const GameState& game) {
    EncounterLines lines;
    lines[1] = BattleChoice(game).TaskText;
    lines[3] = "(Click to continue)";
    return lines;
}

EncounterLines DeclinedLines(const GameState& game) {
    const EncounterChoice choice = BattleChoice(game);
    EncounterLines lines;
    lines[0] = choice.DeclineLine1;
    lines[1] = choice.DeclineLine2;
    lines[3] = "Click to continue";
    return lines;
}

// Phase, Declined and the avoided result are set on every call; payment, GroupLeaves and the exit
// code are set only on the first.
void SettleDecline(GameState& game, EncounterDialogState& state) {
    state.Phase = EncounterPhase::Declined;
    state.Declined = true;
    game.Combat.Result = ResultAvoided;
    if (state.Settled) return;
    state.Settled = true;
    const EncounterChoice choice = BattleChoice(game);
    // Cash may go below zero: the tax is owed whatever the company holds.
    if (choice.PaysStake) ChangeCash(game, -int64_t(game.Combat.Stake), CashReason::EncounterPaid);
    state.GroupLeaves = choice.GroupLeaves;
    game.Player.CombatExitCode = choice.ExitCode;
}

void CloseEncounterDialog(GameState& game, EncounterDialogState& state, GroupWarningUi* warnings) {
    // The settled check keeps a group from moving unless a decline was settled. Clearing
    // GroupLeaves first makes a second close leave the group where it is.
    if (state.GroupLeaves && state.Settled) {
        state.GroupLeaves = false;
        const int group = game.Combat.GroupIndex;
        const int destination = MoveEnemyGroup(game, group, warnings);
        // MoveEnemyGroup returns the new country, which is stored narrowed to a byte.
        game.EnemyGroups[group].Country = static_cast<uint8_t>(destination);
    }
    state.Phase = EncounterPhase::Question;
}

std::string NoUnitsQuestion(const GameState& game) {
    // Lines are separated with \r\n for the message box; a station battle names the station and
    // its country.
    if (game.Combat.StationBattle != 0)
        return "You don`t have any units in\r\nCompany " + StationName(game) + " in " +
               CountryName(game, game.Combat.Country) +
               "\r\nto deploy for this type of combat.\r\nAre you sure you want to fight?";
    return "You don`t have any units to deploy for this type of combat.\r\n"
           "Are you sure you want to fight?";
}

std::string EncounterBackground(const GameState& game) {
    const CombatRecord& combat = game.Combat;
    // porCITY is the default; army gives porLAND and air gives porSKY. Only an urban bank robbery
    // or criminals encounter uses porCITY2.
    std::string name = "porCITY";
    if (combat.CombatType == CombatArmy) name = "porLAND";
    if (combat.CombatType == CombatAir) name = "porSKY";
    if (combat.CombatType == CombatUrban &&
        (combat.SubCode == Encounter::BankRobbery || combat.SubCode == Encounter::Criminals))
        name = "porCITY2";
    return "\\SLI\\SCR\\POR\\" + name + ".JPG";
}

}  // namespace marrowby
