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
inline constexpr int ListSize = 251;  // CargoHold, MarketOffer, MarketView; record 0 = header
// A saved game keeps the cargo hold's first lines, four to a record: the hold takes no more lots
// than that, so that every save loads again.
inline constexpr int SavedCargoRecords = 61;
inline constexpr int SavedCargoLines = 4 * SavedCargoRecords;  // lines 0..243
inline constexpr int CargoLotRoom = SavedCargoLines - 1;
inline constexpr int EventLogSize = 500;  // entry 0 is the header
// A saved game keeps the event log's first entries, nine to a record: the log takes no more than
// that, so that a long mission's save loads again.
inline constexpr int SavedEventRecords = 51;
inline constexpr int SavedEventEntries = 9 * SavedEventRecords;  // entries 0..458
inline constexpr int EventLogRoom = SavedEventEntries - 1;

}  // namespace marrowby
