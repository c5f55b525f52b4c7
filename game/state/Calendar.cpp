// The calendar: advancing the clock, flight times and the clock text.
#include "game/state/Calendar.h"

#include <cstdio>

#include "game/state/GameState.h"

namespace marrowby {

namespace {
constexpr int MinutesPerDay = 1440;
constexpr int MinutesPerHour = 60;
constexpr int HoursPerDay = 24;
}  // namespace

void AdvanceClock(GameState& game, uint16_t days, uint16_t hours, uint16_t minutes) {
    PlayerState& player = game.Player;
    const uint16_t oldDay = player.Day;
    int day = player.Day;
    int addMinutes = minutes;
    int addHours = hours;
    day += addMinutes / MinutesPerDay;
    addMinutes %= MinutesPerDay;
    addHours += addMinutes / MinutesPerHour;
    addMinutes %= MinutesPerHour;

    int minute = player.Minute + addMinutes;
    int hour = player.Hour;
    if (minute >= MinutesPerHour) {
        minute -= MinutesPerHour;
        hour += 1;
    }
    hour += addHours;
    // Callers pass under a day of hours, but the minutes may add a day's worth more: wrap fully so
    // the clock never shows an hour past 23.
    day += hour / HoursPerDay;
    hour %= HoursPerDay;
    day += days;

    player.Minute = static_cast<uint8_t>(minute);
    player.Hour = static_cast<uint8_t>(hour);
    player.Day = static_cast<uint16_t>(day);
    player.DaysElapsed = static_cast<uint8_t>(player.Day - oldDay);
}

Duration TravelTime(uint16_t distance, uint16_t speed) {
    // A convoy never has speed 0 (1 without planes); guard anyway rather than divide by zero.
    const uint32_t safeSpeed = speed == 0 ? 1 : speed;
    const uint16_t total = static_cast<uint16_t>(uint32_t(distance) * 60u / safeSpeed);
    Duration result;
    result.Days = static_cast<uint8_t>(total / MinutesPerDay);
    result.Hours = static_cast<uint8_t>(total % MinutesPerDay / MinutesPerHour);
    result.Minutes = static_cast<uint8_t>(total % MinutesPerHour);
    return result;
}

std::string FormatClock(const GameState& game) {
    char text[8];
    std::snprintf(text, sizeof text, "%02u:%02u", unsigned(game.Player.Hour) % 100,
                  unsigned(game.Player.Minute) % 100);
    return text;
}

}  // namespace marrowby
