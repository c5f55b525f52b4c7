// What a country's market carries, in what quantity and at what price.
#include "game/market/rules/MarketPrices.h"

#include <algorithm>
#include <array>

#include "game/market/rules/RuleOutcome.h"
#include "game/state/Format.h"
#include "game/state/GameState.h"
#include "game/state/Places.h"

namespace marrowby {

namespace {

constexpr int PriceClassCount = 13;
constexpr int StatusCount = 6;

// Markup percent by political status (rows 0..5) and price class (columns 1..13).
constexpr std::array<std::array<int, PriceClassCount>, StatusCount> MarkupTable = {{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {30, 0, 5, 25, 5, 10, 30, 10, 10, 15, 0, 0, -5},
    {25, 20, 5, 0, 15, 25, 15, 10, 15, 20, 15, 5, -10},
    {20, 20, 40, 10, 30, 40, 25, 15, 25, 25, 20, 10, -5},
    {20, 0, 20, 25, 25, 30, 30, 20, 30, 25, 0, 10, -10},
    {25, 25, 40, 20, 30, 40, 40, 25, 40, 40, 25, 5, -10},
}};

// Usual stock by group (rows 1..6) and subtype (columns 1..10); 0 where a subtype is not stocked.
// Hired people (group 4) always stand alone and are not in this table.
constexpr std::array<std::array<int, SubtypesPerGroup>, 6> UsualStock = {{
    {14, 12, 6, 8, 6, 4, 4, 4, 0, 0},
    {10, 10, 8, 10, 8, 6, 0, 0, 0, 0},
    {4, 4, 4, 6, 6, 6, 6, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {10, 10, 10, 10, 10, 6, 0, 0, 0, 0},
    {10, 14, 10, 0, 0, 0, 0, 0, 0, 0},
}};

// Stock change in percent by country level 1..5 and by political status 0..5.
constexpr std::array<int, 6> LevelStockPercent = {0, -20, -10, 0, 15, 30};
constexpr std::array<int, StatusCount> StatusStockPercent = {0, -35, -20, -40, -30, -50};

constexpr int SubtypeAgent = 7;  // in the hard mercenaries: always one in stock

int ArmyPriceClass(int subtype) {
    constexpr std::array<int, 7> classes = {0, 2, 3, 3, 4, 5, 6};
    return subtype >= 1 && subtype <= 6 ? classes[subtype] : 0;
}

int AirForcePriceClass(int subtype) {
    if (subtype >= 1 && subtype <= 4) return 7;
    if (subtype >= 5 && subtype <= 7) return subtype + 3;
    return 0;
}

// A percent of an amount, rounded as the game rounds derived amounts. The product is whole, so
// one division gives exact halves their even neighbour.
int64_t PercentOf(int64_t amount, int percent) {
    return Nearest(double(amount * percent) / 100.0);
}

bool IsListedIn(const CatalogRec& entry, int country) {
    return country != 0 && std::find(entry.FurtherOrigins.begin(), entry.FurtherOrigins.end(),
                                     country) != entry.FurtherOrigins.end();
}

// The people the market never offers: criminals, police, special police and their vehicles.
bool IsNeverOffered(const CatalogRec& entry) {
    if (entry.Group != GroupHardMercenaries) return false;
    const int s = entry.Subtype;
    return s == 2 || s == 3 || s == 4 || s == 8 || s == 9;
}

// Bodyguards, soldiers and special soldiers are hired wherever the country's level allows.
bool IsHiredByLevel(const CatalogRec& entry) {
    if (entry.Group != GroupHardMercenaries) return false;
    return entry.Subtype == 1 || entry.Subtype == 5 || entry.Subtype == 6;
}

bool IsTakenOutOfTheWorld(const CatalogRec& entry) {
    return entry.Unique != 0 && (entry.Availability == AvailableInCompany ||
                                 entry.Availability == AvailableInCompanyFromEnemy ||
                                 entry.Availability == AvailableHeldByEnemy);
}

// Where an entry is made or sold on: rank 0 only where it is sold on, rank 3 only where it is made.
bool IsOfferedByRank(const CatalogRec& entry, int country) {
    switch (entry.Rank) {
        case 0:
            return IsListedIn(entry, country);
        case 1:
        case 2:
            return IsListedIn(entry, country) || entry.Origin == country;
        case 3:
            return entry.Origin == country;
        default:
            return false;
    }
}

int UsualStockOf(const CatalogRec& entry) {
    if (entry.Group < 1 || entry.Group > int(UsualStock.size())) return 0;
    if (entry.Subtype < 1 || entry.Subtype > SubtypesPerGroup) return 0;
    return UsualStock[entry.Group - 1][entry.Subtype - 1];
}

}  // namespace

int PriceClass(int group, int subtype) {
    switch (group) {
        case GroupSmallArms:
            return 1;
        case GroupArmy:
            return ArmyPriceClass(subtype);
        case GroupAirForce:
            return AirForcePriceClass(subtype);
        case GroupHirelings:
            return 12;
        case GroupHardMercenaries:
            return 13;
        case GroupMassDestruction:
            return subtype >= 1 && subtype <= 3 ? 11 : 0;
        default:
            return 0;
    }
}

int MarkupPercent(int status, int priceClass) {
    if (status < 0 || status >= StatusCount) return 0;
    if (priceClass < 1 || priceClass > PriceClassCount) return 0;
    return MarkupTable[status][priceClass - 1];
}

bool IsOfferedHere(const GameState& game, int id) {
    if (!IsDefinedEntry(game, id)) return false;
    const CatalogRec& entry = game.Entry(id);
    const int here = game.Player.CurrentCountry;
    if (IsTakenOutOfTheWorld(entry) || IsNeverOffered(entry)) return false;
    if (IsHiredByLevel(entry)) return ItemAvailableInCountry(game, id, here);
    if (entry.Unique != 0 && entry.Origin == here) return true;
    return IsOfferedByRank(entry, here);
}

int32_t ItemPrice(const GameState& game, int id, int32_t base, int country, int group,
                  int subtype) {
    if (!IsDefinedEntry(game, id) || !IsCountry(country)) return 0;
    const CatalogRec& entry = game.Entry(id);
    if (entry.Unique == 0 && !ItemAvailableInCountry(game, id, country)) return 0;

    const CountryRec& place = game.Country(country);
    const int here = game.Player.CurrentCountry;
    int64_t price = base;
    // Bought where it is made, an item is a tenth cheaper.
    if (entry.Origin == here && country == here) price = Nearest(double(price * 9) / 10.0);
    price += PercentOf(price, MarkupPercent(place.PoliticalStatus, PriceClass(group, subtype)));
    price += PercentOf(price, place.PriceTrend);
    return static_cast<int32_t>(std::clamp<int64_t>(price, INT32_MIN, INT32_MAX));
}

uint8_t MarketStock(GameState& game, int id, int country) {
    if (!IsDefinedEntry(game, id) || !IsCountry(country)) return 0;
    const CatalogRec& entry = game.Entry(id);
    if (entry.Group == GroupHirelings) return 1;
    if (entry.Group == GroupHardMercenaries && entry.Subtype == SubtypeAgent) return 1;

    const int usual = UsualStockOf(entry);
    Randomize(game, TickSeed(game, int64_t(3) * id + 5 * game.Player.Minute));
    const int change = RandomRange(game, -50, 51);
    int64_t pieces = usual + PercentOf(usual, change);
    if (pieces < 0) pieces = 1;

    const CountryRec& place = game.Country(country);
    const int level = place.Level < LevelStockPercent.size() ? LevelStockPercent[place.Level] : 0;
    const int status =
        place.PoliticalStatus < StatusCount ? StatusStockPercent[place.PoliticalStatus] : 0;
    int64_t stock = pieces + PercentOf(pieces, level) + PercentOf(pieces, status);
    if (stock < 0) stock = 1;
    return static_cast<uint8_t>(std::min<int64_t>(stock, MaxPiecesPerLine));
}

}  // namespace marrowby
