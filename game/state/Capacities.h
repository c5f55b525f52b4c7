// The fixed capacities of the game's tables. The save file stores the tables value by value, so
// these numbers are part of its format.
#pragma once

namespace marrowby {

inline constexpr int CountryCount = 117;     // countries 1..117
inline constexpr int CatalogSize = 1000;     // records of UnitCatalog, id = index
inline constexpr int MaxStations = 30;       // station slots 1..30
inline constexpr int StationSlots = 30;      // reserved 8-byte slots per station record
inline constexpr int MaxCompanyUnits = 239;  // company units 1..239; record 0 is the player
inline constexpr int MaxEnemyGroups = 20;
inline constexpr int ListSize = 251;         // CargoHold, MarketOffer, MarketView; record 0 = header
inline constexpr int EventLogSize = 500;     // entry 0 is the header

}  // namespace marrowby
