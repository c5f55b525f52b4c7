// What every part of a battle asks about its units and its combat type.
#include "game/combat/rules/Battle.h"

#include "game/state/GameState.h"

namespace marrowby {

namespace {
// Subtype codes checked only within GroupHirelings: a secretary both converts enemies and fights
// as a woman, while an escort only fights as a woman.
constexpr int SubtypeSecretary = 1;
constexpr int SubtypeEscort = 2;
}  // namespace

bool IsConvertingUnit(const GameState& game, int id) {
    // An id outside the catalog returns false before Entry is read, so callers may pass an empty
    // field's id of 0.
    if (!IsCatalogId(id)) return false;
    const CatalogRec& entry = game.Entry(id);
    return entry.Group == GroupHirelings && entry.Subtype == SubtypeSecretary;
}

bool FightsAsWoman(const GameState& game, int id) {
    if (!IsCatalogId(id)) return false;
    const CatalogRec& entry = game.Entry(id);
    return entry.Group == GroupHirelings &&
           (entry.Subtype == SubtypeSecretary || entry.Subtype == SubtypeEscort);
}

int CombatStrengthIndex(const GameState& game) {
    const int type = game.Combat.CombatType;
    // The combat types from CombatWomen to CombatAir map to 0-based indices by subtracting one, so
    // the first type in that range reads element 0. Any type outside the range gives -1, and
    // callers must check for it before indexing.
    return type >= CombatWomen && type <= CombatAir ? type - 1 : -1;
}

int FightingStrengthIndex(const GameState& game, int id) {
    // A woman reads the women strength in every combat type. For example, a secretary in an air
    // battle still uses index CombatWomen - 1.
    return FightsAsWoman(game, id) ? CombatWomen - 1 : CombatStrengthIndex(game);
}

namespace {

// Copies what travels with a unit from field to field: the unit and its frame colour.
void CarryUnit(const BoardField& from, BoardField& to) {
    // Colour is copied with the unit, but ClearField leaves it alone. After a move, the target
    // field therefore shows the source's colour and the source keeps its own.
    to.UnitId = from.UnitId;
    to.Strength = from.Strength;
    to.Rank = from.Rank;
    to.Experience = from.Experience;
    to.Slot = from.Slot;
    to.Owner = from.Owner;
    to.Moved = from.Moved;
    to.Colour = from.Colour;
}

}  // namespace

void ClearField(BoardField& field) {
    field.UnitId = 0;
    field.Strength = 0;
    field.Rank = 0;
    field.Experience = 0;
    field.Slot = 0;
    field.Owner = OwnerNobody;
    field.Moved = 0;
}

void MoveUnit(Battle& battle, BoardField& from, BoardField& to) {
    // The slide runs before the data is copied, while the source field still holds the unit it
    // animates.
    battle.View.SlideUnit(from, to.X, to.Y);
    CarryUnit(from, to);
    ClearField(from);
    battle.View.RedrawField(from);
    battle.View.RedrawField(to);
}

void SwapUnits(Battle& battle, BoardField& first, BoardField& second) {
    battle.View.SlideUnit(first, second.X, second.Y);
    battle.View.SlideUnit(second, first.X, first.Y);
    // A full copy of first is taken because CarryUnit(second, first) overwrites it before second
    // receives first's unit.
    const BoardField kept = first;
    CarryUnit(second, first);
    CarryUnit(kept, second);
    battle.View.RedrawField(first);
    battle.View.RedrawField(second);
}

int UnitPower(const BoardField& field) {
    return field.Strength + field.Rank;
}

void ShowMessageDialog(Battle& battle, int code) {
    // The dialog parameters are set before the dialog opens: the code goes first and the other
    // three are zeroed.
    battle.Game.Player.DialogParams = {code, 0, 0, 0};
    battle.View.ShowDialog(code);
}

}  // namespace marrowby
