// The calendar: advancing the clock, flight times and the clock text.
#pragma once

#include <cstdint>
#include <string>

namespace marrowby {

struct GameState;

// A duration of days, hours and minutes, as the flight fields hold it.
struct Duration {
    uint8_t Days = 0;
    uint8_t Hours = 0;
    uint8_t Minutes = 0;
};

// Moves the clock on and records in DaysElapsed how many day boundaries were crossed.
void AdvanceClock(GameState& game, uint16_t days, uint16_t hours, uint16_t minutes);
// Flight time over a distance in miles at a speed in mph; the minutes wrap at 65536 like the game's
// 16-bit total.
Duration TravelTime(uint16_t distance, uint16_t speed);
// "HH:MM" of the current time.
std::string FormatClock(const GameState& game);

}  // namespace marrowby
