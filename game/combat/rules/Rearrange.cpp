// The computer's rotation before each of its half-turns: its strongest units go to the fronts of
// the lanes where the player presses hardest.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "game/combat/rules/Battle.h"
#include "game/combat/rules/Turns.h"

namespace marrowby {

namespace {

struct LaneEntry {
    std::optional<FieldPosition> PlayerFront;
    int PlayerPower = 0;
    std::optional<FieldPosition> ComputerFront;
};

struct ListedUnit {
    FieldPosition Position;
    int Power = 0;
};

// The computer's exchange pass: for p from the first to the last but one and q from p to the
// last in turn, entries p and q change places when `swapWhen(q, p)` holds.
template <typename Item, typename SwapWhen>
void ExchangePass(std::vector<Item>& items, SwapWhen swapWhen) {
    const size_t count = items.size();
    for (size_t p = 0; p + 1 < count; ++p)
        for (size_t q = p; q < count; ++q)
            if (swapWhen(items[q], items[p])) std::swap(items[p], items[q]);
}

// A lane walked from one side's rear to the other's: the player's columns 2, 1, 0, then the
// computer's 0, 1, 2.
FieldPosition LanePosition(int lane, int step) {
    if (step < BoardColumns) return {SidePlayer, BoardColumns - 1 - step, lane};
    return {SideComputer, step - BoardColumns, lane};
}

LaneEntry ReadLane(const CombatBoard& board, int lane) {
    LaneEntry entry;
    constexpr int steps = 2 * BoardColumns;
    for (int step = 0; step < steps; ++step) {
        const BoardField& field = board.At(LanePosition(lane, step));
        if (field.Empty() || field.Owner != SidePlayer) continue;
        entry.PlayerFront = field.Position;
        entry.PlayerPower = UnitPower(field);
    }
    for (int step = steps - 1; step >= 0; --step) {
        const BoardField& field = board.At(LanePosition(lane, step));
        if (!field.Empty() && field.Owner == SideComputer) entry.ComputerFront = field.Position;
    }
    return entry;
}

bool OnComputersMiddleColumn(const LaneEntry& entry) {
    return entry.PlayerFront && entry.PlayerFront->Side == SideComputer &&
           entry.PlayerFront->Column == 1;
}

std::vector<ListedUnit> ComputerUnits(const CombatBoard& board) {
    std::vector<ListedUnit> units;
    for (const BoardField& field : board.Fields())
        if (!field.Empty() && field.Owner == SideComputer)
            units.push_back({field.Position, UnitPower(field)});
    ExchangePass(units, [](const ListedUnit& q, const ListedUnit& p) { return q.Power > p.Power; });
    return units;
}

}  // namespace

std::vector<int> PowerOrder(const std::vector<int>& powers) {
    std::vector<std::pair<int, int>> items;  // power, original index
    for (size_t index = 0; index < powers.size(); ++index)
        items.emplace_back(powers[index], static_cast<int>(index));
    ExchangePass(items, [](const auto& q, const auto& p) { return q.first > p.first; });
    std::vector<int> order;
    for (const auto& item : items) order.push_back(item.second);
    return order;
}

void ComputerRearrange(Battle& battle) {
    CombatBoard& board = battle.Board;
    const int playerUnits = board.CountUnits(SidePlayer);
    std::vector<LaneEntry> lanes;
    for (int lane = 1; lane <= BoardLanes; ++lane) lanes.push_back(ReadLane(board, lane));
    ExchangePass(lanes, [](const LaneEntry& q, const LaneEntry& p) {
        return OnComputersMiddleColumn(q) || q.PlayerPower > p.PlayerPower;
    });
    const std::vector<ListedUnit> units = ComputerUnits(board);

    for (BoardField& field : board.Fields()) field.Moved = 0;
    const int rounds = std::min({BoardLanes, playerUnits, static_cast<int>(units.size())});
    for (int k = 0; k < rounds; ++k) {
        if (!lanes[k].ComputerFront) return;
        BoardField& unit = board.At(units[k].Position);
        BoardField& front = board.At(*lanes[k].ComputerFront);
        // The list was made before any swap: a field already swapped holds another unit now.
        if (unit.Empty() || unit.Owner != SideComputer) continue;
        if (front.Empty()) {
            MoveUnit(battle, unit, front);
            front.Moved = 1;
            continue;
        }
        if (&unit == &front || unit.Moved != 0 || std::abs(UnitPower(unit) - UnitPower(front)) < 2)
            continue;
        SwapUnits(battle, unit, front);
        unit.Moved = 1;
        front.Moved = 1;
    }
}

}  // namespace marrowby
