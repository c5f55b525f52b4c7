// What happens when units meet: the damage roll, attacks, conversions, strikes on the targets,
// experience and the event log.
#include <algorithm>

#include "game/combat/rules/Battle.h"
#include "game/combat/rules/Turns.h"
#include "game/state/CompanyUnits.h"
#include "game/state/GameState.h"
#include "game/state/MissionCheck.h"
#include "game/state/SoundEffects.h"

namespace marrowby {

namespace {

constexpr int HitFrames = 6;
constexpr int HitFrameDelayMs = 100;
constexpr int LegalHitFrameDelayMs = 141;
constexpr int TargetExperience = 10;
constexpr int ConvertedMarker = 1;  // AddCompanyUnit's mark for a unit won over in battle

// A unit's fighting power: ten times its strength plus a tenth of strength x experience.
int Power(int strength, int experience) {
    // Strength 5 with experience 20 gives 50 + 100 / 10 = 60.
    return strength * 10 + (strength * experience) / 10;
}

// A fresh draw of 0..99, reseeded from the clock.
int RollPercent(GameState& game) {
    Randomize(game, TickSeed(game, 0));
    return RandomRange(game, 0, 100);
}

int BaseDamage(int diff) {
    if (diff <= 15) return 1;
    if (diff <= 30) return 2;
    if (diff <= 45) return 3;
    if (diff <= 60) return 4;
    // Differences above 900 give no base damage.
    if (diff <= 900) return 5;
    return 0;
}

// The roll (0..99) at or under which an attack with a power difference above 0 does one more.
int ExtraDamageChance(int diff) {
    // A difference of 25 (tens 2) adds a point on a roll of 33 or less, and 35 (tens 3) on 20 or
    // less. Below 10 there is no extra chance.
    const int tens = diff / 10;
    if (tens == 2 || tens == 4 || tens == 6 || tens == 8) return 33;
    if (tens == 1 || tens == 3 || tens == 5 || tens == 7 || (tens >= 9 && tens <= 200)) return 20;
    return -1;
}

// The roll at or under which a weaker or equal attacker still does one point.
int WeakHitChance(int diff) {
    // A difference of -25 gives 30, and anything below -900 gives no chance at all.
    if (diff >= -9) return 50;
    if (diff >= -19) return 40;
    if (diff >= -29) return 30;
    if (diff >= -39) return 15;
    if (diff >= -900) return 5;
    return -1;
}

int ConversionChance(int value) {
    struct Band {
        int Highest;
        int Chance;
    };
    static constexpr Band Bands[] = {{-50, 8},  {-40, 11}, {-30, 14}, {-20, 16},
                                     {-10, 18}, {-5, 20},  {5, 23},   {10, 26},
                                     {20, 29},  {30, 32},  {40, 35},  {50, 39}};
    // Bands are checked in rising order and the first whose bound is not below the value wins. So
    // 0 gives 23, -45 gives 11, and anything over 50 gives 43.
    for (const Band& band : Bands)
        if (value <= band.Highest) return band.Chance;
    return 43;
}

struct HitLook {
    HitEffect Effect;
    int DelayMs;
};

HitLook HitLookOf(const GameState& game, int id) {
    if (!IsCatalogId(id)) return {HitEffect::Default, HitFrameDelayMs};
    // Group and subtype are combined, so group 4 with subtype 3 gives kind 43.
    const int kind = game.Entry(id).Group * 10 + game.Entry(id).Subtype;
    if (kind == 41 || kind == 42) return {HitEffect::Kiss, HitFrameDelayMs};
    if (kind == 43) return {HitEffect::Legal, LegalHitFrameDelayMs};
    if (kind >= 54 && kind <= 56) return {HitEffect::Gun, HitFrameDelayMs};
    return {HitEffect::Default, HitFrameDelayMs};
}

bool IsCompanySlot(int slot) {
    return slot >= 1 && slot <= MaxCompanyUnits;
}

int BattleLocation(const GameState& game) {
    const CombatRecord& combat = game.Combat;
    return combat.StationBattle != 0 ? game.Stations[combat.StationIndex].Country : 0;
}

void JoinPlayer(Battle& battle, BoardField& defender) {
    GameState& game = battle.Game;
    const int slot = AddCompanyUnit(game, defender.UnitId, ConvertedMarker, BattleLocation(game));
    if (slot == 0) return;  // the company is full: the unit stays where it was
    CompanyUnitRec& unit = game.CompanyUnits[slot];
    const int index = FightingStrengthIndex(game, defender.UnitId);
    // The defender's current fighting strength carries over into the company record.
    if (index >= 0) unit.Strength[index] = defender.Strength;
    // Negative battle experience becomes 0, since the company field is unsigned.
    unit.Experience = static_cast<uint16_t>(std::max<int>(defender.Experience, 0));
    battle.JoinedSlots.push_back(slot);
    defender.Owner = SidePlayer;
    defender.Slot = static_cast<uint16_t>(slot);
    defender.Colour = ColourBlue;
}

void JoinComputer(Battle& battle, BoardField& defender) {
    // A player's unit won over leaves the company; the field then holds a computer unit with no
    // slot.
    if (IsCompanySlot(defender.Slot)) RemoveCompanyUnit(battle.Game, defender.Slot);
    defender.Owner = SideComputer;
    defender.Slot = 0;
    defender.Colour = ColourRed;
}

}  // namespace

int Damage(GameState& game, int attackerStrength, int attackerExperience, int defenderStrength,
           int defenderExperience) {
    const int attack = Power(attackerStrength, attackerExperience);
    const int defence = Power(defenderStrength, defenderExperience);
    const int diff = attack - defence;
    int damage = 0;
    // Example: strength 8 with no experience gives 80, against a defender of strength 5 at 50. The
    // difference of 30 gives 2 base damage, and a roll of 20 or less makes it 3. The ratio of 160
    // then takes one off.
    if (diff > 0) {
        damage = BaseDamage(diff);
        const int chance = ExtraDamageChance(diff);
        if (chance >= 0 && RollPercent(game) <= chance) ++damage;
    } else {
        const int chance = WeakHitChance(diff);
        if (chance >= 0 && RollPercent(game) <= chance) damage = 1;
    }
    // A clearly but not overwhelmingly stronger attacker does one less. A defence of 0 has no
    // ratio: no reduction then.
    if (defence != 0) {
        const double ratio = double(attack) / double(defence) * 100.0;
        if (ratio >= 150.0 && ratio <= 300.0) damage = std::max(0, damage - 1);
    }
    // Returned negative, so callers can add it to a strength.
    return -damage;
}

AttackResult ResolveAttack(Battle& battle, BoardField& attacker, BoardField& defender) {
    GameState& game = battle.Game;
    // Negated back to a positive count of points.
    const int damage = -Damage(game, attacker.Strength, attacker.Experience, defender.Strength,
                               defender.Experience);
    PlaySoundEffect(game, attacker.UnitId);
    const HitLook look = HitLookOf(game, attacker.UnitId);
    // The hit animation plays before the defender's strength changes.
    battle.View.PlayHit(attacker, defender, look.Effect, HitFrames, look.DelayMs);

    const int before = defender.Strength;
    const int left = before - damage;
    if (left >= 1) {
        defender.Strength = static_cast<uint8_t>(left);
        battle.View.RedrawField(defender);
        return {OutcomeHit, damage};
    }
    // Near the centre line a beaten unit falls back rather than dies.
    const int column = defender.Position.Column;
    // A defender with strength 3 in column 1 that loses 4 stays at 1. One with strength 1 there,
    // or any outside columns 0 and 1, is destroyed.
    if (column == 0 || (column == 1 && before >= 2)) {
        defender.Strength = 1;
        battle.View.RedrawField(defender);
        return {OutcomeKnockedBack, damage};
    }
    DestroyUnit(battle, defender);
    return {OutcomeDestroyed, damage};
}

void DestroyUnit(Battle& battle, BoardField& defender) {
    GameState& game = battle.Game;
    // Owner, unit and slot are read before ClearField empties the field.
    const int unit = defender.UnitId;
    const int owner = defender.Owner;
    const int slot = defender.Slot;
    LogEvent(game, EventUnitDestroyed, unit, owner);
    CheckMission(game, unit, false);
    ClearField(defender);
    battle.View.RedrawField(defender);
    // Only a player's unit with a company slot is removed from the company.
    if (owner == SidePlayer && IsCompanySlot(slot)) RemoveCompanyUnit(game, slot);
}

bool ConversionSucceeds(Battle& battle, const BoardField& attacker, const BoardField& defender) {
    GameState& game = battle.Game;
    // A defender in the air force group is never converted.
    if (IsCatalogId(defender.UnitId) && game.Entry(defender.UnitId).Group == GroupAirForce)
        return false;
    const int value = Power(attacker.Strength, attacker.Experience) -
                      Power(defender.Strength, defender.Experience);
    const int chance = ConversionChance(value);
    const PlayerState& player = game.Player;
    // Reseeded from the game clock's day, hour and minute.
    Randomize(game, TickSeed(game, player.Day + player.Hour + 7 * player.Minute));
    // With a chance of 23, rolls of 1..22 succeed.
    return RandomRange(game, 1, 100) < chance;
}

void ChangeSides(Battle& battle, const BoardField& attacker, BoardField& defender) {
    if (attacker.Owner == SidePlayer)
        JoinPlayer(battle, defender);
    else
        JoinComputer(battle, defender);
    battle.View.RedrawField(defender);
}

void StrikeTarget(Battle& battle, BoardField& attacker) {
    GameState& game = battle.Game;
    CombatRecord& combat = game.Combat;
    const bool playerStrikes = attacker.Owner == SidePlayer;
    const int targetSide = playerStrikes ? SideComputer : SidePlayer;
    battle.View.PlayStrike(attacker, targetSide);
    // A reference into the combat record, so the damage lands directly on the struck side's
    // strength.
    uint8_t& strength = playerStrikes ? combat.ComputerStrength : combat.Strength;
    const int damage =
        Damage(game, attacker.Strength, attacker.Experience, strength, TargetExperience);
    // The damage is negative, and the sum is floored at 0.
    strength = static_cast<uint8_t>(std::max(0, strength + damage));
    battle.View.RedrawTarget(targetSide);
    // Only the player's striking units with a company slot gain a point here.
    if (playerStrikes && IsCompanySlot(attacker.Slot))
        game.CompanyUnits[attacker.Slot].Experience += 1;
    // Later checks overwrite earlier ones. Both targets at 0 leave ResultComputerTargetLost, and a
    // player's strike while ComputerAttacks is 1 always sets ResultBrokeThrough.
    if (combat.Strength == 0) combat.Result = ResultPlayerTargetLost;
    if (combat.ComputerStrength == 0) combat.Result = ResultComputerTargetLost;
    if (combat.ComputerAttacks == 1 && playerStrikes) combat.Result = ResultBrokeThrough;
}

void GainExperience(Battle& battle, BoardField& field, int outcome, int damage) {
    if (field.Empty()) return;  // a destroyed defender learns nothing
    // Destroying gives 3 points; otherwise the damage counts, held to 0..2.
    const int points = outcome == OutcomeDestroyed ? 3 : std::clamp(damage, 0, 2);
    const uint8_t oldRank = field.Rank;
    if (field.Owner == SidePlayer && IsCompanySlot(field.Slot)) {
        CompanyUnitRec& unit = battle.Game.CompanyUnits[field.Slot];
        unit.Experience = static_cast<uint16_t>(unit.Experience + points);
        // Rank follows experience in steps of 20, so 19 + 2 = 21 makes rank 1 and redraws the
        // field.
        field.Rank = static_cast<uint8_t>(unit.Experience / 20);
    } else {
        // Units without a company slot keep their experience on the field itself.
        field.Experience = static_cast<int16_t>(field.Experience + points);
        field.Rank = static_cast<uint8_t>(field.Experience / 20);
    }
    if (field.Rank != oldRank) battle.View.RedrawField(field);
}

void LogEvent(GameState& game, int kind, int value, int owner) {
    // Destroyed player units are not logged.
    if (kind == EventUnitDestroyed && owner == SidePlayer) return;
    // Entry 0 holds the count and entries follow from index 1. Logging stops once the count
    // reaches EventLogRoom.
    EventLogEntry& header = game.EventLog[0];
    if (header.Value >= EventLogRoom) return;
    header.Value += 1;
    game.EventLog[header.Value] = {static_cast<uint8_t>(kind), 0, static_cast<uint16_t>(value)};
}

}  // namespace marrowby
