// The end of a battle: its consequences by result, the units that no longer fit, the targets'
// strength kept after ten turns, and an enemy group leaving the country.
#include "game/combat/rules/BattleEnd.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/combat/rules/Battle.h"
#include "game/combat/rules/Turns.h"
#include "game/day/rules/EnemyGroups.h"
#include "game/state/CashLedger.h"
#include "game/state/CompanyUnits.h"
#include "game/state/Format.h"
#include "game/state/GameCodes.h"
#include "game/state/GameState.h"
#include "game/state/MissionCheck.h"
#include "game/state/Stations.h"

namespace marrowby {

namespace {

// The status points taken from the company in the current country after a bank robbery.
constexpr int StatusLossForRobbery = 70;

// The type name of the station in record `slot`.
std::string StationNameAt(const GameState& game, int slot) {
    return IsStationSlot(slot) ? StationTypeName(game, game.Stations[slot].Type) : std::string();
}

// The units a destroyed station kept are lost with it: nothing is left to keep them.
void LoseStationUnits(GameState& game, int slot) {
    // A slot outside the station range, or a record whose type is 0, has no station and no units
    // to lose.
    if (!IsStationSlot(slot) || game.Stations[slot].Type == 0) return;
    const int country = game.Stations[slot].Country;
    // Every company unit whose location is the station's country is removed.
    for (int unit = 1; unit <= MaxCompanyUnits; ++unit)
        if (IsCompanyUnitAt(game, unit, country)) RemoveCompanyUnit(game, unit);
}

void PlayerTargetLost(Battle& battle) {
    GameState& game = battle.Game;
    const CombatRecord& combat = game.Combat;
    // In a station battle the lost target is the station, not the player, so the mission result is
    // left alone.
    if (combat.StationBattle != 0) {
        battle.View.ShowMessage("Your " + CountryName(game, combat.Country) + " " +
                                StationNameAt(game, combat.StationIndex) + "\n" + " is destroyed");
        LoseStationUnits(game, combat.StationIndex);
        ClearStationLink(game, combat.StationIndex);
        return;
    }
    battle.View.ShowMessage("You are dead.");
    // In the tutorial the death message is still shown, but the mission is not marked lost.
    if (!battle.Tutorial) game.Player.MissionResult = MissionResults::Lost;
}

void BankRobbed(Battle& battle) {
    GameState& game = battle.Game;
    const CombatRecord& combat = game.Combat;
    LogEvent(game, EventBankRobbed, combat.Country, SidePlayer);
    ChangeCash(game, combat.Stake, CashReason::BankRobbed);
    game.Player.CombatExitCode = CombatExit::MustLeave;
    if (IsCountry(game.Player.CurrentCountry)) {
        int8_t& status = game.Country(game.Player.CurrentCountry).CompanyStatus;
        // A status below -30 drops straight to -100; any other status loses 70. For example, 10
        // becomes -60 and -30 becomes -100, so the result never goes below -100 and stays within
        // int8_t.
        status = status < -30 ? -100 : static_cast<int8_t>(status - StatusLossForRobbery);
    }
    // The mission check runs after the cash and the status have changed.
    CheckMission(game, 0, true);
    battle.View.ShowMessage("You`ve robbed the bank for " + FormatMoney(combat.Stake));
}

bool AnyGroupLeft(const GameState& game) {
    for (int index = 1; index <= MaxEnemyGroups; ++index) {
        const EnemyGroupRec& group = game.EnemyGroups[index];
        // A group counts as left only while it is active and still has a leader.
        if (group.Active != 0 && group.LeaderId != 0) return true;
    }
    return false;
}

void GroupDefeated(Battle& battle) {
    GameState& game = battle.Game;
    PlayerState& player = game.Player;
    EnemyGroupRec& group = game.EnemyGroups[game.Combat.GroupIndex];
    // A find-and-destroy mission is won only when the defeated group's leader is the mission
    // target.
    if (player.MissionType == MissionFindAndDestroy && group.LeaderId == player.MissionTarget)
        player.MissionResult = MissionResults::Won;
    // The group is deactivated before AnyGroupLeft runs, so a death match can see that this was
    // the last one.
    group.Active = 0;
    if (player.MissionType == MissionDeathMatch) {
        LogEvent(game, EventGroupEliminated, group.LeaderId, SidePlayer);
        if (!AnyGroupLeft(game)) player.MissionResult = MissionResults::Won;
    }
}

bool IsAgainstGroup(const CombatRecord& combat) {
    const int code = combat.EncounterCode;
    // The battle needs both a group index and an encounter code classed as against a group.
    return combat.GroupIndex != 0 && Encounter::IsAgainstGroup(code);
}

// --- Room for the units --------------------------------------------------------------------

// Whether selling the unit gives the convoy room back: aircraft that fly themselves take none.
bool TakesCargoRoom(const GameState& game, int slot) {
    const CompanyUnitRec& unit = game.CompanyUnits[slot];
    // Empty slots and ids outside the catalog free nothing.
    if (unit.CatalogId == 0 || !IsCatalogId(unit.CatalogId)) return false;
    const CatalogRec& entry = game.Entry(unit.CatalogId);
    // Only units with a positive weight that do not fly themselves are counted as cargo.
    return !FliesItself(entry) && entry.Weight > 0;
}

template <typename Sellable>
int UnitToSell(std::vector<int> joined, Sellable sellable) {
    std::sort(joined.begin(), joined.end());
    for (int slot : joined)
        if (sellable(slot)) return slot;
    for (int slot = 1; slot <= MaxCompanyUnits; ++slot)
        if (sellable(slot)) return slot;
    return 0;
}

struct SoldUnit {
    int UnitId;
};

// The catalog id is recorded before removal, because the messages and the payment after the loop
// need it once the slot is gone.
std::vector<SoldUnit> SellSurplus(Battle& battle) {
    GameState& game = battle.Game;
    const CombatRecord& combat = game.Combat;
    std::vector<SoldUnit> sold;
    auto sell = [&](int slot) {
        sold.push_back({game.CompanyUnits[slot].CatalogId});
        RemoveCompanyUnit(game, slot);
    };
    if (combat.StationBattle != 0) {
        if (!IsStationSlot(combat.StationIndex)) return sold;
        const StationRec& station = game.Stations[combat.StationIndex];
        if (station.Type == 0) return sold;
        const int location = station.Country;
        const int capacity = game.StationTypes[station.Type].Capacity;
        auto atStation = [&](int slot) { return IsCompanyUnitAt(game, slot, location); };
        // Units are sold until the station's count fits its type's capacity. For example, 7 units
        // at a station holding 5 means two are sold, with joined units going first.
        while (CountCompanyUnitsAt(game, location) > capacity) {
            const int slot = UnitToSell(battle.JoinedSlots, atStation);
            // This break ends the loop when no unit at the station is left to sell, even if the
            // count still exceeds capacity.
            if (slot == 0) break;
            sell(slot);
        }
        return sold;
    }
    // A cargo plane or a jet sold would free no room: only units riding in the cargo are sold.
    auto riding = [&](int slot) {
        return game.CompanyUnits[slot].Location == 0 && TakesCargoRoom(game, slot);
    };
    // A negative FreeCargo means the convoy is overloaded. The loop sells riding units one at a
    // time and stops when none is left.
    while (game.Player.FreeCargo < 0) {
        const int slot = UnitToSell(battle.JoinedSlots, riding);
        if (slot == 0) break;
        sell(slot);
    }
    return sold;
}

}  // namespace

// The checks are independent, so one result can trigger several consequences. For example, a
// computer target lost in an urban bank robbery against a group triggers both the robbery and the
// group's defeat.
void EndBattle(Battle& battle, int result) {
    const CombatRecord& combat = battle.Game.Combat;
    if (result == ResultPlayerTargetLost) PlayerTargetLost(battle);
    // Only an urban bank robbery whose computer target fell counts as a robbery.
    if (result == ResultComputerTargetLost && combat.CombatType == CombatUrban &&
        combat.SubCode == Encounter::BankRobbery)
        BankRobbed(battle);
    // A group counts as defeated when its target fell or the player broke through.
    if ((result == ResultComputerTargetLost || result == ResultBrokeThrough) &&
        IsAgainstGroup(combat))
        GroupDefeated(battle);
    if (result == ResultBrokeThrough) ShowMessageDialog(battle, MessageCodes::EnemyRetreated);
}

void PostBattleCapacityCheck(Battle& battle) {
    GameState& game = battle.Game;
    const CombatRecord& combat = game.Combat;
    // All sales happen first, then each sold unit gets its own message and its own payment.
    const std::vector<SoldUnit> sold = SellSurplus(battle);
    for (const SoldUnit& unit : sold) {
        const CatalogRec& entry = game.Entry(unit.UnitId);
        std::string text = "No free capacity for:\n" + entry.Name.Str() + "\n";
        if (combat.StationBattle != 0)
            text += "in " + CountryName(game, combat.Country) + " " +
                    StationNameAt(game, combat.StationIndex) + "\n";
        // The unit is paid back at its full catalog price.
        text += "Unit sold for " + FormatMoney(entry.Price);
        battle.View.ShowMessage(text);
        ChangeCash(game, entry.Price, CashReason::SurplusSold);
    }
    // The joined list is emptied so a later battle starts with none.
    battle.JoinedSlots.clear();
}

void WriteBackTargets(GameState& game) {
    const CombatRecord& combat = game.Combat;
    // An unknown combat type writes nothing back.
    const int index = CombatStrengthIndex(game);
    if (index < 0) return;
    if (combat.StationBattle != 0) {
        // An out-of-range station slot writes nothing.
        if (IsStationSlot(combat.StationIndex))
            game.Stations[combat.StationIndex].CurStrength[index] = combat.Strength;
        return;
    }
    // The target plane, or the player's own character (slot 0) when the company had no cargo
    // plane in the air.
    if (combat.CombatType == CombatAir) {
        // PlaneSlot is 0 when no cargo plane was chosen, so the write lands on slot 0.
        game.CompanyUnits[combat.PlaneSlot].Strength[index] = combat.Strength;
        return;
    }
    const int sub = combat.SubCode;
    // Only these sub-codes write back to the player's character; for every other ground battle the
    // strength is not kept.
    if (sub == 21 || sub == 31 || sub == 41 || sub == 42 || sub == 43)
        game.CompanyUnits[PlayerCharacterSlot].Strength[index] = combat.Strength;
}

// --- An enemy group leaving --------------------------------------------------------------

namespace {

// The group move's warning, shown on the battle screen.
class BattleGroupWarning final : public GroupWarningUi {
  public:
    explicit BattleGroupWarning(CombatView& view) : view_(view) {}
    void ShowApproachingGroupWarning(GameState&) override {
        // A warning from the group move is shown as a dialog on the battle screen.
        view_.ShowDialog(MessageCodes::EnemyApproaching);
    }

  private:
    CombatView& view_;
};

}  // namespace

int MoveGroupAway(Battle& battle, int group) {
    BattleGroupWarning warning(battle.View);
    // The warning object lives only for this call, and MoveEnemyGroup receives its address.
    const int destination = MoveEnemyGroup(battle.Game, group, &warning);
    // The destination is narrowed to uint8_t and stored as the group's country.
    battle.Game.EnemyGroups[group].Country = static_cast<uint8_t>(destination);
    return destination;
}

}  // namespace marrowby
