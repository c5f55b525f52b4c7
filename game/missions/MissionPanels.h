// Pieces the mission selection and the briefing draw alike: a station's picture with its
// place, a row of an enemy group, and the place words.
#pragma once

#include <string>
#include <string_view>

#include "game/state/GameState.h"
#include "platform/Canvas.h"

namespace marrowby {

inline constexpr int StationPictureSize = 50;
inline constexpr int EnemyRowHeight = 35;

// A station's place as the panels name it: a country's name, a region's name, else
// "Whole World".
std::string PlaceText(const GameState& game, int place);

// The region an enemy group keeps to (its home, else where it starts), or "Whole World".
std::string GroupLocationText(const GameState& game, const EnemyGroupRec& group);

// "\SLI\SCR\BAZ\B" + type + ".JPG" at (x, y), 50 pixels square, with `caption` under it.
void DrawStationPicture(Canvas& canvas, int x, int y, int type, std::string_view caption);

// One enemy group: its leader's and members' pictures (members with their count) and
// "Location:" with the region it starts in.
void DrawEnemyGroupRow(Canvas& canvas, int x, int y, const EnemyGroupRec& group);

}  // namespace marrowby
