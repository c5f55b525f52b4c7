// The calendar: advancing the clock, flight times and the clock text.
#include "game/state/Calendar.h"

#include <gtest/gtest.h>

#include "state/TestServices.h"

namespace marrowby {
namespace {

// One clock case: the starting day and time, the amount added, and the day, hour, minute and
// DaysElapsed expected afterwards.
struct ClockCase {
    const char* What;
    uint16_t Day;
    uint8_t Hour, Minute;
    uint16_t AddDays, AddHours, AddMinutes;
    uint16_t WantDay;
    uint8_t WantHour, WantMinute, WantElapsed;
};

TEST(CalendarTest, AdvanceClockCarriesMinutesHoursAndDays) {
    // For example, the first case: 23:58 plus 5 minutes is 24:03, which carries to 00:03 of the
    // next day. Day 3 becomes 4, and one day has elapsed.
    const ClockCase cases[] = {
        {"five minutes past midnight", 3, 23, 58, 0, 0, 5, 4, 0, 3, 1},
        {"3000 minutes are two days and two hours", 1, 0, 0, 0, 0, 3000, 3, 2, 0, 2},
        {"a flight of a day and a half", 10, 12, 30, 1, 12, 0, 12, 0, 30, 2},
        {"within the hour", 1, 8, 10, 0, 0, 20, 1, 8, 30, 0},
        {"minutes carry into the hour", 1, 8, 50, 0, 1, 15, 1, 10, 5, 0},
        {"a combat half-turn", 7, 23, 55, 0, 0, 5, 8, 0, 0, 1},
        // 23 hours and 1439 minutes on top of 23:59 reach 70 o'clock: the hour wraps fully
        // instead of showing 46 o'clock.
        {"a day of hours and minutes late at night", 1, 23, 59, 0, 23, 1439, 3, 22, 58, 2},
    };
    for (const ClockCase& c : cases) {
        // A fresh game for each case, so DaysElapsed counts only this case's advance.
        testing::TestGame game;
        game->Player.Day = c.Day;
        game->Player.Hour = c.Hour;
        game->Player.Minute = c.Minute;
        AdvanceClock(*game, c.AddDays, c.AddHours, c.AddMinutes);
        EXPECT_EQ(game->Player.Day, c.WantDay) << c.What;
        EXPECT_EQ(game->Player.Hour, c.WantHour) << c.What;
        EXPECT_EQ(game->Player.Minute, c.WantMinute) << c.What;
        EXPECT_EQ(game->Player.DaysElapsed, c.WantElapsed) << c.What;
    }
}

TEST(CalendarTest, TravelTimeSplitsMinutesIntoDaysHoursAndMinutes) {
    struct Case {
        uint16_t Distance, Speed;
        uint8_t Days, Hours, Minutes;
    };
    // Each total is distance * 60 / speed minutes, split into days of 1440 minutes, hours and
    // minutes. For example, 1000 * 60 / 500 = 120 minutes is 2 hours. The wrapped 54464 is 37 days
    // (53280), 19 hours (1140) and 44 minutes, and 500 * 60 / 3000 gives 10 minutes.
    const Case cases[] = {
        {1000, 500, 0, 2, 0},  {1234, 480, 0, 2, 34},  // 74040/480 = 154 minutes
        {6000, 200, 1, 6, 0},                          // 1800 minutes
        {2000, 1, 37, 19, 44},  // 120000 minutes wrap to 54464 in the 16-bit total
        {500, 3000, 0, 0, 10},  // no cargo plane: 3000 mph
    };
    for (const Case& c : cases) {
        const Duration time = TravelTime(c.Distance, c.Speed);
        EXPECT_EQ(time.Days, c.Days) << c.Distance << " at " << c.Speed;
        EXPECT_EQ(time.Hours, c.Hours) << c.Distance << " at " << c.Speed;
        EXPECT_EQ(time.Minutes, c.Minutes) << c.Distance << " at " << c.Speed;
    }
}

TEST(CalendarTest, TravelTimeAtSpeedZeroDoesNotDivideByZero) {
    const Duration time = TravelTime(10, 0);
    // Ten miles at speed 0 is expected to take 10 hours, the 600 minutes a speed of 1 would give.
    EXPECT_EQ(time.Hours, 10);
}

TEST(CalendarTest, FormatClockPadsBothFieldsToTwoDigits) {
    testing::TestGame game;
    game->Player.Hour = 7;
    game->Player.Minute = 5;
    EXPECT_EQ(FormatClock(*game), "07:05");
    game->Player.Hour = 23;
    game->Player.Minute = 59;
    EXPECT_EQ(FormatClock(*game), "23:59");
    game->Player.Hour = 0;
    game->Player.Minute = 0;
    EXPECT_EQ(FormatClock(*game), "00:00");
}

}  // namespace
}  // namespace marrowby
