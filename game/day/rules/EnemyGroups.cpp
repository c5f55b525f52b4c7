// Enemy groups on the move: placement, the daily move, and what the company's stations see.
#include "game/day/rules/EnemyGroups.h"

#include <array>

#include "game/day/rules/CountryPicks.h"
#include "game/state/GameCodes.h"
#include "game/state/GameState.h"
#include "game/state/Random.h"

namespace marrowby {

namespace {

constexpr int NotPlaced = AnywherePlaceCode;
// Draws of a country for a group before the countries are looked through in order, so a crowded
// world cannot hold a group up for ever.
constexpr int MaxGroupDraws = 200;

// Chances of a move by the draw: up to 40 a neighbour, up to 70 a country of the region, above
// that anywhere. A group that keeps near home draws only up to 70.
constexpr int NeighbourDraws = 40;
constexpr int RegionDraws = 70;
constexpr int AllDraws = 100;

bool IsStrongStation(int type) {
    return type == 4 || type == 5;  // Complex, Base
}

bool HasStation(const GameState& game, int country) {
    return IsCountry(country) && game.Country(country).StationType != 0;
}

// A country where group `group` may be placed: no other group, and with `placement` no station.
bool FreeForPlacement(const GameState& game, int country, int group, bool placement) {
    return IsCountry(country) && !CountryHoldsGroup(game, country, group) &&
           !(placement && HasStation(game, country));
}

template <typename Fits>
int FirstCountryThat(Fits fits) {
    for (int country = 1; country <= CountryCount; ++country)
        if (fits(country)) return country;
    return 0;
}

int PlaceAnywhere(GameState& game, int group, bool placement) {
    auto fits = [&](int country) { return FreeForPlacement(game, country, group, placement); };
    Randomize(game, TickSeed(game, int64_t(group) * 300));
    for (int draw = 0; draw < MaxGroupDraws; ++draw) {
        const int country = RandomRange(game, 1, CountryCount + 1);
        if (fits(country)) return country;
    }
    return FirstCountryThat(fits);
}

// Resolves a group's starting place (a country group or a region) to a country of it.
int PlaceInPlace(GameState& game, int group, int place, bool placement) {
    auto fits = [&](int country) { return FreeForPlacement(game, country, group, placement); };
    const int country = PickCountryWhere(game, place, group, fits);
    return country != 0 ? country : PlaceAnywhere(game, group, placement);
}

int LongJump(GameState& game, int group, int from) {
    const PlayerState& player = game.Player;
    Randomize(game, TickSeed(game, int64_t(group) * 9 + player.Minute * 5));
    for (int draw = 0; draw < MaxGroupDraws; ++draw) {
        const int country = RandomRange(game, 1, CountryCount + 1);
        if (country != from) return country;
    }
    return from % CountryCount + 1;
}

void WarnStations(GameState& game, int destination, GroupWarningUi& warnings) {
    const int observer = WatchingCountry(game, destination);
    if (observer == 0) return;
    std::array<int32_t, 4>& params = game.Player.DialogParams;
    params[0] = MessageCodes::EnemyApproaching;
    params[1] = observer;
    params[2] = destination;
    warnings.ShowApproachingGroupWarning(game);
}

void AppendMovement(MovementList& list, int group, int from, int to, const Sighting& sighting) {
    if (list.Count >= MaxEnemyGroups) return;
    list.Entries[list.Count++] =
        GroupMovement{static_cast<uint8_t>(group), static_cast<uint8_t>(from),
                      static_cast<uint8_t>(to), sighting.Kind, sighting.Observer};
}

}  // namespace

bool IsGroupPresent(const GameState& game, int group) {
    if (group < 1 || group > MaxEnemyGroups) return false;
    const EnemyGroupRec& rec = game.EnemyGroups[group];
    return rec.Active != 0 && rec.LeaderId != 0;
}

bool CountryHoldsGroup(const GameState& game, int country, int except) {
    for (int group = 1; group <= MaxEnemyGroups; ++group)
        if (group != except && IsGroupPresent(game, group) &&
            game.EnemyGroups[group].Country == country)
            return true;
    return false;
}

void MoveEnemyGroups(GameState& game, bool placement) {
    MovementList& movements = game.Scenario.Movements;
    movements = MovementList{};
    for (int group = 1; group <= MaxEnemyGroups; ++group) {
        if (!IsGroupPresent(game, group)) continue;
        EnemyGroupRec& rec = game.EnemyGroups[group];
        if (rec.Country == 0 || rec.Country == NotPlaced) {
            rec.Country = static_cast<uint8_t>(PlaceAnywhere(game, group, placement));
            continue;  // a group placed today moves from tomorrow on
        }
        // A starting place of a country group or a region is settled before the first move.
        if (!IsCountry(rec.Country))
            rec.Country = static_cast<uint8_t>(PlaceInPlace(game, group, rec.Country, placement));
        if (!IsCountry(rec.Country)) continue;
        const int from = rec.Country;
        const int to = MoveEnemyGroup(game, group, nullptr);
        AppendMovement(movements, group, from, to, SightMove(game, from, to));
        rec.Country = static_cast<uint8_t>(to);
    }
}

int MoveEnemyGroup(GameState& game, int group, GroupWarningUi* warnings) {
    if (group < 1 || group > MaxEnemyGroups) return 0;
    const EnemyGroupRec& rec = game.EnemyGroups[group];
    const int from = rec.Country;
    const PlayerState& player = game.Player;
    Randomize(game, TickSeed(game, int64_t(group) * 5 + player.Minute * 7));
    const int draw = RandomRange(game, 1, (rec.HomePlace != 0 ? RegionDraws : AllDraws) + 1);

    auto free = [&](int country) {
        return IsCountry(country) && country != from && !CountryHoldsGroup(game, country);
    };
    int destination = 0;
    if (!IsCountry(from)) {
        destination = LongJump(game, group, from);
    } else if (draw <= NeighbourDraws) {
        destination = PickCountryWhere(game, from, group, free);
    } else if (draw <= RegionDraws) {
        destination = PickCountryWhere(game, game.Country(from).Region + 200, group, free);
    } else {
        destination = LongJump(game, group, from);
    }
    // Nowhere free to go near by: the group stays where it is today.
    if (destination == 0) destination = from;
    if (warnings != nullptr) WarnStations(game, destination, *warnings);
    return destination;
}

int WatchingCountry(const GameState& game, int country) {
    if (!IsCountry(country)) return 0;
    if (HasStation(game, country)) return country;
    for (uint8_t neighbour : game.Country(country).Neighbours) {
        if (neighbour == 0) break;
        if (IsCountry(neighbour) && IsStrongStation(game.Country(neighbour).StationType))
            return neighbour;
    }
    return 0;
}

Sighting SightMove(const GameState& game, int departure, int destination) {
    const int departureWatch = WatchingCountry(game, departure);
    const int destinationWatch = WatchingCountry(game, destination);
    Sighting sighting;
    if (departureWatch != 0 && destinationWatch != 0)
        sighting.Kind = SightingBoth;
    else if (departureWatch != 0)
        sighting.Kind = SightingDeparture;
    else if (destinationWatch != 0)
        sighting.Kind = SightingArrival;
    sighting.Observer =
        static_cast<uint8_t>(destinationWatch != 0 ? destinationWatch : departureWatch);
    return sighting;
}

}  // namespace marrowby
