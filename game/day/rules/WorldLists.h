// The lists the day's world leaves behind for the daily report: the news of political changes and
// the enemy groups' movements, and the conflicts a scenario starts the world with.
#pragma once

#include <array>
#include <cstdint>

#include "game/state/Capacities.h"

namespace marrowby {

// How many conflicts of each political status 1..5 a scenario starts, and where (0 = anywhere,
// else a region 1..6). Status s is at [s - 1].
struct ConflictPlanEntry {
    uint8_t Count = 0;
    uint8_t Region = 0;
};
inline constexpr int ConflictStatusCount = 5;
using ConflictPlan = std::array<ConflictPlanEntry, ConflictStatusCount>;

// One change of a country's political status.
inline constexpr uint8_t NewsMarker = 1;
struct NewsItem {
    uint8_t Marker = 0;  // NewsMarker
    uint8_t Country = 0;
    uint8_t OldStatus = 0;
    uint8_t NewStatus = 0;
};
static_assert(sizeof(NewsItem) == 4);

inline constexpr int MaxNewsItems = 120;
struct NewsList {
    uint8_t Count = 0;
    std::array<NewsItem, MaxNewsItems> Items{};
};

// What a company station saw of a group's move.
enum SightingKind : uint8_t {
    SightingNone = 0,
    SightingDeparture = 1,
    SightingArrival = 2,
    SightingBoth = 3,
};

// One group's move of the day.
struct GroupMovement {
    uint8_t Group = 0;
    uint8_t From = 0;
    uint8_t To = 0;
    uint8_t Sighting = SightingNone;  // SightingKind
    uint8_t Observer = 0;             // the country whose station saw it
};
static_assert(sizeof(GroupMovement) == 5);

struct MovementList {
    uint8_t Count = 0;
    std::array<GroupMovement, MaxEnemyGroups> Entries{};
};

}  // namespace marrowby
