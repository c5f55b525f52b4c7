// Building the catalog from its data, completing it from the category table, placing the unique
// persons in the world and giving goods the further countries that sell them.
#include "game/state/Catalog.h"

#include <algorithm>
#include <vector>

#include "game/state/Country.h"
#include "game/state/Format.h"
#include "game/state/GameState.h"
#include "game/state/Places.h"
#include "game/state/Random.h"

namespace marrowby {

namespace {

constexpr int Russia = 26;
// Names are compared as the 25-character texts the catalog stores.
constexpr size_t NameLength = 25;
// A repeated draw of a further origin gives up after this many tries and takes the first free one.
constexpr int MaxRedraws = 1000;

int32_t Nearest32(double x) {
    return static_cast<int32_t>(Nearest(x));
}

bool HasSubtype(const CatalogRec& entry) {
    return entry.Group >= 1 && entry.Group <= CategoryGroupCount && entry.Subtype >= 1 &&
           entry.Subtype <= SubtypesPerGroup;
}

bool IsCargoPlane(const CatalogRec& entry) {
    return entry.Group == GroupAirForce && entry.Subtype == SubtypeCargoPlane;
}

CatalogRec RecordFromRow(const CatalogRow& row) {
    CatalogRec entry{};
    entry.Id = row.Id;
    entry.Group = row.Group;
    entry.Subtype = row.Subtype;
    entry.Name = row.Name;
    entry.Origin = row.Origin;
    entry.PictureFile = row.Picture;
    entry.PictureFolder = row.Folder;
    entry.Rank = row.Rank;
    entry.Unique = row.Unique;
    entry.Availability = row.Availability;
    entry.Strength = row.Strength;
    entry.Weight = row.Weight;
    entry.Price = row.Price;
    entry.PricePercent = row.PricePercent;
    entry.CargoCapacity = row.CargoCapacity;
    entry.SpeedMph = row.SpeedMph;
    entry.PlaneClass = row.PlaneClass;
    entry.OriginHint = row.OriginHint;
    return entry;
}

void AddRankStrengths(const SubtypeRec& subtype, CatalogRec& entry) {
    const int rank = std::min<int>(entry.Rank, RankCount - 1);
    for (int type = 0; type < StrengthFieldCount; ++type)
        entry.Strength[type] =
            static_cast<uint8_t>(entry.Strength[type] + subtype.RankStrength[type][rank]);
}

int32_t RankPrice(const SubtypeRec& subtype, const CatalogRec& entry) {
    const int32_t price = subtype.RankPrice[std::min<int>(entry.Rank, RankCount - 1)];
    if (entry.PricePercent == 0) return price;
    return Nearest32(price * 0.01 * entry.PricePercent);
}

// A cargo plane costs a thousand dollars per tonne-mile-per-hour, ten percent more per rank, a
// fifth less when Russian, rounded down to hundreds.
int32_t CargoPlanePrice(const CatalogRec& entry) {
    double price = double(entry.CargoCapacity) * entry.SpeedMph * 1000;
    price = double(Nearest((entry.Rank * 0.1 + 1) * price));
    if (entry.Origin == Russia) price = double(Nearest(price * 0.8));
    const auto whole = static_cast<int64_t>(std::min(price, 2147483600.0));
    return static_cast<int32_t>(whole - whole % 100);
}

// The playable characters can always stand up for themselves a little.
void GiveCharacterMinimumStrengths(CatalogRec& entry) {
    for (int type : {CombatLegal, CombatArmy, CombatUrban})
        entry.Strength[type - 1] = std::max<uint8_t>(entry.Strength[type - 1], 1);
}

void DeriveEntry(const CategoryTable& categories, CatalogRec& entry) {
    if (!HasSubtype(entry)) return;
    const SubtypeRec& subtype = categories.Subtype(entry.Group, entry.Subtype);
    AddRankStrengths(subtype, entry);
    if (entry.Price == 0) entry.Price = RankPrice(subtype, entry);
    if (IsCargoPlane(entry)) entry.Price = CargoPlanePrice(entry);
    if (entry.Weight == 0) entry.Weight = subtype.BaseWeight;
    if (entry.Availability == AvailableInCompany) GiveCharacterMinimumStrengths(entry);
}

bool IsHeldOrInService(const CatalogRec& entry) {
    return entry.Availability == AvailableHeldByEnemy || entry.Availability == AvailableInCompany ||
           entry.Availability == AvailableInCompanyFromEnemy;
}

bool TakesFurtherOrigins(const CatalogRec& entry) {
    return entry.Group != GroupHirelings && entry.Group != GroupHardMercenaries &&
           entry.Unique == 0 && entry.Rank != 3;
}

// Cheap goods spread wider: four further countries for rank 0, two for rank 1, one for rank 2.
int FurtherOriginsWanted(int rank) {
    switch (rank) {
        case 0:
            return 4;
        case 1:
            return 2;
        case 2:
            return 1;
        default:
            return 0;
    }
}

// The client countries of a great power that may trade the entry, in country order.
std::vector<uint8_t> ClientCountriesTrading(const GameState& game, int id, int patron) {
    std::vector<uint8_t> clients;
    for (int country = 1; country <= CountryCount; ++country) {
        if (country != patron && game.Countries[country].Patron == patron &&
            ItemAvailableInCountry(game, id, country))
            clients.push_back(static_cast<uint8_t>(country));
    }
    return clients;
}

std::vector<uint8_t> GroupMembers(const GameState& game, int group) {
    std::vector<uint8_t> members;
    for (int country = 1; country <= CountryCount; ++country)
        if (CountryInGroup(game, group, country)) members.push_back(static_cast<uint8_t>(country));
    return members;
}

void WriteInOrder(CatalogRec& entry, const std::vector<uint8_t>& countries) {
    const size_t count = std::min(countries.size(), entry.FurtherOrigins.size());
    std::copy_n(countries.begin(), count, entry.FurtherOrigins.begin());
}

// Positions 1..count, one per draw, never the same twice. The generator is reseeded once per draw
// from the tick count; a taken position is drawn again from the running generator, so a clock that
// stands still cannot make the draw repeat forever.
int DrawFreePosition(GameState& game, int id, int draw, const std::vector<bool>& taken) {
    const int count = static_cast<int>(taken.size()) - 1;
    Randomize(game, TickSeed(game, 13 * draw + 2 * id));
    for (int attempt = 0; attempt < MaxRedraws; ++attempt) {
        const int position = RandomRange(game, 1, count + 1);
        if (!taken[position]) return position;
    }
    return static_cast<int>(std::find(taken.begin() + 1, taken.end(), false) - taken.begin());
}

void WriteRandomChoice(GameState& game, int id, const std::vector<uint8_t>& candidates,
                       int wanted) {
    CatalogRec& entry = game.UnitCatalog[id];
    std::vector<bool> taken(candidates.size() + 1, false);
    for (int draw = 1; draw <= wanted; ++draw) {
        const int position = DrawFreePosition(game, id, draw, taken);
        taken[position] = true;
        entry.FurtherOrigins[draw - 1] = candidates[position - 1];
    }
}

}  // namespace

void BuildCatalog(GameState& game) {
    game.UnitCatalog.fill(CatalogRec{});
    for (const CatalogRow& row : CatalogRows())
        if (IsCatalogId(row.Id)) game.UnitCatalog[row.Id] = RecordFromRow(row);
    game.CatalogCount = BuiltInCatalogCount;
}

void DeriveCatalog(GameState& game) {
    for (CatalogRec& entry : game.UnitCatalog)
        if (entry.Id != 0) DeriveEntry(game.Categories, entry);
}

void PlaceCatalogEntries(GameState& game) {
    for (int id = 1; id < CatalogSize; ++id) {
        CatalogRec& entry = game.UnitCatalog[id];
        if (entry.Id != 0 && entry.Unique == 1 && !IsHeldOrInService(entry))
            entry.Origin = static_cast<uint8_t>(PickCountry(game, entry.Origin, uint16_t(id)));
    }
    for (int id = 1; id < CatalogSize; ++id) {
        const CatalogRec& entry = game.UnitCatalog[id];
        if (entry.Id != 0 && TakesFurtherOrigins(entry)) AssignFurtherOrigins(game, id);
    }
}

void AssignFurtherOrigins(GameState& game, int id) {
    if (!IsCatalogId(id)) return;
    CatalogRec& entry = game.UnitCatalog[id];
    entry.FurtherOrigins.fill(0);
    const int origin = entry.Origin;
    if (origin >= 150 && origin <= 200) {
        // A country group sells through its first members, not a random choice.
        WriteInOrder(entry, GroupMembers(game, origin));
        return;
    }
    if (origin < 1 || origin > 149) return;
    const std::vector<uint8_t> candidates = ClientCountriesTrading(game, id, origin);
    const int wanted = FurtherOriginsWanted(entry.Rank);
    if (static_cast<int>(candidates.size()) > wanted)
        WriteRandomChoice(game, id, candidates, wanted);
    else
        WriteInOrder(entry, candidates);
}

int FindCatalogEntryByName(const GameState& game, std::string_view name) {
    const std::string_view stored = name.substr(0, NameLength);
    for (int id = 1; id < CatalogSize; ++id) {
        const CatalogRec& entry = game.UnitCatalog[id];
        if (entry.Id != 0 && entry.Name.View() == stored) return id;
    }
    return 0;
}

}  // namespace marrowby
