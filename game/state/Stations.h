// Company stations: building, clearing and pricing them, and the company's profit figure.
#pragma once

#include <cstdint>
#include <string_view>

namespace marrowby {

struct GameState;

// What the callers show when CreateStation finds all 30 station records taken.
inline constexpr std::string_view StationsFullText =
    "Your company cannot run more than 30 stations";

// The price of a station of a type (1..5) in a country, or with `profit` its profit per day.
int32_t StationPrice(const GameState& game, int country, int type, bool profit);
// Builds a station of `type` in `country`; without `newSlot` a station of the current country is
// upgraded in place. Returns false, changing nothing, when no record is free or the arguments name
// no country or type.
bool CreateStation(GameState& game, int country, int type, bool newSlot);
// Empties a station record (the country's link stays).
void ClearStation(GameState& game, int slot);
// Removes a station and its country's link to it.
void ClearStationLink(GameState& game, int slot);
// "Office" ... "Base" for types 1..5; empty for any other type.
std::string StationTypeName(const GameState& game, int type);
// Cash + cargo + unit values + station prices - the capital at the mission's start.
int32_t CompanyProfit(const GameState& game);

}  // namespace marrowby
