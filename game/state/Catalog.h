// The unit and goods catalog: the 148-byte catalog record, the category table of groups and
// subtypes, the built-in data rows and the functions that build, derive and place the catalog.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/state/Capacities.h"
#include "game/state/ShortString.h"

namespace marrowby {

struct GameState;

// Combat types; a five-byte strength field holds them in this order (type t at index t - 1).
enum CombatType : int {
    CombatWomen = 1,
    CombatLegal = 2,
    CombatArmy = 3,
    CombatUrban = 4,
    CombatAir = 5,
};
inline constexpr int StrengthFieldCount = 5;  // one strength per combat type

// Catalog groups.
enum CatalogGroup : int {
    GroupSmallArms = 1,
    GroupArmy = 2,
    GroupAirForce = 3,
    GroupHirelings = 4,  // secretaries, escorts, lawyers
    GroupHardMercenaries = 5,
    GroupMassDestruction = 6,
    GroupJokers = 7,  // named, without subtypes
};
inline constexpr int CategoryGroupCount = 7;
inline constexpr int SubtypesPerGroup = 10;
inline constexpr int RankCount = 4;  // ranks 0..3

// The subtypes the rules name.
inline constexpr int SubtypeCargoPlane = 2;        // in the air force
inline constexpr int SubtypeAttackHelicopter = 4;  // in the air force

// Availability of a unique entry.
inline constexpr uint8_t AvailableFree = 0;
inline constexpr uint8_t AvailableInCompany = 10;
inline constexpr uint8_t AvailableInCompanyFromEnemy = 11;
inline constexpr uint8_t AvailableHeldByEnemy = 100;

// The highest catalog id of the built-in data, and how many ids it defines.
inline constexpr int BuiltInCatalogCount = 596;
inline constexpr int BuiltInCatalogEntries = 585;
// Catalog ids 1..13 are the characters a player can play.
inline constexpr int PlayableCharacterCount = 13;

#pragma pack(push, 1)
// One catalog entry. The goods lists (cargo hold, market offer and view) hold whole copies of it
// and give Price, ListAmount and Quantity their own use there, so the layout is fixed.
struct CatalogRec {
    uint16_t Id;      // equals the record number; 0 = empty
    uint8_t Group;    // 1..6
    uint8_t Subtype;  // 1..10
    ShortString<25> Name;
    uint8_t Origin;              // place code; a unique person's current country
    ShortString<5> PictureFile;  // without extension
    std::array<uint8_t, 63> Reserved37;
    std::array<uint8_t, StrengthFieldCount> Strength;  // combat type t at [t - 1]
    uint8_t Extra;                                     // copied into company units
    uint16_t CargoCapacity;                            // cargo planes: payload in tonnes
    uint8_t PlaneClass;  // cargo planes: 1 light .. 5 strategic airlifter; else 0
    std::array<uint8_t, 3> Reserved109;
    int32_t Weight;        // kilograms per piece
    int32_t Price;         // dollars per piece; in list copies the price paid or asked
    uint8_t PricePercent;  // when non-zero, the price is this share of the rank price
    std::array<uint8_t, 3> Reserved121;
    int32_t ListAmount;            // list copies: what the current country pays; 0 in the catalog
    uint8_t Quantity;              // list copies: pieces; 0 in the catalog
    ShortString<2> PictureFolder;  // under \SLI\ROB; empty for small arms
    uint8_t Rank;                  // 0..3
    uint8_t Reserved133;
    uint8_t Unique;  // 1 = a person who exists once in the world
    uint8_t Reserved135;
    uint16_t SpeedMph;     // cargo planes: cruising speed
    uint8_t Availability;  // unique entries: AvailableFree ... AvailableHeldByEnemy
    uint8_t OriginHint;    // the great power an aircraft's design comes from, or 0
    std::array<uint8_t, 5> FurtherOrigins;  // further countries that sell the entry; 0 = none
    std::array<uint8_t, 3> Reserved145;
};

// One subtype of a catalog group.
struct SubtypeRec {
    ShortString<23> Name;
    int32_t BaseWeight;  // kilograms per piece when an entry gives none
    // Strength added to an entry, by combat type (t at [t - 1]) and rank 0..3.
    std::array<std::array<uint8_t, RankCount>, StrengthFieldCount> RankStrength;
    int32_t SubtypeParam;                      // 12 on the fighting subtypes, else 0
    std::array<int32_t, RankCount> RankPrice;  // dollars, by rank 0..3
    int32_t Spare;
};

// One catalog group: its name and its ten subtypes (subtype s at [s - 1]).
struct GroupRec {
    ShortString<27> Name;
    std::array<SubtypeRec, SubtypesPerGroup> Subtypes;
};

// The seven catalog groups (group g at [g - 1]).
struct CategoryTable {
    std::array<GroupRec, CategoryGroupCount> Groups;

