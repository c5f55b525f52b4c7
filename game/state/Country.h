// The country table: the 64-byte country record, the country groups, and the small vocabularies
// (regions, status words, bank names) printed or tested around it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/state/Capacities.h"
#include "game/state/ShortString.h"

namespace marrowby {

struct GameState;

// Political status of a country (CountryRec::PoliticalStatus).
enum PoliticalStatusCode : uint8_t {
    StatusNormal = 0,
    StatusDisorder = 1,
    StatusSanctions = 2,
    StatusColdWar = 3,
    StatusCivilWar = 4,
    StatusWar = 5,
};

// Place codes used by missions, enemy groups and the catalog's origin field.
inline constexpr int FirstCountryGroupCode = 151;
inline constexpr int LastCountryGroupCode = 163;
inline constexpr int CountryGroupCount = LastCountryGroupCode - FirstCountryGroupCode + 1;
inline constexpr int FirstRegionCode = 201;  // 200 + region
inline constexpr int RegionCount = 6;
inline constexpr int AnywherePlaceCode = 250;  // 0 means anywhere too

// The great powers a country may lean to (CountryRec::Patron), as country numbers.
inline constexpr std::array<uint8_t, 4> PatronCountries = {29, 26, 9, 5};

inline constexpr int MaxNeighbours = 8;

#pragma pack(push, 1)
// One country: static geography and levels, then the state that changes during a game.
struct CountryRec {
    ShortString<13> Name;  // spelled exactly as the game shows it, trailing blanks included
    uint8_t Region;        // 1..6
    uint8_t Spare;
    int32_t MapX;  // position on the region map
    int32_t MapY;
    int32_t MapX2;  // second position for small or island countries; 0,0 = none
    int32_t MapY2;
    int32_t WorldX;  // position on the world map
    int32_t WorldY;
    std::array<uint8_t, MaxNeighbours> Neighbours;  // ended by the first 0
    uint8_t PoliticalStatus;                        // PoliticalStatusCode
    uint8_t Spare2;
    uint16_t StatusWord;  // the day the current political status started
    uint8_t StatusFlag;   // 0 = the country never takes part in conflicts
    uint8_t Opponent;     // the other side of a cold war or war, or who imposes sanctions
    uint8_t StationSlot;  // slot of the company's station here, 0 = none
    uint8_t StationType;  // 1..5, 0 = none
    uint8_t Rating1;
    uint8_t Rating2;
    uint8_t Rating3;       // wealth
    uint8_t Level;         // 1..5, selects the item ranks traded here
    uint8_t Patron;        // one of PatronCountries
    int8_t CompanyStatus;  // -100..100
    uint8_t FlagIndex;     // 1-based flag picture; 0 = chosen at random when first drawn
    int8_t PriceTrend;     // -3..3 percent
};
#pragma pack(pop)

static_assert(sizeof(CountryRec) == 64);
static_assert(offsetof(CountryRec, Name) == 0);
static_assert(offsetof(CountryRec, Region) == 14);
static_assert(offsetof(CountryRec, Spare) == 15);
static_assert(offsetof(CountryRec, MapX) == 16);
static_assert(offsetof(CountryRec, MapY) == 20);
static_assert(offsetof(CountryRec, MapX2) == 24);
static_assert(offsetof(CountryRec, MapY2) == 28);
static_assert(offsetof(CountryRec, WorldX) == 32);
static_assert(offsetof(CountryRec, WorldY) == 36);
static_assert(offsetof(CountryRec, Neighbours) == 40);
static_assert(offsetof(CountryRec, PoliticalStatus) == 48);
static_assert(offsetof(CountryRec, StatusWord) == 50);
static_assert(offsetof(CountryRec, StatusFlag) == 52);
static_assert(offsetof(CountryRec, Opponent) == 53);
static_assert(offsetof(CountryRec, StationSlot) == 54);
static_assert(offsetof(CountryRec, StationType) == 55);
static_assert(offsetof(CountryRec, Rating1) == 56);
static_assert(offsetof(CountryRec, Rating2) == 57);
static_assert(offsetof(CountryRec, Rating3) == 58);
static_assert(offsetof(CountryRec, Level) == 59);
static_assert(offsetof(CountryRec, Patron) == 60);
static_assert(offsetof(CountryRec, CompanyStatus) == 61);
static_assert(offsetof(CountryRec, FlagIndex) == 62);
static_assert(offsetof(CountryRec, PriceTrend) == 63);

// A set of country numbers 0..255: bit n of byte n / 8 is country n.
struct CountryGroupSet {
    std::array<uint8_t, 32> Bits{};

    bool Contains(int country) const {
        return country >= 0 && country < 256 && (Bits[country / 8] >> (country % 8)) & 1;
    }
    void Add(int country) {
        if (country >= 0 && country < 256) Bits[country / 8] |= uint8_t(1u << (country % 8));
    }
};
static_assert(sizeof(CountryGroupSet) == 32);

// One row of the built-in country data.
struct CountrySource {
    std::string_view Name;
    uint8_t Region;
    int32_t MapX, MapY;
    int32_t MapX2, MapY2;
    int32_t WorldX, WorldY;
    std::array<uint8_t, MaxNeighbours> Neighbours;
    uint8_t Rating1, Rating2, Rating3;
    uint8_t Level;
    uint8_t Patron;
    uint8_t FlagIndex;
};

// One country group of the built-in data: its place code and members, ended by 0.
struct CountryGroupSource {
    uint8_t Code;
    std::array<uint8_t, 16> Members;
};

// The built-in data; row k - 1 is country k, group row g is code 151 + g.
extern const std::array<CountrySource, CountryCount> CountrySources;
extern const std::array<CountryGroupSource, CountryGroupCount> CountryGroupSources;

// Lowest and highest item rank a country of a level trades.
struct RankRange {
    int32_t Lowest;
    int32_t Highest;
};

// Fills every static field of countries 1..117 and sets the country count of the player record.
void BuildCountryTable(GameState& game);
// Clears politics, stations and price trends of every country for a new game.
void ResetCountryState(GameState& game);
// Gives every country a fresh daily price trend of -3..3 percent.
void RollPriceTrends(GameState& game);
// Fills the country groups 151..163.
void BuildCountryGroups(GameState& game);
// Whether a country belongs to the group with place code 151..163 (false for any other code).
bool CountryInGroup(const GameState& game, int group, int country);

// Ranks traded by a country of level 1..5; (0, 0) for any other level.
RankRange LevelRankRange(int level);
// "Normal", "Disorder", ... for 0..5; empty otherwise.
std::string PoliticalStatusText(int status);
// "State Enemy", "Neutral" or "Ally" for a company status of -100..100.
std::string CompanyStatusText(int status);
// The political-status word, or the company-status word when `company` is set.
std::string StatusText(int value, bool company);
// "Europe" ... "Africa" for regions 1..6; empty otherwise.
std::string RegionName(int region);
// The name of a country's central bank.
std::string BankName(const GameState& game, int country);
// A country's name; empty for a number that names no country.
std::string CountryName(const GameState& game, int country);

}  // namespace marrowby
