// The two title lines of a battle.
#include "game/combat/rules/BattleTitles.h"

#include <array>

#include "game/state/GameState.h"

namespace marrowby {

namespace {

// Cut trims both lines to this many characters; shorter text is kept whole.
constexpr size_t TitleLength = 50;

// One title row: Key is an encounter code or a sub-code, depending on the table, and Attacker is
// the subtitle's prefix before the country name.
struct TitleSource {
    int Key;
    const char* Title;
    const char* Attacker;  // followed by the country name
};

// Keyed by encounter code and looked up before the type check, so these six codes get their titles
// whatever CombatType and SubCode hold.
constexpr std::array<TitleSource, 6> StationAttackTitles = {{
    {201, "Sex Combat", "Attacker: Girls of "},
    {202, "Legal Combat", "Attacker: Lawyers of "},
    {203, "Army Combat", "Attacker: Army of "},
    {204, "Urban Combat", "Attacker: Police of "},
    {205, "Air Combat", "Attacker: Air Force of "},
    {206, "Urban Combat", "Attacker: Criminals of "},
}};

// Other battles by sub-code; the bank (42) names its bank instead.
constexpr std::array<TitleSource, 9> BattleTitlesBySubCode = {{
    {21, "Legal Combat", "Attacker: Lawyers of "},
    {31, "Army Combat", "Attacker: Army of "},
    {43, "Urban Combat", "Attacker: Criminals of "},
    {45, "Urban Combat", "Attacker: AntiDrug Team of "},
    {46, "Urban Combat", "Attacker: Police of "},
    {51, "Air Combat", "Attacker: Air Force of "},
    {52, "Air Combat", "Attacker: Air Force of "},
    {53, "Air Combat", "Attacker: Air Force of "},
    {54, "Air Combat", "Attacker: Air Force of "},
}};

// Group battles, keyed by sub-code; their subtitle is the role and the leader's name, so Attacker
// stays empty.
constexpr std::array<TitleSource, 4> GroupTitles = {{
    {11, "Women Combat", ""},
    {21, "Legal Combat", ""},
    {31, "Army Combat", ""},
    {41, "Urban Combat", ""},
}};

// Linear search that returns the first row with the key, or nullptr; within each table the keys
// are distinct.
template <size_t N>
const TitleSource* Find(const std::array<TitleSource, N>& sources, int key) {
    for (const TitleSource& source : sources)
        if (source.Key == key) return &source;
    return nullptr;
}

BattleTitleLines Cut(std::string title, std::string subtitle) {
    return {title.substr(0, TitleLength), subtitle.substr(0, TitleLength)};
}

// The type each sub-code of the other battles belongs to.
int TypeOfSubCode(int subCode) {
    if (subCode == 21) return CombatLegal;
    if (subCode == 31) return CombatArmy;
    // The range also covers 42, so a bank battle passes the type check as an urban battle.
    if (subCode >= 41 && subCode <= 46) return CombatUrban;
    if (subCode >= 51 && subCode <= 54) return CombatAir;
    return 0;
}

}  // namespace

// Checks run in this order: group battle, station attack by encounter code, the type check, the
// bank, then the sub-code table; anything else gives two empty lines.
BattleTitleLines BattleTitles(const GameState& game) {
    const CombatRecord& combat = game.Combat;
    // The name is empty when the record holds no country, which leaves only a prefix such as
    // "Attacker: Army of ".
    const std::string country =
        IsCountry(combat.Country) ? game.Country(combat.Country).Name.Str() : std::string();
    if (combat.GroupIndex != 0) {
        const EnemyGroupRec& group = game.EnemyGroups[combat.GroupIndex];
        const TitleSource* source = Find(GroupTitles, combat.SubCode);
        // Non-zero flags make the group the attacker.
        const std::string role = group.Flags != 0 ? "Attacker:" : "Defender:";
        return Cut(source ? source->Title : "", role + game.Entry(group.LeaderId).Name.Str());
    }
    if (const TitleSource* source = Find(StationAttackTitles, combat.EncounterCode))
        return Cut(source->Title, source->Attacker + country);
    // A sub-code that does not match the battle's type gives no title, for example SubCode 31 with
    // a CombatType other than CombatArmy.
    if (combat.CombatType != TypeOfSubCode(combat.SubCode)) return {};
    if (combat.SubCode == 42)
        return Cut("Urban Combat", "Defender: " + BankName(game, combat.Country));
    if (const TitleSource* source = Find(BattleTitlesBySubCode, combat.SubCode))
        return Cut(source->Title, source->Attacker + country);
    return {};
}

}  // namespace marrowby