    // Group 1..7 and subtype 1..10; callers pass valid numbers.
    SubtypeRec& Subtype(int group, int subtype) { return Groups[group - 1].Subtypes[subtype - 1]; }
    const SubtypeRec& Subtype(int group, int subtype) const {
        return Groups[group - 1].Subtypes[subtype - 1];
    }
};
#pragma pack(pop)

static_assert(sizeof(CatalogRec) == 148);
static_assert(offsetof(CatalogRec, Id) == 0);
static_assert(offsetof(CatalogRec, Group) == 2);
static_assert(offsetof(CatalogRec, Subtype) == 3);
static_assert(offsetof(CatalogRec, Name) == 4);
static_assert(offsetof(CatalogRec, Origin) == 30);
static_assert(offsetof(CatalogRec, PictureFile) == 31);
static_assert(offsetof(CatalogRec, Strength) == 100);
static_assert(offsetof(CatalogRec, Extra) == 105);
static_assert(offsetof(CatalogRec, CargoCapacity) == 106);
static_assert(offsetof(CatalogRec, PlaneClass) == 108);
static_assert(offsetof(CatalogRec, Weight) == 112);
static_assert(offsetof(CatalogRec, Price) == 116);
static_assert(offsetof(CatalogRec, PricePercent) == 120);
static_assert(offsetof(CatalogRec, ListAmount) == 124);
static_assert(offsetof(CatalogRec, Quantity) == 128);
static_assert(offsetof(CatalogRec, PictureFolder) == 129);
static_assert(offsetof(CatalogRec, Rank) == 132);
static_assert(offsetof(CatalogRec, Unique) == 134);
static_assert(offsetof(CatalogRec, SpeedMph) == 136);
static_assert(offsetof(CatalogRec, Availability) == 138);
static_assert(offsetof(CatalogRec, OriginHint) == 139);
static_assert(offsetof(CatalogRec, FurtherOrigins) == 140);

static_assert(sizeof(SubtypeRec) == 72);
static_assert(offsetof(SubtypeRec, Name) == 0);
static_assert(offsetof(SubtypeRec, BaseWeight) == 24);
static_assert(offsetof(SubtypeRec, RankStrength) == 28);
static_assert(offsetof(SubtypeRec, SubtypeParam) == 48);
static_assert(offsetof(SubtypeRec, RankPrice) == 52);
static_assert(offsetof(SubtypeRec, Spare) == 68);
static_assert(sizeof(GroupRec) == 28 + SubtypesPerGroup * 72);
static_assert(offsetof(GroupRec, Subtypes) == 28);
static_assert(sizeof(CategoryTable) == CategoryGroupCount * sizeof(GroupRec));

// One row of the built-in catalog data. Strengths are the entry's own, added to its subtype's;
// zero weight and price mean "from the category".
struct CatalogRow {
    uint16_t Id;
    uint8_t Group;
    uint8_t Subtype;
    std::string_view Name;
    uint8_t Origin;  // place code; 0 for people placed at random
    std::string_view Folder;
    std::string_view Picture;
    uint8_t Rank;
    uint8_t Unique;
    uint8_t Availability;
    std::array<uint8_t, StrengthFieldCount> Strength;
    int32_t Weight;
    int32_t Price;
    uint8_t PricePercent;
    uint16_t CargoCapacity;  // tonnes
    uint16_t SpeedMph;
    uint8_t PlaneClass;
    uint8_t OriginHint;
};

// One subtype row of the built-in category data; the rank strengths are by combat type.
struct SubtypeRow {
    uint8_t Group;
    uint8_t Subtype;
    std::string_view Name;
    int32_t BaseWeight;
    std::array<std::array<uint8_t, RankCount>, StrengthFieldCount> RankStrength;
    int32_t SubtypeParam;
    int32_t RankOnePrice;
};

// The built-in data, in id order and in group/subtype order.
std::span<const CatalogRow> CatalogRows();
std::span<const SubtypeRow> SubtypeRows();
// The group names of groups 1..7 (group g at [g - 1]).
std::span<const std::string_view> GroupNames();

// Fills the category table and derives the prices of ranks 0, 2 and 3 from the rank-1 price.
void BuildCategoryTable(GameState& game);
// Fills the catalog from the built-in data and sets the catalog count.
void BuildCatalog(GameState& game);
// Completes strengths, prices and weights from the category table.
void DeriveCatalog(GameState& game);
// Places the free unique persons at random and gives the goods their further origin countries.
void PlaceCatalogEntries(GameState& game);
// Gives one entry (not a person, not unique, rank below 3) the further countries that sell it.
void AssignFurtherOrigins(GameState& game, int id);
// The first catalog id whose name is exactly `name` (cut, like a stored name, to 25 characters);
// 0 when none.
int FindCatalogEntryByName(const GameState& game, std::string_view name);

}  // namespace marrowby
