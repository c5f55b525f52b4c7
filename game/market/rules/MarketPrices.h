// What a country's market carries, in what quantity and at what price.
#pragma once

#include <cstdint>

namespace marrowby {

struct GameState;

// The price class 1..13 of a group and subtype (small arms 1, army 2..6, air force 7..10, mass
// destruction 11, hired people 12, hard mercenaries 13); 0 for anything else.
int PriceClass(int group, int subtype);
// The markup percent a country of a political status 0..5 puts on a price class.
int MarkupPercent(int status, int priceClass);

// Whether the current country's market carries a catalog entry.
bool IsOfferedHere(const GameState& game, int id);
// The price of an entry of base price `base` in a country: the political markup, the home
// discount where it is made, and the country's price trend; 0 when the country does not deal in
// it.
int32_t ItemPrice(const GameState& game, int id, int32_t base, int country, int group, int subtype);
// Pieces of an entry in stock in a country: a random share around the subtype's usual stock,
// more in rich countries and less in troubled ones. Reseeds the generator.
uint8_t MarketStock(GameState& game, int id, int country);

}  // namespace marrowby
