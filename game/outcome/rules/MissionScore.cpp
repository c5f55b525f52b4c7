// The mission report's figures and its score.
#include "game/outcome/rules/MissionScore.h"

#include <algorithm>
#include <limits>

#include "game/combat/rules/Turns.h"
#include "game/state/Format.h"
#include "game/state/GameCodes.h"
#include "game/state/GameState.h"
#include "game/state/Stations.h"

namespace marrowby {

namespace {

// A profit of 10,000 or a destroyed value of 100,000 is worth one point, and each hour left before
// a deadline is worth 5.
constexpr int32_t ProfitPerPoint = 10000;
constexpr int64_t DestroyedValuePerPoint = 100000;
constexpr int32_t BonusPerHourLeft = 5;

// Sums price times quantity over the cargo list's filled lines from 1, stopping before ListSize.
// The total is kept in 64 bits and narrowed to int32 at the end.
int32_t CargoValue(const GameState& game) {
    int64_t sum = 0;
    for (int line = 1; line <= ListCount(game.CargoHold) && line < ListSize; ++line) {
        const CatalogRec& lot = game.CargoHold[line];
        sum += int64_t(lot.Price) * lot.Quantity;
    }
    return int32_t(sum);
}

// Only occupied slots (type not 0) count, each at the price StationPrice gives for its country and
// type.
int32_t StationsValue(const GameState& game) {
    int32_t sum = 0;
    for (int slot = 1; slot <= MaxStations; ++slot) {
        const StationRec& station = game.Stations[slot];
        if (station.Type != 0) sum += StationPrice(game, station.Country, station.Type, false);
    }
    return sum;
}

int32_t UnitsValue(const GameState& game) {
    int32_t sum = 0;
    for (int slot = 1; slot <= MaxCompanyUnits; ++slot) {
        const CompanyUnitRec& unit = game.CompanyUnits[slot];
        if (unit.CatalogId != 0) sum += unit.Value;
    }
    return sum;
}

// Slot 0 holds the count of entries used, capped at EventLogSize. Entries 1 through that count are
// read in order, so each list keeps logging order. Only destroyed units whose value is a catalog
// id add a price to (6), and other kinds are ignored.
void ReadEventLog(const GameState& game, MissionReport& report) {
    const int used = std::min<int>(game.EventLog[0].Value, EventLogSize);
    for (int i = 1; i <= used; ++i) {
        const EventLogEntry& entry = game.EventLog[i];
        switch (entry.Kind) {
            case EventUnitDestroyed:
                report.DestroyedUnits.push_back(entry.Value);
                if (IsCatalogId(entry.Value))
                    report.DestroyedValue += game.Entry(entry.Value).Price;
                break;
            case EventBankRobbed:
                report.BanksRobbed.push_back(entry.Value);
                break;
            case EventGroupEliminated:
                report.GroupsEliminated.push_back(entry.Value);
                break;
            default:
                break;
        }
    }
}

bool Won(const GameState& game) {
    return game.Player.MissionResult == MissionResults::Won;
}

// Empty unless the time term counts. A Quick Profit shows its hours as a penalty, and other types
// show their bonus.
std::string TimeText(const GameState& game, const MissionScore& score) {
    if (!score.HasTimeTerm) return "";
    if (game.Player.MissionType == MissionQuickProfit)
        return "- (Time Penalty)" + std::to_string(score.HoursPlayed);
    return "+(Time Bonus:)" + std::to_string(score.TimeTerm);
}

// Saturates instead of wrapping when narrowing: 3,000,000,000 becomes 2,147,483,647.
int32_t ClampToMoney(int64_t value) {
    return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

}  // namespace

MissionReport BuildMissionReport(const GameState& game) {
    MissionReport report;
    report.InitialCapital = game.Player.InitialCapital;
    report.Cash = game.Player.Cash;
    report.CargoValue = CargoValue(game);
    report.StationsValue = StationsValue(game);
    report.UnitsValue = UnitsValue(game);
    report.Profit = CompanyProfit(game);
    ReadEventLog(game, report);
    return report;
}

MissionScore ScoreMission(const GameState& game, const MissionReport& report, bool finalMode) {
    const PlayerState& player = game.Player;
    MissionScore score;
    // Each part is truncated on its own: a profit of 25,000 and a destroyed value of 350,000 give
    // 2 + 3 = 5.
    score.Base = report.Profit / ProfitPerPoint +
                 ClampToMoney(report.DestroyedValue / DestroyedValuePerPoint);
    // Day counts from 1, so day 1 at hour 6 is 6 hours played, and day 3 at hour 6 is 54.
    score.HoursPlayed = (int32_t(player.Day) - 1) * 24 + player.Hour;
    if (player.MissionType == MissionQuickProfit) {
        score.TimeTerm = -score.HoursPlayed;
    } else {
        // A 5 day deadline with 54 hours played leaves 120 - 54 = 66 hours, a bonus of 330. An
        // overrun gives a negative product, which is floored at 0.
        const int32_t hoursLeft = int32_t(player.MissionDeadline) * 24 - score.HoursPlayed;
        score.TimeTerm = std::max(0, hoursLeft * BonusPerHourLeft);
    }
    // TimeTerm is computed on every call but is added to the score only on the final screen after
    // a win.
    score.HasTimeTerm = finalMode && Won(game);
    score.Score = score.Base + (score.HasTimeTerm ? score.TimeTerm : 0);
    return score;
}

// The figures printed come from the report, while the total comes from score, so both should come
// from the same report.
std::string ScoreLine(const GameState& game, const MissionReport& report,
                      const MissionScore& score) {
    return "SCORE = (5) " + FormatMoney(report.Profit) + "/10.000 + " + "(6) " +
           FormatMoney(ClampToMoney(report.DestroyedValue)) + "/100.000  " + TimeText(game, score) +
           " = " + std::to_string(score.Score);
}

// On the final screen a win reads "END OF MISSION" for Make Profit and "VICTORY" for other types.
// A result that is neither won nor lost falls back to "STATISTICS".
std::string ResultTitle(const GameState& game, bool finalMode) {
    if (!finalMode) return "STATISTICS";
    if (Won(game))
        return game.Player.MissionType == MissionMakeProfit ? "END OF MISSION" : "VICTORY";
    if (game.Player.MissionResult == MissionResults::Lost) return "DEFEAT";
    return "STATISTICS";
}

// Only the listed types show days. Every other type, Death Match and Establish Base included, gets
// an empty string.
std::string MissionTimeText(const GameState& game) {
    switch (game.Player.MissionType) {
        case MissionQuickProfit:
            return "As soon as possible.";
        case MissionFindAndDestroy:
        case MissionRobBank:
        case MissionFindAndRescue:
        case MissionMakeProfit:
            return std::to_string(game.Player.MissionDeadline) + " days.";
        default:
            return "";
    }
}

}  // namespace marrowby
