// Buying goods from the current country's market into the cargo hold, and selling cargo lots to
// it.
#pragma once

#include <cstdint>
#include <string>

#include "game/market/rules/RuleOutcome.h"

namespace marrowby {

struct GameState;

// What a purchase of goods did.
struct BuyGoodsResult : RuleOutcome {
    int32_t Paid = 0;
    int Lot = 0;          // the cargo line that received the goods
    bool NewLot = false;  // a new cargo line was opened (the price differed, or none was carried)
};

// Buys `count` pieces of market view line `line` into the cargo. Nothing happens when the line
// has fewer pieces or is not sold as goods; refused without the money or the cargo room.
BuyGoodsResult BuyGoods(GameState& game, int line, int count);

// What a sale of cargo did.
struct SellGoodsResult : RuleOutcome {
    int32_t Received = 0;
    int Sold = 0;
    bool LotRemoved = false;     // the lot's last piece went; later lots moved up one line
    bool NewMarketLine = false;  // the market lacked the item and now offers it
    int NewViewLine = 0;         // the market view line added for it, or 0
    // The company profit line of the screen's bottom, and the rise of the profit figure (0 when it
    // did not rise).
    std::string ProfitLine;
    int32_t ProfitGain = 0;
    bool MissionWon = false;
};

// Sells `count` pieces of cargo line `lot` to the current country at its offer; `viewGroup` is the
// group the market view shows. Refused when the country is not interested.
SellGoodsResult SellGoods(GameState& game, int lot, int count, int viewGroup);
// The same for the whole lot ("SELL ALL").
SellGoodsResult SellWholeLot(GameState& game, int lot, int viewGroup);

// Whether `gain` dollars more still fit the company's cash.
bool CashCanTake(const GameState& game, int64_t gain);

}  // namespace marrowby
