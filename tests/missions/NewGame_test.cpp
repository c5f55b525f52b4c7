// The new-game screens as a player uses them: the mission list and its details, "Select", the
// character strip, the names and "Confirm", and the briefing.
#include <string>

#include "game/missions/rules/MissionSetup.h"
#include "game/state/CompanyUnits.h"
#include "missions/NewGameFixture.h"

namespace marrowby::testing {
namespace {

using MissionList = NewGameTest;

// The grid is read as Cell(column, row). Row 0 holds the headers and each later row holds the
// mission of that number: column 1 is the number, column 2 the name and column 3 the type. For
// example, row 2 is "2", "Hard Money", "Quick Profit". That makes 31 missions plus the header, 32
// rows.
TEST_F(MissionList, ListsEveryMissionWithItsGoal) {
    Run(*missions, "expect-form TF_SCEN\n");
    const Grid& list = missions->DGsc1;
    ASSERT_EQ(list.RowCount(), 32);
    EXPECT_EQ(list.Cell(2, 0), "Mission Name");
    EXPECT_EQ(list.Cell(1, 2), "2");
    EXPECT_EQ(list.Cell(2, 2), "Hard Money");
    EXPECT_EQ(list.Cell(3, 2), "Quick Profit");
    EXPECT_EQ(list.Cell(3, 3), "Find and Destroy");
    EXPECT_EQ(list.Cell(3, 29), "Death-Match");
    EXPECT_EQ(list.Cell(2, 31), "Gulf War");
    // Before anything is highlighted, the screen reports mission 1, the first row under the
    // header.
    EXPECT_EQ(missions->SelectedMission(), 1);
}

TEST_F(MissionList, TheHighlightedMissionShowsItsDetails) {
    // Each "select" highlights a row by its name text, and the messages that follow must appear in
    // the details panel. The figures match the setup cases. Mission 2 starts with 200 thousand
    // cash in world 10, shown as "Normal". Mission 3, Fugitive, starts with 850 thousand in world
    // 20, shown as "Violent".
    Run(*missions,
        "select DGsc1 Hard Money\n"
        "expect-message Make profit of 2,000,000$ as soon as possible.\n"
        "expect-message As soon as possible!\n"
        "expect-message 200,000$\n"
        "expect-message Normal\n"
        "expect-message Initial Company Stations:\n"
        "select DGsc1 Fugitive\n"
        "expect-message 7 Days\n"
        "expect-message 850,000$\n"
        "expect-message Violent\n"
        "expect-message Target\n"
        "expect-message Location:\n"
        "expect-message Europe\n");
    // Highlighting alone changes the selection: Fugitive is row 3, so mission 3.
    EXPECT_EQ(missions->SelectedMission(), 3);
}

TEST_F(MissionList, EveryStartingStationOfWorldEmpireIsPictured) {
    // The "200 Days" message is a wait point: the station pictures are only counted once this
    // mission's details are on screen.
    Run(*missions, "select DGsc1 World Empire\nexpect-message 200 Days\n");
    const std::string shown = Shown(*missions);
    int regions = 0;
    for (const char* region :
         {"Europe\n", "N.America\n", "S.America\n", "Middle East\n", "Asia\n", "Africa\n"}) {
        // Every search string ends in a newline, and Shown ends each text with one. So only a
        // caption that is a whole text counts, and "Europe" inside a longer sentence does not.
        // Searching again from at + 1 finds every occurrence of a region, not just the first.
        for (size_t at = shown.find(region); at != std::string::npos;
             at = shown.find(region, at + 1))
            ++regions;
    }
    EXPECT_EQ(regions, 2 * 15);  // every caption is drawn twice, shadow and text
}

TEST_F(MissionList, SelectSetsUpTheMissionAndOpensTheCharacterSelection) {
    // Select copies the mission into the player state, so the cash is mission 2's 200 thousand. It
    // also hides the list and opens the character screen.
    Run(*missions, "select DGsc1 Hard Money\nclick sbtSelect\nexpect-form TF_igrac\n");
    EXPECT_EQ(Game().Player.MissionName.Str(), "Hard Money");
    EXPECT_EQ(Game().Player.Cash, 200000);
    EXPECT_FALSE(TutorialFlag);
    EXPECT_FALSE(missions->Visible());
}

TEST_F(MissionList, OnlyTheFirstMissionIsPlayedAsTheTutorial) {
    // The flag is set beforehand so the first run shows that a non-tutorial mission clears it. The
    // second run, on the same form, shows that the first mission sets it again.
    TutorialFlag = true;
    Run(*missions, "select DGsc1 Fugitive\nclick sbtSelect\nexpect-form TF_igrac\n");
    EXPECT_FALSE(TutorialFlag);
    Run(*missions, "select DGsc1 Tutorial Mission\nclick sbtSelect\nexpect-form TF_igrac\n");
    EXPECT_TRUE(TutorialFlag);
}

class CharacterStrip : public NewGameTest {
  protected:
    void SetUp() override {
        NewGameTest::SetUp();
        // Every strip test starts from mission 2 already set up, the same state Select leaves
        // behind. The ASSERT stops a test whose setup failed before any screen runs.
        ASSERT_TRUE(SetUpMission(Game(), 2));
    }
};

// One case of the strip tests: the script played once the screen is up, the character it should
// leave chosen, and the strip's scroll offset afterwards.
struct StripCase {
    const char* name;
    const char* script;
    int character;  // chosen, 0 = none
    // How many cells the strip has moved right. The first visible cell is then character offset +
    // 1.
    int offset;
};

class CharacterStripChoice : public CharacterStrip,
                             public ::testing::WithParamInterface<StripCase> {};

TEST_P(CharacterStripChoice, TheClickOrScrollChoosesTheCharacterUnderIt) {
    // The case's clicks are appended after expect-form, so they only start once the character
    // screen is showing.
    Run(*characters, std::string("expect-form TF_igrac\n") + GetParam().script);
    EXPECT_EQ(characters->SelectedCharacter(), GetParam().character);
    EXPECT_EQ(characters->ScrollOffset(), GetParam().offset);
}

// From the cases: x 127 is cell 1 and x 227 is cell 2. The gap at x 187 belongs to the next cell,
// and x 664 still belongs to cell 5, the last of five visible cells. Ten right scrolls stop at
// offset 8: the fifth cell, at x 627, then holds character 8 + 5 = 13, the last of thirteen.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterStripChoice,
    ::testing::Values(
        StripCase{"FirstCell", "click 127 135\n", 1, 0},
        StripCase{"SecondCell", "click 227 135\n", 2, 0},
        StripCase{"GapRightOfACellIsTheNextCell", "click 187 135\n", 2, 0},
        StripCase{"LastPixelsOfTheStripStayWithTheFifthCell", "click 664 135\n", 5, 0},
        StripCase{"AboveTheStripNothing", "click 227 60\n", 0, 0},
        StripCase{"AfterTwoScrollsTheFirstCellIsTheThird",
                  "click sbtDesno\nclick sbtDesno\nclick 127 135\n", 3, 2},
        StripCase{"ScrollingClearsTheChoice", "click 227 135\nclick sbtDesno\n", 0, 1},
        StripCase{"LeftAtTheStartDoesNothing", "click sbtLEVO\n", 0, 0},
        StripCase{"RightStopsAfterEightOfThirteen",
                  "click sbtDesno\nclick sbtDesno\nclick sbtDesno\nclick sbtDesno\n"
                  "click sbtDesno\nclick sbtDesno\nclick sbtDesno\nclick sbtDesno\n"
                  "click sbtDesno\nclick sbtDesno\nclick 627 135\n",
                  13, 8}),
    [](const ::testing::TestParamInfo<StripCase>& info) { return info.param.name; });

TEST_F(CharacterStrip, TheChosenCharacterShowsItsCardAndStatistics) {
    // x 227 is the second cell at offset 0, so the card must show catalog entry 2's name, with no
    // experience yet.
    Run(*characters, "click 227 135\nexpect-form TF_igrac\n");
    const std::string name = Game().Entry(2).Name.Str();
    const std::string shown = Shown(*characters);
    EXPECT_NE(shown.find(name), std::string::npos);
    EXPECT_NE(shown.find("Experience: 0"), std::string::npos);
}

TEST_F(CharacterStrip, ConfirmWithoutACharacterChangesNothing) {
    // With no character chosen, Confirm leaves the player slot at catalog id 0 and the player name
    // empty, and the character screen stays up.
    Run(*characters, "click sbtIzabraoIgraca\nexpect-form TF_igrac\n");
    EXPECT_EQ(Game().CompanyUnits[PlayerCharacterSlot].CatalogId, 0);
    EXPECT_TRUE(Game().Player.PlayerName.Empty());
}

TEST_F(CharacterStrip, ConfirmMakesThePlayerKeepsTheNamesAndShowsTheBriefing) {
    // x 327 picks the third cell, so the player slot gets catalog id 3. Confirm copies the edited
    // names into the player state and the name file, then opens the briefing. The click at 400 300
    // then closes the briefing.
    Run(*characters,
        "click 327 135\n"
        "set edIMEigraca Jane Doe\n"
        "select cnIMEkompanije Iron Tech\n"
        "click sbtIzabraoIgraca\n"
        "expect-form TF_misija\n"
        "expect-message Mission time: as soon as possible.\n"
        "click 400 300\n");
    EXPECT_EQ(Game().CompanyUnits[PlayerCharacterSlot].CatalogId, 3);
    EXPECT_EQ(Game().Player.PlayerName.Str(), "Jane Doe");
    EXPECT_EQ(Game().Player.CompanyName.Str(), "Iron Tech");
    // The name file is read back from disk; TearDown puts the earlier contents back afterwards.
    const PlayerNames kept = ReadNameFile(nameFile);
    EXPECT_EQ(kept.Player, "Jane Doe");
    EXPECT_EQ(kept.Company, "Iron Tech");
    EXPECT_FALSE(characters->Visible());
    EXPECT_FALSE(briefing->Visible());
}

TEST_F(CharacterStrip, NamesCannotGrowPastEighteenCharacters) {
    // The 26-character name is cut to 18, "Bartholomew" (11) plus a space plus "Quilli" (6). Both
    // the player state and the name file hold the cut name.
    Run(*characters,
        "set edIMEigraca Bartholomew Quillingsworth\nclick 127 135\n"
        "click sbtIzabraoIgraca\nclick 400 300\n");
    EXPECT_EQ(Game().Player.PlayerName.Str(), "Bartholomew Quilli");
    EXPECT_EQ(ReadNameFile(nameFile).Player, "Bartholomew Quilli");
}

TEST_F(CharacterStrip, TheEditsOfferTheNamesOfTheNameFile) {
    // The file is written before Run because the edits are filled from it when the screen opens.
    ASSERT_TRUE(WriteNameFile(nameFile, PlayerNames{"Ada Lovegood", "Lovegood Air"}).Ok());
    Run(*characters, "expect-form TF_igrac\n");
    EXPECT_EQ(characters->edIMEigraca.Text(), "Ada Lovegood");
    EXPECT_EQ(characters->edIMEfirme.Text(), "Lovegood Air");
}

TEST_F(CharacterStrip, ADamagedNameFileOffersTheDefaultNames) {
    // A buffer the size of two name records, filled with 'x', so that only the first byte marks it
    // as damaged.
    std::vector<uint8_t> damaged(2 * NameRecordSize, 'x');
    damaged[0] = 40;  // longer than a name can be
    ASSERT_TRUE(ReplaceFile(nameFile, damaged).Ok());
    Run(*characters, "expect-form TF_igrac\n");
    EXPECT_EQ(characters->edIMEigraca.Text(), DefaultPlayerName);
    EXPECT_EQ(characters->edIMEfirme.Text(), DefaultCompanyName);
}

TEST_F(CharacterStrip, TheBriefingNamesTheMissionAndTheCompanysForces) {
    // Puts catalog entry 1 into the company as the player character. The briefing is then opened
    // directly, for mission 2 from the strip's SetUp, without going through Confirm.
    AddCompanyUnit(Game(), 1, PlayerCharacterMarker, 0);
    Run(*briefing,
        "expect-form TF_misija\n"
        "expect-message Hard Money\n"
        "expect-message Make profit of 2,000,000$ as soon as possible.\n"
        "expect-message As soon as possible.\n"
        "expect-message YOUR AGENCY STATIONS\n"
        "expect-message Initial Company Capital (cash, stations, units on the mission start)\n");
}

}  // namespace
}  // namespace marrowby::testing
