// The main menu's "New Game" and "Load Game": the mission selection comes up, a saved game
// comes back whole, and a file that is not a saved game says so and changes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "game/missions/U20_scen.h"
#include "game/missions/rules/MissionSetup.h"
#include "game/shell/TheGame.h"
#include "game/shell/U5_meni.h"
#include "game/state/SaveFile.h"
#include "platform/Application.h"
#include "platform/HeadlessApp.h"
#include "platform/PathResolver.h"
#include "state/TestServices.h"

namespace marrowby::testing {
namespace {

// Each test gets a fresh game from PrepareGame and fresh menu and mission-selection forms. The
// globals F_MENI and F_SCEN point at these forms so the menu's buttons reach them. TearDown sets
// both globals back to null, so no later test reaches a form that was destroyed with this fixture.
class MainMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        // The game folder is the working directory, so the built-in data and the SAVE folder below
        // resolve there.
        SetGameFolder(std::filesystem::current_path());
        PrepareGame(clock, ui);
        menu = std::make_unique<TF_MENI>();
        F_MENI = menu.get();
        // The global is set before Create, so anything Create runs that goes through F_MENI
        // already finds this form; the same order holds for F_SCEN below.
        menu->Create();
        missions = std::make_unique<TF_SCEN>();
        F_SCEN = missions.get();
        missions->Create();
    }
    void TearDown() override {
        std::error_code ignored;
        // Removal errors are ignored, so a file the test never wrote, or one already gone, does
        // not fail the teardown.
        for (const std::string& file : written) std::filesystem::remove(file, ignored);
        F_MENI = nullptr;
        F_SCEN = nullptr;
    }

    // A file in the game's SAVE folder, removed after the test.
    std::string SaveFolderFile(const std::string& name) {
        // The path is recorded before anything is written to it, so TearDown removes the file even
        // when the test stops early.
        written.push_back(ResolveGamePath("\\SAVE\\" + name).string());
        return written.back();
    }

    void Run(const std::string& script) {
        Application app(ApplicationOptions{"Test", true, 1000000});
        // The menu is the script's main window, and any screenshots go to the temporary shots
        // folder.
        RunScriptOn(app, *menu, script, shots.Path());
        // Forms the script left shown are hidden, so the next Run, in this test or a later one,
        // starts with none on screen.
        HideShownForms(app);
    }

    ManualClock clock;
    RecordingUi ui;
    TemporaryFolder shots;
    std::vector<std::string> written;
    std::unique_ptr<TF_MENI> menu;
    std::unique_ptr<TF_SCEN> missions;
};

TEST_F(MainMenu, NewGameHidesTheMenuBehindTheMissionSelection) {
    Run("click sbtNEW\nexpect-form TF_SCEN\n");
    EXPECT_FALSE(menu->Visible());
}

TEST_F(MainMenu, LoadGameBringsBackTheSavedCashDayAndCountry) {
    // A mission is set up first so there is a whole game to save. The three values are then
    // changed, so the load is seen to bring back what was saved and not the mission's defaults.
    ASSERT_TRUE(SetUpMission(Game(), 2));
    Game().Player.Cash = 1234567;
    Game().Player.Day = 9;
    Game().Player.CurrentCountry = 12;
    ASSERT_TRUE(SaveGame(Game(), SaveFolderFile("menu-test-load.sav")).Ok());
    // The game is left before loading, so the checks below test what came from the file and not
    // state still in memory.
    LeaveGame();
    Run("click sbtLOAD\nexpect-form OpenDialog\nselect lbFiles menu-test-load.sav\nclick btOK\n"
        "expect-form TF_MENI\n");
    EXPECT_EQ(Game().Player.Cash, 1234567);
    EXPECT_EQ(Game().Player.Day, 9);
    EXPECT_EQ(Game().Player.CurrentCountry, 12);
    // LoadedFlag is 1 only after a successful load; the refused and cancelled loads below expect
    // 0.
    EXPECT_EQ(Game().Player.LoadedFlag, 1);
    EXPECT_GT(ListCount(Game().MarketOffer), 0);  // the market of the country is ready
}

TEST_F(MainMenu, AFileThatIsNotASavedGameIsRefusedAndChangesNothing) {
    const std::string file = SaveFolderFile("menu-test-broken.sav");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the script opens the file.
    std::ofstream(file, std::ios::binary) << "not a game";
    ASSERT_TRUE(SetUpMission(Game(), 2));
    // Cash is read after the mission is set up, so the refused load must leave that mission's
    // starting amount.
    const int32_t cash = Game().Player.Cash;
    Run("click sbtLOAD\nselect lbFiles menu-test-broken.sav\nclick btOK\n"
        "expect-form MessageBox\nexpect-message The game was not loaded.\nclick btOK\n"
        "expect-form TF_MENI\n");
    EXPECT_EQ(Game().Player.Cash, cash);
    EXPECT_EQ(Game().Player.LoadedFlag, 0);
}

TEST_F(MainMenu, CancellingTheDialogChangesNothing) {
    ASSERT_TRUE(SetUpMission(Game(), 2));
    Run("click sbtLOAD\nclick btCancel\nexpect-form TF_MENI\n");
    EXPECT_EQ(Game().Player.LoadedFlag, 0);
    // 200000 is what mission 2 starts with here, so an unchanged value shows that cancelling
    // touched nothing.
    EXPECT_EQ(Game().Player.Cash, 200000);
}

}  // namespace
}  // namespace marrowby::testing
