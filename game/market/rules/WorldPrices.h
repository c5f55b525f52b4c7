// The market's side panel: what an item fetches in every country where the company has a
// station, dearest first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace marrowby {

struct GameState;

struct WorldPrice {
    int Country = 0;
    int32_t Price = 0;   // below 1: the country is not interested
    int32_t Profit = 0;  // the price less the current country's price; 0 when not interested
};

// One entry per company station, in station order, then sorted by price, highest first.
std::vector<WorldPrice> WorldPrices(const GameState& game, int id, int group, int subtype);
// The panel's title: the item's name and " can be sold for:".
std::string WorldPricesTitle(const GameState& game, int id);

}  // namespace marrowby
