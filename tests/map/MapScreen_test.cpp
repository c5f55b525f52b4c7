// The world map as a player uses it: colour modes and views, clicks on countries with the hot
// spot rule, the travel dialog, the trip with its clock and arrival, the flight animation's
// timing, and saving under the name the player chose.
#include <filesystem>

#include "game/map/MapPainter.h"
#include "game/map/rules/MapNavigation.h"
#include "game/market/rules/Market.h"
#include "game/state/SaveFile.h"
#include "game/state/World.h"
#include "map/MapScreenFixture.h"
#include "platform/PathResolver.h"

namespace marrowby::testing {
namespace {

constexpr int Portugal = 12;
constexpr int Spain = 13;

class MapPlayTest : public MapScreenTest {
  protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        PlayerState& player = Game().Player;
        home = player.CurrentCountry;
        destination = home == Portugal ? Spain : Portugal;
        // Out in the ocean, 50 pixels apart: 1600 miles, two hours at 800 mph.
        PlaceOnWorldMap(home, 30, 330);
        PlaceOnWorldMap(destination, 60, 370);
        player.Speed = 800;
        player.Day = 3;
        player.Hour = 23;
        player.Minute = 10;
    }
    int home = 0;
    int destination = 0;
};

TEST_F(MapPlayTest, AClickOnACountryOpensTheTravelDialogAndTravelFliesThere) {
    Game().MarketOffer[0].Id = 0;
    uint64_t before = Now();
    Run(R"(
        expect-form Tf_mapa
        click 60 370
        expect-form TF_PUT
        expect-message FLIGHT TIME:  2 Hours 
        expect-message Miles
        click btTRAVEL
        wait 3000
        expect-form Tf_mapa
    )");
    const PlayerState& player = Game().Player;
    EXPECT_EQ(player.CurrentCountry, destination);
    EXPECT_EQ(player.Day, 4);
    EXPECT_EQ(player.Hour, 1);
    EXPECT_EQ(player.Minute, 10);
    EXPECT_EQ(player.DaysElapsed, 0) << "the end of the day ran for the midnight crossed";
    EXPECT_EQ(player.WelcomeFlag, 1);
    EXPECT_GT(ListCount(Game().MarketOffer), 0) << "the destination's market was built";
    // The normal flight: 30 steps of 40 ms.
    EXPECT_GE(Now() - before, 1200u);
}

// The end of the day saves the game beside the player's saves, the older autosave moving down.
TEST_F(MapPlayTest, AFlightPastMidnightLeavesAnAutosaveOfTheNewDay) {
    const std::filesystem::path folder = ResolveGamePath("\\SAVE");
    std::filesystem::create_directories(folder);
    for (int number = 1; number <= AutosaveCount + 1; ++number)
        std::filesystem::remove(folder / AutosaveFileName(number));
    ASSERT_TRUE(SaveGame(Game(), (folder / AutosaveFileName(1)).string()).Ok());
    Run(R"(
        click 60 370
        expect-form TF_PUT
        click btTRAVEL
        wait 3000
        expect-form Tf_mapa
    )");
    auto loaded = std::make_unique<GameState>();
    PrepareWorld(*loaded);
    const FileResult newest = LoadGame(*loaded, (folder / AutosaveFileName(1)).string());
    ASSERT_TRUE(newest.Ok()) << newest.Error;
    EXPECT_EQ(loaded->Player.Day, 4);
    EXPECT_EQ(loaded->Player.CurrentCountry, destination);
    ASSERT_TRUE(LoadGame(*loaded, (folder / AutosaveFileName(2)).string()).Ok());
    EXPECT_EQ(loaded->Player.Day, 3) << "the earlier autosave moved down one place";
    for (int number = 1; number <= AutosaveCount; ++number)
        std::filesystem::remove(folder / AutosaveFileName(number));
}

TEST_F(MapPlayTest, TheCurrentCountryCannotBeTravelledToAndAClickCancels) {
    Run(R"(
        click 30 330
        expect-form TF_PUT
        expect-message Distance from
        click 280 190
        expect-form Tf_mapa
    )");
    EXPECT_FALSE(travel->btTRAVEL.Enabled);
    EXPECT_EQ(Game().Player.CurrentCountry, home);
    EXPECT_EQ(Game().Player.Hour, 23);
}

// 20 pixels right of a small country the pointer stays plain, yet a click still opens its
// travel dialog.
TEST_F(MapPlayTest, TheClickReachesFurtherThanThePointerHotSpot) {
    map->Show();
    app.ProcessMessages();
    map->FormMouseMove(ShiftState{}, 65, 370);
    EXPECT_EQ(map->Cursor, CursorKind::Cross);
    map->FormMouseMove(ShiftState{}, 80, 370);
    EXPECT_EQ(map->Cursor, CursorKind::Default);
    Run(R"(
        click 80 370
        expect-form TF_PUT
        click 280 190
    )");
    EXPECT_EQ(travel->Tag, destination);
}

struct ClicksCase {
    const char* Script;
    int MapViewMode;
    int MapMode;
};

class MapClicksTest : public MapScreenTest, public ::testing::WithParamInterface<ClicksCase> {};

// "My Status" adds 100 once to the label mode; "Standard" and "Detail" return to politics. The
// region labels, the arrows and "World" change the view.
TEST_P(MapClicksTest, ModeButtonsLabelsAndArrowsSetTheView) {
    Run(GetParam().Script);
    EXPECT_EQ(Game().Player.MapViewMode, GetParam().MapViewMode) << GetParam().Script;
    EXPECT_EQ(Game().Player.MapMode, GetParam().MapMode) << GetParam().Script;
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, MapClicksTest,
    ::testing::Values(ClicksCase{"click sbtMyStatus\nclick sbtMyStatus\n", 101, 10},
                      ClicksCase{"click sbtDetail\nclick sbtMyStatus\nclick sbtMyStatus\n", 102,
                                 10},
                      ClicksCase{"click sbtMyStatus\nclick sbtSTANDARD\n", 1, 10},
                      ClicksCase{"click sbtMyStatus\nclick sbtDetail\n", 2, 10},
                      ClicksCase{"click lbEVR\n", 1, 1},
                      ClicksCase{"click lbEVR\nclick 12 353\n", 1, 2},  // Europe's left arrow
                      ClicksCase{"click lbEVR\nclick sbtWordl\n", 1, 10},
                      ClicksCase{"click lbAFR\nclick sbtMyStatus\n", 101, 6}));

TEST_F(MapPlayTest, TradeButtonsAreOffWhileTheCompanyMustLeaveUntilItFliesOn) {
    Game().Player.WelcomeFlag = 0;
    map->Show();
    app.ProcessMessages();
    EXPECT_TRUE(map->lbLEAVE.IsShowing());
    EXPECT_FALSE(map->sbtBUY.IsEnabled());
    EXPECT_FALSE(map->sbtPRATNJA.IsEnabled());
    EXPECT_FALSE(map->sbtBAZA.IsEnabled());
    Run(R"(
        click 60 370
        click btTRAVEL
        wait 3000
    )");
    EXPECT_FALSE(map->lbLEAVE.IsShowing());
    EXPECT_TRUE(map->sbtBUY.IsEnabled());
}

// The save dialog proposes the mission name with the day and time; the name typed is lower-cased
// and given ".sav"; a name that would leave the folder is refused with the reason.
TEST_F(MapPlayTest, SaveUsesTheProposedOrTypedNameInTheSaveFolder) {
    Game().Player.Cash = 1234567;
    std::string proposal = SaveNameProposal(Game());
    EXPECT_EQ(proposal, Game().Player.MissionName.Str() + " T32310");
    std::filesystem::path folder = ResolveGamePath("\\SAVE");
    std::filesystem::path typed = folder / "map test save.sav";
    std::filesystem::remove(typed);
    Run(R"(
        click sbtSave
        expect-form SaveDialog
        set edFileName Map Test SAVE
        click btOK
        expect-form Tf_mapa
    )");
    ASSERT_TRUE(std::filesystem::exists(typed));
    auto loaded = std::make_unique<GameState>();
    PrepareWorld(*loaded);
    ASSERT_TRUE(LoadGame(*loaded, typed.string()).Ok());
    EXPECT_EQ(loaded->Player.Cash, 1234567);
    std::filesystem::remove(typed);
}

TEST_F(MapPlayTest, ASaveNameThatCouldLeaveTheFolderIsRefusedWithTheReason) {
    std::filesystem::path folder = ResolveGamePath("\\SAVE");
    Run(R"(
        click sbtSave
        set edFileName map..test
        click btOK
        expect-form MessageBox
        expect-message cannot contain
        click btOK
        expect-form Tf_mapa
    )");
    EXPECT_FALSE(std::filesystem::exists(folder / "map..test.sav"));
}

struct FlightCase {
    int Tag;
    int Milliseconds;  // the animation's waits
};

class FlightAnimationTest : public MapScreenTest,
                            public ::testing::WithParamInterface<FlightCase> {};

// Step counts and step times of every kind and phase the trip plays, after the 50 ms timer.
TEST_P(FlightAnimationTest, PlaysItsStepsAtFortyMillisecondsEach) {
    const FlightCase& c = GetParam();
    uint64_t before = 0, after = 0;
    map->Show();
    app.ProcessMessages();
    before = Now();
    PlayFlightAnimation(c.Tag);
    after = Now();
    EXPECT_EQ(after - before, uint64_t(50 + c.Milliseconds)) << "tag " << c.Tag;
    EXPECT_FALSE(flight->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Tags, FlightAnimationTest,
    ::testing::Values(FlightCase{14, 30 * 40},                  // the whole way
                      FlightCase{22, 15 * 40 + 75 + 5 + 1100},  // stopped half way
                      FlightCase{23, 24 * 40 + 75 + 5 + 1100},  // stopped near the end
                      FlightCase{32, 15 * 40},                  // on from half way
                      FlightCase{33, 24 * 40},                  // on from near the end
                      FlightCase{42, 75 + 15 * 40},             // back from half way
                      FlightCase{43, 75 + 24 * 40}));           // back from near the end

}  // namespace
}  // namespace marrowby::testing
