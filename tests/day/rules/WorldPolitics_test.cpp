// Tests of world politics: the daily chances of each status, a war that ends and its
// replacement, where new conflicts may start, the sanction exemptions and the scenario's start.
#include "game/day/rules/WorldPolitics.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "game/state/GameState.h"
#include "game/state/World.h"
#include "state/TestServices.h"

namespace marrowby {
namespace {

// Each test starts from a prepared world on day 4, so a StatusWord of 4 marks a status that began
// today and 1 one that began earlier.
class WorldPoliticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PrepareWorld(*game);
        game->Player.Day = 4;
    }

    // Lets only `country` take a new conflict today: every other one started its status today.
    void OnlyCandidate(int country) {
        // The loop starts at 1, so OnlyCandidate(0) matches no country and gives every country
        // today's day, leaving no candidate at all; OnlyCandidate(28) on day 4 gives country 28
        // the value 1 and every other country 4.
        for (int other = 1; other <= CountryCount; ++other)
            game->Country(other).StatusWord = other == country ? 1 : game->Player.Day;
    }

    void StartWar(int a, int b) {
        // Both sides are written so each names the other as Opponent, and a StatusWord of 1 makes
        // the war older than today.
        for (auto [side, other] : {std::pair{a, b}, std::pair{b, a}}) {
            game->Country(side).PoliticalStatus = StatusWar;
            game->Country(side).Opponent = static_cast<uint8_t>(other);
            game->Country(side).StatusWord = 1;
        }
    }

    int CountriesWithStatus(int status) {
        int count = 0;
        // The comparison adds 1 for each matching country and 0 otherwise.
        for (int country = 1; country <= CountryCount; ++country)
            count += game->Country(country).PoliticalStatus == status;
        return count;
    }

    testing::TestGame game;
};

// Each row gives the current status, the draw, whether it changed, the new status and the
// replacement size, and the rows sit on the edges of each band: status 1 returns to 0 with one
// replacement on draws 1 to 5, turns into 4 on 6 to 15 and stays on 16.
TEST(StatusChangeTest, EachStatusRestoresOrEscalatesByItsChances) {
    struct DrawCase {
        int Status, Draw;
        bool Changed;
        int NewStatus, Replacement;
    };
    const DrawCase cases[] = {
        {1, 1, true, 0, 1},   {1, 5, true, 0, 1},  {1, 6, true, 4, 0},  {1, 15, true, 4, 0},
        {1, 16, false, 1, 0}, {2, 7, true, 0, 1},  {2, 8, false, 2, 0}, {2, 100, false, 2, 0},
        {3, 2, true, 0, 2},   {3, 3, true, 5, 0},  {3, 6, true, 5, 0},  {3, 7, false, 3, 0},
        {4, 7, true, 0, 1},   {4, 8, false, 4, 0}, {5, 5, true, 0, 2},  {5, 6, true, 3, 0},
        {5, 7, true, 3, 0},   {5, 8, false, 5, 0}, {0, 1, false, 0, 0},
    };
    for (const DrawCase& c : cases) {
        const StatusChange change = ChangeForDraw(c.Status, c.Draw);
        // The trace attaches the row's status and draw to any failure inside this iteration.
        SCOPED_TRACE(::testing::Message() << "status " << c.Status << ", draw " << c.Draw);
        EXPECT_EQ(change.Changed, c.Changed);
        EXPECT_EQ(change.OldStatus, c.Status);
        EXPECT_EQ(change.NewStatus, c.NewStatus);
        EXPECT_EQ(change.ReplacementSize, c.Replacement);
    }
    // Sanctions and civil war never grow into anything else.
    for (int draw = 1; draw <= 100; ++draw)
        for (int status : {2, 4}) {
            // For statuses 2 and 4, every draw from 1 to 100 either keeps the status or restores
            // 0.
            const int after = ChangeForDraw(status, draw).NewStatus;
            EXPECT_TRUE(after == status || after == 0);
        }
}

