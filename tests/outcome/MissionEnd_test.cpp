// A mission's end through the real screens: the map hands a decided mission to the result screen;
// a win goes on to the score table and is written into the mission's file record by record, a
// defeat goes back to the menu with no score; the statistics during play have no time term; the
// scores are mailed by an argument vector, and a failing mail program is told to the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/map/U50_MAP.h"
#include "game/missions/rules/MissionSetup.h"
#include "game/outcome/U_SUBMIT.h"
#include "game/outcome/rules/ScoreTables.h"
#include "game/outcome/u100_pobeda.h"
#include "game/outcome/u102_skor.h"
#include "game/shell/TheGame.h"
#include "game/shell/U5_meni.h"
#include "game/state/BinaryIO.h"
#include "game/state/GameCodes.h"
#include "game/state/Stations.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/CommandRunner.h"
#include "platform/HeadlessApp.h"
#include "platform/PathResolver.h"
#include "shell/ScreenTestSupport.h"
#include "state/TestServices.h"

namespace marrowby::testing {
namespace {

// Mission 2 is set up in SetUp and also picks the score file, the second table counted from
// FirstScoreTable; the won test expects its name, Hard Money, on the score screen.
constexpr int HardMoney = 2;  // a Quick Profit mission: its score loses an hour a point

// Stands in for the menu's way onto the map: the map is shown modally, as a loaded game is.
class Launcher : public Form {
  public:
    Launcher() : Form("Launcher") {
        btMAP.SetBounds(10, 10, 80, 24);
        // The lambda reads f_mapa at click time. The launcher is a fixture member, so it is built
        // before SetUp has made the map and set that global.
        btMAP.OnClick = [] { f_mapa->ShowModal(); };
    }
    Button btMAP{*this, "btMAP"};
};

class MissionEndTest : public HeadlessTest {
  protected:
    void SetUp() override {
        SetGameFolder(std::filesystem::current_path());
        PrepareGame(clock, ui);
        ASSERT_TRUE(SetUpMission(Game(), HardMoney));
        // MakeScreen builds each screen and sets the global beside it, which is how the launcher
        // reaches the map. TearDown nulls these globals because the fixture's unique_ptrs free the
        // screens once it returns.
        MakeScreen(map, f_mapa);
        MakeScreen(result, F_pobeda);
        MakeScreen(scores, F_SKOR);
        MakeScreen(menu, F_MENI);
        MakeScreen(submit, FSUBMIT);
        scoreFile = ResolveGamePath(ScoreFileGamePath(FirstScoreTable + HardMoney - 1)).string();
        // The won test enters a row into this real file, so its bytes are kept here and written
        // back in TearDown.
        ASSERT_TRUE(ReadWholeFile(scoreFile, ScoreFileSize, keptScores).Ok());
        PlayerState& player = Game().Player;
        player.PlayerName = "Alex Carver";
        player.CompanyName = "Blue Eagle Inc.";
        player.Day = 3;
        player.Hour = 12;
        // Adds the gap between the current profit and 2,500,000$ to the cash, so the profit is
        // exact whatever cash the mission started with. At a point per 10,000$ that gives the 250
        // the scripts expect.
        player.Cash += 2500000 - CompanyProfit(Game());  // a profit of 2,500,000$
    }
    // Runs after each test, even one that failed. The command runner is uninstalled because the
    // mail tests install runners that live on their own stack.
    void TearDown() override {
        ReplaceFile(scoreFile, keptScores);
        f_mapa = nullptr;
        F_pobeda = nullptr;
        F_SKOR = nullptr;
        F_MENI = nullptr;
        FSUBMIT = nullptr;
        InstallCommandRunner(nullptr);
    }

    std::vector<uint8_t> ScoreBytes() {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(ReadWholeFile(scoreFile, ScoreFileSize, bytes).Ok());
        return bytes;
    }

