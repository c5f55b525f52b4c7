// The words the mission screens show: the objective, the goal's list text, and the labels of a
// mission's world situation and of the company's standing in the world.
#pragma once

#include <string>

namespace marrowby {

struct GameState;

// The objective of a mission from its type, target, goal and days; with `withTime` followed by
// its time part ("Make maximum profit" + " in 5 days.").
std::string ObjectiveText(const GameState& game, int type, int target, int goal, int days,
                          bool withTime);
// The goal column of the mission list: "Quick Profit", "Find and Destroy", ...; empty for 7 and
// unknown types.
std::string MissionTypeText(int type);
// "Peaceful", "Normal", "Violent" or "Turbulent"; empty for an unknown code.
std::string WorldSituationLabel(int worldSituation);
// "Hostile", "Not Friendly", "Normal", "Friendly" or "Excellent".
std::string StatusBiasLabel(int statusBias);

}  // namespace marrowby
