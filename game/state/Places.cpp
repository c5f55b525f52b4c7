// Places: resolving a place code to one country, what a country trades, and what fits the cargo.
#include "game/state/Places.h"

#include <vector>

#include "game/state/CompanyUnits.h"
#include "game/state/GameState.h"

namespace marrowby {

namespace {

// Once 60 countries are collected, later matches are ignored, so only the first 60 in scan order
// can be picked.
constexpr int MaxCandidates = 60;
constexpr int LastCountryCode = 150;
constexpr int LastGroupCode = 200;
constexpr int LastRegionCode = FirstRegionCode + RegionCount - 1;

std::vector<int> Candidates(const GameState& game, int place) {
    std::vector<int> result;
    auto add = [&result](int country) {
        if (result.size() < MaxCandidates) result.push_back(country);
    };
    if (place >= 1 && place <= LastCountryCode) {
        // Codes 118..150 fall in the country range but name no country, so they yield no
        // candidates and PickCountry returns 0. A neighbour list ends at its first 0.
        if (!IsCountry(place)) return result;
        for (uint8_t neighbour : game.Country(place).Neighbours) {
            if (neighbour == 0) break;
            add(neighbour);
        }
    } else if (place >= FirstCountryGroupCode && place <= LastGroupCode) {
        for (int country = 1; country <= CountryCount; ++country)
            if (CountryInGroup(game, place, country)) add(country);
    } else if (place >= FirstRegionCode && place <= LastRegionCode) {
        // Region r answers to place code 200 + r.
        for (int country = 1; country <= CountryCount; ++country)
            if (game.Country(country).Region + 200 == place) add(country);
    }
    return result;
}

int AnyCountry(GameState& game, uint16_t seed) {
    const int r = game.Clock->SystemRandom(5 * seed);
    // The generator is reseeded from the tick count plus a system random value, then draws from 1
    // up to CountryCount inclusive, because RandomRange leaves out its upper bound.
    Randomize(game, TickSeed(game, r));
    return RandomRange(game, 1, CountryCount + 1);
}

}  // namespace

int PickCountry(GameState& game, int place, uint16_t seed) {
    if (place == 0 || place == AnywherePlaceCode) return AnyCountry(game, seed);
    const std::vector<int> candidates = Candidates(game, place);
    if (candidates.empty()) return 0;
    const int count = static_cast<int>(candidates.size());
    // The seed mixes in the candidate count, the place and the caller's seed. For place 151 with 3
    // candidates and seed 2, that is 12 + 1057 + 10 = 1079 plus the tick count. The draw gives
    // 1..count, which is turned into a 0-based index.
    Randomize(game, TickSeed(game, int64_t(4) * count + 7 * place + 5 * seed));
    return candidates[RandomRange(game, 1, count + 1) - 1];
}

bool ItemAvailableInCountry(const GameState& game, int id, int country) {
    if (!IsDefinedEntry(game, id) || !IsCountry(country)) return false;
    const CatalogRec& entry = game.Entry(id);
    // Hirelings are on offer in every country, whatever its level.
    if (entry.Group == GroupHirelings) return true;
    const RankRange ranks = LevelRankRange(game.Country(country).Level);
    return ranks.Lowest <= entry.Rank && entry.Rank <= ranks.Highest;
}

bool CanLoad(const GameState& game, int id, int32_t kg) {
    // Entries that fly themselves skip the weight test. Everything else needs at least kg of free
    // cargo, so an exact fit is still accepted.
    if (IsCatalogId(id) && FliesItself(game.Entry(id))) return true;
    return game.Player.FreeCargo >= kg;
}

}  // namespace marrowby
