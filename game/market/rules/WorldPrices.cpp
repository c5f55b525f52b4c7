// The market's side panel: what an item fetches in every country where the company has a
// station, dearest first.
#include "game/market/rules/WorldPrices.h"

#include <utility>

#include "game/market/rules/MarketPrices.h"
#include "game/state/GameState.h"

namespace marrowby {

namespace {

// An exchange sort: each place in turn takes the dearest of the places after it. Entries of equal
// price keep the order this sort gives them, as the panel always showed them.
void SortDearestFirst(std::vector<WorldPrice>& entries) {
    for (size_t i = 0; i + 1 < entries.size(); ++i)
        for (size_t j = i + 1; j < entries.size(); ++j)
            if (entries[i].Price < entries[j].Price) std::swap(entries[i], entries[j]);
}

}  // namespace

std::vector<WorldPrice> WorldPrices(const GameState& game, int id, int group, int subtype) {
    std::vector<WorldPrice> entries;
    if (!IsDefinedEntry(game, id)) return entries;
    const int32_t base = game.Entry(id).Price;
    const int32_t here = ItemPrice(game, id, base, game.Player.CurrentCountry, group, subtype);
    for (int slot = 1; slot <= MaxStations; ++slot) {
        const StationRec& station = game.Stations[slot];
        if (station.Type == 0) continue;
        WorldPrice entry;
        entry.Country = station.Country;
        entry.Price = ItemPrice(game, id, base, station.Country, group, subtype);
        entry.Profit = entry.Price >= 1 ? entry.Price - here : 0;
        entries.push_back(entry);
    }
    SortDearestFirst(entries);
    return entries;
}

std::string WorldPricesTitle(const GameState& game, int id) {
    const std::string name = IsDefinedEntry(game, id) ? game.Entry(id).Name.Str() : std::string();
    return name + " can be sold for:";
}

}  // namespace marrowby