    ManualClock clock;
    RecordingUi ui;
    Launcher launcher;
    std::unique_ptr<Tf_mapa> map;
    std::unique_ptr<TF_pobeda> result;
    std::unique_ptr<TF_SKOR> scores;
    std::unique_ptr<TF_MENI> menu;
    std::unique_ptr<TFSUBMIT> submit;
    std::string scoreFile;
    std::vector<uint8_t> keptScores;
};

TEST_F(MissionEndTest, AWonMissionIsScoredAndEnteredIntoItsTable) {
    // Day 3 at 12:00: 60 hours played. Profit 2,500,000$ is 250 points, less 60.
    Game().Player.MissionResult = MissionResults::Won;
    // The result is decided before the map opens, so the map's sbtBUY click hands over to the
    // result screen at once. Closing it enters the score and shows the table, and closing the
    // table goes to the menu.
    RunScript(launcher, R"(
        click btMAP
        expect-form Tf_mapa
        click sbtBUY
        expect-form TF_pobeda
        expect-message VICTORY
        expect-message - (Time Penalty)60 = 190
        click btClose
        expect-form TF_SKOR
        expect-message Hard Money
        expect-message 2 Days  12 Hours
        expect-message 190
        click sbtClose
        expect-form TF_MENI
    )");
    const std::vector<uint8_t> bytes = ScoreBytes();
    ASSERT_EQ(bytes.size(), ScoreFileSize);
    // Reads the file's first record. Each name is a length byte plus ScoreNameLength characters,
    // 26 bytes as the table tests place the company at byte 26. Then come a four-byte score, the
    // marker, one unchecked byte, a two-byte day count and the hour: 26 + 26 + 4 + 1 + 1 + 2 + 1 =
    // 61.
    BinaryReader reader(bytes);
    EXPECT_EQ(reader.ShortText(ScoreNameLength), "Alex Carver");
    EXPECT_EQ(reader.ShortText(ScoreNameLength), "Blue Eagle Inc.");
    EXPECT_EQ(reader.I32(), 190);
    // The marker an entered row carries; the table tests write EnteredScoreMarker and find this
    // same 101 at byte 56.
    EXPECT_EQ(reader.U8(), 101);
    reader.U8();
    EXPECT_EQ(reader.U16(), 2) << "days used";
    EXPECT_EQ(reader.U8(), 12) << "the hour";
    EXPECT_EQ(reader.Position(), 61u);
    EXPECT_EQ(Game().Player.Day, 1) << "leaving the tables leaves the game";
}

TEST_F(MissionEndTest, ADefeatReturnsToTheMenuWithoutAScore) {
    Game().Player.MissionResult = MissionResults::Lost;
    const std::vector<uint8_t> before = ScoreBytes();
    // The defeat line ends with the base alone, 250, and closing the result screen goes straight
    // to the menu without the score table.
    RunScript(launcher, R"(
        click btMAP
        click sbtBUY
        expect-form TF_pobeda
        expect-message DEFEAT
        expect-message /100.000   = 250
        click btClose
        expect-form TF_MENI
    )");
    EXPECT_EQ(ScoreBytes(), before);
    EXPECT_FALSE(scores->Visible());
    EXPECT_EQ(Game().Player.MissionResult, MissionResults::Running) << "the game was left";
}

TEST_F(MissionEndTest, TheStatisticsDuringPlayHaveNoTimeTerm) {
    // sbtStats opens the result screen in its during-play mode without ending the mission, so
    // closing it returns to the map.
    RunScript(launcher, R"(
        click btMAP
        click sbtStats
        expect-form TF_pobeda
        expect-message STATISTICS
        expect-message /100.000   = 250
        click btClose
        expect-form Tf_mapa
    )");
    EXPECT_EQ(Game().Player.Score, 250);
    EXPECT_EQ(Game().Player.Day, 3) << "the game goes on";
}

TEST_F(MissionEndTest, TheScoresAreMailedWithEveryTableAttached) {
    std::vector<std::vector<std::string>> commands;
    RecordingRunner recorder{
        [&](const std::vector<std::string>& argv) { commands.push_back(argv); }};
    InstallCommandRunner(&recorder);
    RunScript(*submit, R"(
        set edNAME Ace
        set edMAIL ace@example.org
        set ED1 first
        click btSEND
        expect-form TFSUBMIT
    )");
    ASSERT_EQ(commands.size(), 1u);
    const std::vector<std::string>& argv = commands[0];
    // Six is the least that holds the program, the subject flag and its value, the body flag and
    // its value, and the recipient.
    ASSERT_GE(argv.size(), 6u);
    EXPECT_EQ(argv[0], "xdg-email");
    EXPECT_EQ(argv.back(), "scores@marrowby.example");
    auto subject = std::find(argv.begin(), argv.end(), "--subject");
    ASSERT_NE(subject, argv.end());
    EXPECT_EQ(*(subject + 1), "MRWB Score Submission");
    auto body = std::find(argv.begin(), argv.end(), "--body");
    ASSERT_NE(body, argv.end());
    EXPECT_EQ(*(body + 1),
              " ALL Score Tables included:NICK NAME:Ace EMAIL:ace@example.org c1:first c2: c3:");
    std::vector<std::string> attached;
    for (auto it = argv.begin(); it != argv.end(); ++it)
        if (*it == "--attach") attached.push_back(*(it + 1));
    // Tables 101 through 131 inclusive make 31, attached in order from first to last.
    ASSERT_EQ(attached.size(), 31u);
    EXPECT_EQ(std::filesystem::path(attached.front()).filename(), "SK101.OBJ");
    EXPECT_EQ(std::filesystem::path(attached.back()).filename(), "SK131.OBJ");
}

// Start succeeds, so the error the script expects comes from the exit status 3 that RunAndWait
// reports.
class FailingMail final : public CommandRunner {
  public:
    bool Start(const std::vector<std::string>&) override { return true; }
    int RunAndWait(const std::vector<std::string>&) override { return 3; }  // no mail client
};

TEST_F(MissionEndTest, AFailingMailProgramIsToldToThePlayer) {
    FailingMail failing;
    InstallCommandRunner(&failing);
    RunScript(*submit, R"(
        click btSEND
        expect-form MessageBox
        expect-message Error while trying to send email
        click btOK
        expect-form TFSUBMIT
    )");
}

}  // namespace
}  // namespace marrowby::testing
