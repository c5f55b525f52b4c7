// The mission's result in figures: what the company owns and earned, what it destroyed, and the
// score made of them, with the words the result screen shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace marrowby {

struct GameState;

// The report's figures, numbered as the result screen numbers them.
struct MissionReport {
    int32_t InitialCapital = 0;
    int32_t Cash = 0;                   // (1)
    int32_t CargoValue = 0;             // (2)
    int32_t StationsValue = 0;          // (3)
    int32_t UnitsValue = 0;             // (4)
    int32_t Profit = 0;                 // (5) = 1 + 2 + 3 + 4 - initial capital
    int64_t DestroyedValue = 0;         // (6) the catalog price of every enemy unit destroyed
    std::vector<int> DestroyedUnits;    // catalog ids, in the order they fell
    std::vector<int> GroupsEliminated;  // leaders' catalog ids
    std::vector<int> BanksRobbed;       // countries
};

MissionReport BuildMissionReport(const GameState& game);

// The score of a report. The time term counts only for a won mission on the final screen, not
// for a defeat and not for the statistics shown during play.
struct MissionScore {
    int32_t Base = 0;  // profit / 10,000 + destroyed value / 100,000, each truncated
    bool HasTimeTerm = false;
    int32_t HoursPlayed = 0;
    int32_t TimeTerm = 0;  // a Quick Profit loses an hour a point; others gain 5 an hour left
    int32_t Score = 0;
};

MissionScore ScoreMission(const GameState& game, const MissionReport& report, bool finalMode);

// "SCORE = (5) ... = score", the line under the report.
std::string ScoreLine(const GameState& game, const MissionReport& report,
                      const MissionScore& score);
// "VICTORY", "END OF MISSION", "DEFEAT" on the final screen, "STATISTICS" during play.
std::string ResultTitle(const GameState& game, bool finalMode);
// "As soon as possible." for a Quick Profit, the days for missions with a deadline, else empty.
std::string MissionTimeText(const GameState& game);

}  // namespace marrowby
