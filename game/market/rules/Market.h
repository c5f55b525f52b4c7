// The current country's market: building its offer, the view of one group, the rows the market
// screen shows, which of its buttons work, and what the country pays for the company's cargo.
#pragma once

#include <string>
#include <vector>

namespace marrowby {

struct GameState;

// Market groups of the screen's group buttons; 0 shows everything and 4 shows 4 and 5 together.
inline constexpr int MarketGroupAll = 0;
inline constexpr int MarketGroupPeople = 4;
// The cargo grid's only row when nothing is carried.
inline constexpr const char* EmptyCargoText = "EMPTY CARGO";

// Rebuilds the current country's offer: every entry it carries, at its price and stock here.
void BuildMarket(GameState& game);
// Whether the market view of group `viewGroup` shows entries of catalog group `group`.
bool MarketGroupShows(int viewGroup, int group);
// Whether the offer holds anything for a group button (the all-items button always works).
bool IsMarketGroupOffered(const GameState& game, int viewGroup);
// Fills the market view with the offer's lines of a group, in offer order; returns their count.
int FillMarketView(GameState& game, int viewGroup);
// Sets each cargo lot's offer to what the current country pays for it now.
void RefreshCargoOffers(GameState& game);

// Readies the market screen's lists: each cargo lot's offer here, and the view of the group the
// screen opens with (people), which it returns.
int PrepareMarketScreen(GameState& game);

// Which buttons a market view line allows.
struct MarketRowButtons {
    bool Buy = false;
    bool BuyFive = false;
    bool BuyForCompany = false;
};
MarketRowButtons ButtonsForMarketRow(const GameState& game, int line);

// The cells of one market grid row.
struct MarketRowText {
    std::string Type, Name, Rank, Price, Weight, Quantity;
};
MarketRowText MarketViewRow(const GameState& game, int line);

// The cells of one cargo grid row.
struct CargoRowText {
    std::string Type, Name, Rank, Paid, Offer, Quantity;
};
// One row per cargo lot, or the single "EMPTY CARGO" row.
std::vector<CargoRowText> CargoRows(const GameState& game);

// "*", "**", "***" for ranks 1..3; nothing for rank 0.
std::string RankStars(int rank);
// The subtype's name from the category table; empty for numbers it does not have.
std::string SubtypeName(const GameState& game, int group, int subtype);

}  // namespace marrowby
