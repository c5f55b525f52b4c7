// World politics: the daily change of every conflict, the start of new ones, and the news list.
#include "game/day/rules/WorldPolitics.h"

#include <algorithm>
#include <vector>

#include "game/state/GameState.h"
#include "game/state/Random.h"

namespace marrowby {

namespace {

// Restore and escalation chances (percent) of statuses 1..5, and what an escalation becomes.
struct StatusChances {
    // The draw range 1..Restore returns the country to peace. The Escalate range sits just above
    // it. For Disorder, draws 1..5 restore, 6..15 escalate to civil war, and 16..100 leave it
    // unchanged.
    int Restore;
    int Escalate;
    // The status an escalation writes; it is 0 wherever Escalate is 0, so it is never reached
    // there.
    uint8_t EscalatesTo;
};
// Indexed by the status itself, so entry 0 fills the slot below Disorder and lets ChangeForDraw
// index without subtracting 1.
constexpr std::array<StatusChances, ConflictStatusCount + 1> ChancesByStatus = {{
    {0, 0, 0},
    {5, 10, StatusCivilWar},  // Disorder
    {7, 0, 0},                // Sanctions
    {2, 4, StatusWar},        // Cold war
    {7, 0, 0},                // Civil war
    {5, 2, StatusColdWar},    // War
}};

// A replacement for a one-country conflict, by the draw modulo 3.
constexpr std::array<uint8_t, 3> SingleReplacements = {StatusDisorder, StatusSanctions,
                                                       StatusCivilWar};

// The search for a country for a new conflict draws at most this often, then looks through
// the countries in order, so a world without a fitting country cannot hold it up.
constexpr int MaxConflictDraws = 500;
// Mixed into each repeated draw's seed so that a clock standing still still gives new countries.
constexpr int RedrawSalt = 7919;

// Cold war and war bind two countries through Opponent; the other statuses touch one country only.
bool IsPairStatus(int status) {
    return status == StatusColdWar || status == StatusWar;
}

bool IsConflictStatus(int status) {
    return status >= StatusDisorder && status <= StatusWar;
}

// Whether a country may receive a new conflict of `status` today.
bool CanReceiveConflict(const GameState& game, int country, int status, int region) {
    // StartConflict draws from 0 upwards, so a number that is not a country can arrive here and is
    // turned away.
    if (!IsCountry(country)) return false;
    const CountryRec& rec = game.Country(country);
    if (region != 0 && rec.Region != region) return false;
    if (rec.StatusFlag == 0 || rec.PoliticalStatus != StatusNormal) return false;
    if (status == StatusSanctions && IsSanctionExempt(country)) return false;
    // StatusWord holds the day of the country's last change. A country that changed today takes no
    // new conflict until tomorrow.
    return rec.StatusWord != game.Player.Day;
}

// Reads neighbours until the first 0 entry, which ends the list. It skips self-references and
// keeps only countries that take part in conflicts and are at peace.
std::vector<int> PeacefulNeighbours(const GameState& game, int country) {
    std::vector<int> partners;
    for (uint8_t neighbour : game.Country(country).Neighbours) {
        if (neighbour == 0) break;
        if (!IsCountry(neighbour) || neighbour == country) continue;
        const CountryRec& rec = game.Country(neighbour);
        if (rec.StatusFlag != 0 && rec.PoliticalStatus == StatusNormal)
            partners.push_back(neighbour);
    }
    return partners;
}

void StartSingleConflict(GameState& game, int country, int status) {
    CountryRec& rec = game.Country(country);
    rec.PoliticalStatus = static_cast<uint8_t>(status);
    rec.StatusWord = game.Player.Day;
    rec.Opponent = 0;
    if (status == StatusSanctions) {
        // Seeded from the country, so the same country on the same tick always draws the same one
        // of the four sanctioning powers.
        Randomize(game, TickSeed(game, int64_t(country) * 300));
        rec.Opponent = SanctioningCountries[RandomRange(game, 0, 4)];
    }
}

void StartPairConflict(GameState& game, int country, int partner, int status) {
    // Both sides are written alike, so each Opponent points at the other; ChangeStatus relies on
    // this to change the pair together.
    for (auto [side, other] : {std::pair{country, partner}, std::pair{partner, country}}) {
        CountryRec& rec = game.Country(side);
        rec.PoliticalStatus = static_cast<uint8_t>(status);
        rec.Opponent = static_cast<uint8_t>(other);
        rec.StatusWord = game.Player.Day;
    }
}

// Starts the conflict in `country` if it can take it; false when a cold war or war finds no
// peaceful neighbour.
bool TryStartConflict(GameState& game, int country, int status, bool randomPartner) {
    if (!IsPairStatus(status)) {
        StartSingleConflict(game, country, status);
        return true;
    }
    const std::vector<int> partners = PeacefulNeighbours(game, country);
    if (partners.empty()) return false;
    // Without randomPartner the first peaceful neighbour is taken, so the in-order fallback stays
    // deterministic. The clamp keeps the index inside partners whatever SystemRandom returns.
    const int pick = randomPartner ? game.Clock->SystemRandom(int(partners.size())) : 0;
    StartPairConflict(game, country, partners[std::clamp<int>(pick, 0, int(partners.size()) - 1)],
                      status);
    return true;
}

void AppendNews(NewsList& news, int country, int oldStatus, int newStatus) {
    // Items past MaxNewsItems (120) are dropped without notice.
    if (news.Count >= MaxNewsItems) return;
    news.Items[news.Count++] =
        NewsItem{NewsMarker, static_cast<uint8_t>(country), static_cast<uint8_t>(oldStatus),
                 static_cast<uint8_t>(newStatus)};
}

int ReplacementStatus(GameState& game, int country, int size) {
    const PlayerState& player = game.Player;
    Randomize(game, TickSeed(game, int64_t(country) * 5 + player.Minute * 10 + player.Hour * 5));
    const int draw = RandomRange(game, 1, 101);
    // For one country, the draw modulo 3 picks the replacement; draw 47 gives 2, which is civil
    // war. For a pair, an even draw gives cold war and an odd one gives war.
    if (size == 1) return SingleReplacements[draw % 3];
    return draw % 2 == 0 ? StatusColdWar : StatusWar;
}

// Opponent survives a change between conflict statuses, so a cold war that becomes a war keeps its
// pair.
void WriteStatus(GameState& game, int country, int status) {
    CountryRec& rec = game.Country(country);
    rec.PoliticalStatus = static_cast<uint8_t>(status);
    // A country at peace has no other side.
    if (status == StatusNormal) rec.Opponent = 0;
}

}  // namespace

bool IsSanctionExempt(int country) {
    return std::find(SanctionExemptCountries.begin(), SanctionExemptCountries.end(), country) !=
           SanctionExemptCountries.end();
}

// Has no side effects, so it can be checked directly. Cold war (2, 4): draws 1..2 end it with
// ReplacementSize 2, 3..6 make it a war, and 7..100 change nothing. A status outside 1..5 comes
// back unchanged.
StatusChange ChangeForDraw(int status, int draw) {
    StatusChange change;
    change.OldStatus = change.NewStatus = static_cast<uint8_t>(status);
    if (!IsConflictStatus(status)) return change;
    const StatusChances& chances = ChancesByStatus[status];
    if (draw > chances.Restore + chances.Escalate) return change;
    change.Changed = true;
    if (draw <= chances.Restore) {
        change.NewStatus = StatusNormal;
        change.ReplacementSize = IsPairStatus(status) ? 2 : 1;
    } else {
        change.NewStatus = chances.EscalatesTo;
    }
    return change;
}

StatusChange ChangeStatus(GameState& game, int country) {
    if (!IsCountry(country)) return {};
    const int status = game.Country(country).PoliticalStatus;
    const PlayerState& player = game.Player;
    Randomize(game, TickSeed(game, player.Minute * 3 + int64_t(country) * 5 + status * 10));
    StatusChange change = ChangeForDraw(status, RandomRange(game, 1, 101));
    // The partner is reported even when the draw changes nothing.
    if (IsPairStatus(status) && IsCountry(game.Country(country).Opponent))
        change.Partner = game.Country(country).Opponent;
    if (!change.Changed) return change;
    WriteStatus(game, country, change.NewStatus);
    // The partner takes the same new status, so a pair ends or escalates as one.
    if (change.Partner != 0) WriteStatus(game, change.Partner, change.NewStatus);
    return change;
}

int StartConflict(GameState& game, int status, int region) {
    if (!IsConflictStatus(status)) return 0;
    for (int draw = 0; draw < MaxConflictDraws; ++draw) {
        // Adding draw * RedrawSalt gives every retry its own seed even if SystemRandom and the
        // clock repeat.
        const int mix = game.Clock->SystemRandom(1000) + 1 + draw * RedrawSalt;
        Randomize(game, TickSeed(game, mix));
        const int country = RandomRange(game, 0, CountryCount + 1);
        if (CanReceiveConflict(game, country, status, region) &&
            TryStartConflict(game, country, status, true))
            return country;
    }
    // A fallback pass over the countries in order, with the first peaceful neighbour as partner.
    // It returns 0 only when neither pass finds a country.
    for (int country = 1; country <= CountryCount; ++country)
        if (CanReceiveConflict(game, country, status, region) &&
            TryStartConflict(game, country, status, false))
            return country;
    return 0;
}

void StartInitialConflicts(GameState& game) {
    for (int status = 1; status <= ConflictStatusCount; ++status) {
        // The plan entry for status s is at s - 1. A start that finds no country is ignored, so
        // fewer conflicts than planned can begin.
        const ConflictPlanEntry plan = game.Scenario.Conflicts[status - 1];
        for (int k = 0; k < plan.Count; ++k) StartConflict(game, status, plan.Region);
    }
}

bool UpdateWorldPolitics(GameState& game) {
    NewsList& news = game.Scenario.News;
    news = NewsList{};
    // Marks the countries handled today, so the partner of a pair that just ended is not rolled
    // again and a conflict started today is left alone.
    std::array<bool, CountryCount + 1> done{};
    bool changed = false;
    for (int country = 1; country <= CountryCount; ++country) {
        // A pair whose first side drew no change is rolled again when the loop reaches the
        // partner.
        if (done[country] || game.Country(country).PoliticalStatus == StatusNormal) continue;
        const StatusChange change = ChangeStatus(game, country);
        if (!change.Changed) continue;
        changed = true;
        AppendNews(news, country, change.OldStatus, change.NewStatus);
        done[country] = true;
        if (change.NewStatus == StatusNormal && change.Partner != 0) done[change.Partner] = true;
        if (change.ReplacementSize == 0) continue;

        const int status = ReplacementStatus(game, country, change.ReplacementSize);
        // The replacement may start in any region, with the same number of countries as the
        // conflict that ended.
        const int started = StartConflict(game, status, 0);
        if (started == 0) continue;
        // Neither side of a conflict that began today changes again the same day.
        done[started] = true;
        const int partner = game.Country(started).Opponent;
        if (IsPairStatus(status) && IsCountry(partner)) done[partner] = true;
        // The news item for a new conflict records its start from peace and names only the country
        // that was drawn, even for a pair.
        AppendNews(news, started, StatusNormal, status);
    }
    // True when any country changed, even if no replacement could be started.
    return changed;
}

}  // namespace marrowby