TEST_F(WorldPoliticsTest, AWarThatEndsGivesOneNewsItemAndOneNewPairConflict) {
    constexpr int A = 6, B = 7;  // Germany and Belgium, neighbours
    StartWar(A, B);
    bool restored = false;
    // Each try works on a fresh copy of the state with a different tick, until one of them ends
    // the war with A's peace as the first news item.
    for (uint32_t tick = 0; tick < 5000 && !restored; ++tick) {
        testing::TestGame day;
        *day.Game = *game.Game;
        // The copied state still points at the fixture's clock and UI, so both are pointed back at
        // the copy's own before the tick is set.
        day->Clock = &day.Clock;
        day->Ui = &day.Ui;
        day.Clock.Tick = tick;
        // The tick and the system random are seeded from the same value, so each try draws
        // differently.
        day.Clock.NextSystemRandom = static_cast<int>(tick);
        // A false result means the day produced no news, so that tick is skipped.
        if (!UpdateWorldPolitics(*day)) continue;
        const NewsList& news = day->Scenario.News;
        ASSERT_GE(news.Count, 1);
        // Wait for a day on which the first of the two makes peace.
        if (news.Items[0].Country != A || news.Items[0].NewStatus != StatusNormal) continue;
        restored = true;

        ASSERT_EQ(news.Count, 2) << "one item for the war, one for its replacement";
        EXPECT_EQ(news.Items[0].OldStatus, StatusWar);
        EXPECT_EQ(news.Items[0].Marker, NewsMarker);
        EXPECT_EQ(day->Country(B).PoliticalStatus, StatusNormal) << "the partner made peace too";
        EXPECT_EQ(day->Country(A).Opponent, 0);
        EXPECT_EQ(day->Country(B).Opponent, 0);

        const NewsItem& replacement = news.Items[1];
        EXPECT_EQ(replacement.OldStatus, StatusNormal);
        ASSERT_TRUE(replacement.NewStatus == StatusColdWar || replacement.NewStatus == StatusWar);
        const CountryRec& first = day->Country(replacement.Country);
        const CountryRec& second = day->Country(first.Opponent);
        EXPECT_EQ(first.PoliticalStatus, replacement.NewStatus);
        EXPECT_EQ(second.PoliticalStatus, replacement.NewStatus);
        EXPECT_EQ(second.Opponent, replacement.Country);
        // The replacement's StatusWord is today's day, which marks the new conflict as started
        // today.
        EXPECT_EQ(first.StatusWord, day->Player.Day);
        // The ended war had two countries in a status, and the new pair conflict brings the count
        // back to two.
        EXPECT_EQ(2, [&] {
            int troubled = 0;
            for (int c = 1; c <= CountryCount; ++c)
                troubled += day->Country(c).PoliticalStatus != 0;
            return troubled;
        }()) << "the world is as troubled as before";
    }
    EXPECT_TRUE(restored) << "some clock ends the war";
}

TEST_F(WorldPoliticsTest, APeacefulWorldHasNoNews) {
    // A stale count of 7 shows that the update clears the news even when it reports nothing.
    game->Scenario.News.Count = 7;
    EXPECT_FALSE(UpdateWorldPolitics(*game));
    EXPECT_EQ(game->Scenario.News.Count, 0);
}

TEST_F(WorldPoliticsTest, SanctionsNeverHitTheExemptCountries) {
    for (int country : SanctionExemptCountries) {
        OnlyCandidate(country);
        // A region of 0 places no limit on where the conflict may start.
        EXPECT_EQ(StartConflict(*game, StatusSanctions, 0), 0) << country;
        EXPECT_EQ(game->Country(country).PoliticalStatus, StatusNormal) << country;
        // Any other conflict may still start there.
        EXPECT_EQ(StartConflict(*game, StatusDisorder, 0), country);
        // The status is reset to normal so that the next exempt country starts from a calm world.
        game->Country(country).PoliticalStatus = StatusNormal;
    }
}

