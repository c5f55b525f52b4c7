// The end of the day: what a trip that crossed midnight sets off, once however many days passed.
// New price trends, the world's politics, the enemy groups' moves, the stations' profit, the
// mission check and the day's attacks on the company, in that order.
#pragma once

#include <cstdint>
#include <vector>

namespace marrowby {

struct GameState;

// What the sequence asks of the screens. The program shows the daily report and the combat
// screen; tests record the calls.
class EndOfDayScreens {
  public:
    virtual ~EndOfDayScreens() = default;
    // The daily report for `days` days; the stations' profit is already credited.
    virtual void ShowDailyReport(GameState& game, int days) = 0;
    // The battle the combat record holds is fought (or avoided); the record is clear afterwards.
    virtual void FightPreparedBattle(GameState& game) = 0;
    // A group battle ordered the company out of the country: the map's buttons change.
    virtual void CompanyMustLeave(GameState& game) = 0;
};

// One row of the report's profit table: a company station and what it earns a day.
struct StationProfitRow {
    int Slot = 0;
    int Type = 0;
    int Country = 0;
    int32_t Profit = 0;
};

// The company's stations in table order with their daily profit.
std::vector<StationProfitRow> StationProfitRows(const GameState& game);
// What all stations earn in one day.
int32_t DailyStationProfit(const GameState& game);
// The report's row height: 15 pixels up to 18 stations, 13 for 19..22, 11 from 23 on.
int ProfitRowHeight(int stations);
// Credits `days` days of station profit to the cash; returns the amount credited.
int32_t CreditStationProfit(GameState& game, int days);

// The day's attacks once the report is read: at most one station attacked by a country's
// forces, the groups that reach a station, then the groups that reach the company. Stops as soon
// as a battle decides the mission.
void RunDayAttacks(GameState& game, EndOfDayScreens& screens);

// The whole end of the day for the DaysElapsed days the trip crossed (cleared here). Returns
// whether the world's politics changed, so the map can be drawn anew. The caller acts on a
// decided mission.
bool EndTheDay(GameState& game, EndOfDayScreens& screens);

}  // namespace marrowby