TEST_F(WorldPoliticsTest, SanctionsAreImposedByOneOfTheFourPowers) {
    const std::set<int> powers(SanctioningCountries.begin(), SanctioningCountries.end());
    constexpr int Poland = 28;
    ASSERT_FALSE(IsSanctionExempt(Poland));
    for (uint32_t tick = 0; tick < 40; ++tick) {
        // Ticks 101 apart vary the draw that picks which of the powers imposes the sanctions.
        game.Clock.Tick = tick * 101;
        // Poland's status is reset on each pass, because the previous pass left it sanctioned.
        game->Country(Poland).PoliticalStatus = StatusNormal;
        OnlyCandidate(Poland);
        ASSERT_EQ(StartConflict(*game, StatusSanctions, 0), Poland);
        EXPECT_EQ(game->Country(Poland).PoliticalStatus, StatusSanctions);
        EXPECT_EQ(powers.count(game->Country(Poland).Opponent), 1u);
        EXPECT_EQ(game->Country(Poland).StatusWord, game->Player.Day);
    }
}

TEST_F(WorldPoliticsTest, NoCountryTakesAConflictItCannotHave) {
    constexpr int Poland = 28;
    // Its status started today.
    OnlyCandidate(0);
    EXPECT_EQ(StartConflict(*game, StatusDisorder, 0), 0);
    // It never takes part in conflicts.
    OnlyCandidate(Poland);
    // A StatusFlag of 0 keeps the country out of every conflict, and restoring it to 1 lets the
    // later checks reach the region rule.
    game->Country(Poland).StatusFlag = 0;
    EXPECT_EQ(StartConflict(*game, StatusCivilWar, 0), 0);
    game->Country(Poland).StatusFlag = 1;
    // It lies outside the region asked for.
    EXPECT_EQ(StartConflict(*game, StatusCivilWar, 4), 0);
    // The same civil war is accepted for region 1 but refused for region 4.
    EXPECT_EQ(StartConflict(*game, StatusCivilWar, 1), Poland);
    // A war needs a peaceful neighbour.
    OnlyCandidate(Poland);
    // The civil war started just above has to be cleared first, or the war could not start here.
    game->Country(Poland).PoliticalStatus = StatusNormal;
    // Neighbour slots holding 0 are empty and are skipped.
    for (uint8_t neighbour : game->Country(Poland).Neighbours)
        if (neighbour != 0) game->Country(neighbour).PoliticalStatus = StatusDisorder;
    EXPECT_EQ(StartConflict(*game, StatusWar, 0), 0);
    const int partner = game->Country(Poland).Neighbours[0];
    game->Country(partner).PoliticalStatus = StatusNormal;
    // Freeing only Neighbours[0] leaves exactly one peaceful neighbour, so that one must be the
    // opponent.
    EXPECT_EQ(StartConflict(*game, StatusWar, 0), Poland);
    EXPECT_EQ(game->Country(Poland).Opponent, partner);
    EXPECT_EQ(game->Country(partner).Opponent, Poland);
    EXPECT_EQ(game->Country(partner).PoliticalStatus, StatusWar);
}

TEST_F(WorldPoliticsTest, TheScenarioStartsItsConflictsWhereItSays) {
    // Two different ticks show that the counts do not depend on the clock.
    for (uint32_t tick : {0u, 31337u}) {
        game.Clock.Tick = tick;
        // The reset clears the conflicts left by the previous pass before the scenario's own are
        // started.
        ResetCountryState(*game);
        game->Scenario.Conflicts = {{{2, 0}, {1, 0}, {2, 0}, {1, 0}, {5, 6}}};
        StartInitialConflicts(*game);
        // With these entries the counts are 2 disorders, 1 sanction, 2 cold-war pairs (4
        // countries), 1 civil war and 5 war pairs (10 countries).
        EXPECT_EQ(CountriesWithStatus(StatusDisorder), 2);
        EXPECT_EQ(CountriesWithStatus(StatusSanctions), 1);
        EXPECT_EQ(CountriesWithStatus(StatusColdWar), 4);
        EXPECT_EQ(CountriesWithStatus(StatusCivilWar), 1);
        EXPECT_EQ(CountriesWithStatus(StatusWar), 10);
        int africanWars = 0;
        for (int country = 1; country <= CountryCount; ++country) {
            const CountryRec& rec = game->Country(country);
            if (rec.PoliticalStatus == StatusWar && rec.Region == 6) ++africanWars;
        }
        // Five wars with at least one side in region 6 each give at least 5 such countries.
        EXPECT_GE(africanWars, 5) << "every war starts in Africa";
    }
}

}  // namespace
}  // namespace marrowby
