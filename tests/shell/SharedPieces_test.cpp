// The shared drawing pieces' choices a player can see: which strengths and rank a unit card
// shows, which rows a statistics card has, which units a row holds, the cargo bar, and the
// blank picture of a unit without one.
#include <gtest/gtest.h>

#include <vector>

#include "game/shell/StatusPanel.h"
#include "game/shell/TheGame.h"
#include "game/shell/UnitCard.h"
#include "game/shell/UnitPictures.h"
#include "game/shell/UnitStats.h"
#include "game/shell/UnitsAt.h"
#include "game/state/CompanyUnits.h"
#include "platform/PathResolver.h"
#include "state/TestServices.h"

namespace marrowby::testing {
namespace {

class SharedPieces : public ::testing::Test {
  protected:
    void SetUp() override {
        SetGameFolder(std::filesystem::current_path());
        PrepareGame(clock, ui);
    }
    // Exact-name lookup, which gives 0 when no entry has the name.
    int Id(const char* name) { return FindCatalogEntryByName(Game(), name); }
    ManualClock clock;
    RecordingUi ui;
};

TEST_F(SharedPieces, ACardShowsACompanyUnitsOwnStrengthsAndRank) {
    const int tank = Id("Abrams M1A1");
    // AddCompanyUnit returns the slot of the new unit, and the card is asked about that slot.
    const int slot = AddCompanyUnit(Game(), tank, 0, 0);
    // Strengths are indexed by combat type minus one. Lowering the army strength to 1 shows that
    // the card reads the company unit and not the catalog entry.
    Game().CompanyUnits[slot].Strength[CombatArmy - 1] = 1;
    Game().CompanyUnits[slot].Experience = 45;
    const UnitCardValues values = UnitCardValuesFor(tank, slot);
    EXPECT_EQ(values.Strength[CombatArmy - 1], 1);
    // Experience 45 is expected to give rank 2.
    EXPECT_EQ(values.Rank, 2);
}

TEST_F(SharedPieces, ACardWithoutACompanyUnitShowsTheCatalogAndTheRankItIsGiven) {
    const int tank = Id("Abrams M1A1");
    const int character = 5;
    // The player character is added with PlayerCharacterMarker and is read back from
    // PlayerCharacterSlot. That slot's experience of 60 is expected to give the character rank 3
    // below.
    AddCompanyUnit(Game(), character, PlayerCharacterMarker, 0);
    Game().CompanyUnits[PlayerCharacterSlot].Experience = 60;
    struct Case {
        int unit, rankSource, rank;
    };
    // With rank source 0, the tank has rank 0 while the character takes rank 3 from its slot.
    // Source 242 gives the tank rank 2, while 240 and 200 give 0. The strength always equals the
    // catalog's, because no company unit is read.
    for (Case c : {Case{tank, 0, 0}, Case{tank, 242, 2}, Case{tank, 240, 0}, Case{character, 0, 3},
                   Case{tank, 200, 0}}) {
        const UnitCardValues values = UnitCardValuesFor(c.unit, c.rankSource);
        EXPECT_EQ(values.Rank, c.rank) << c.unit << " " << c.rankSource;
        EXPECT_EQ(values.Strength[CombatArmy - 1], Game().Entry(c.unit).Strength[CombatArmy - 1]);
    }
}

TEST_F(SharedPieces, StatisticsRowsFollowTheUnitsClass) {
    struct Case {
        const char* name;
        std::vector<int> types;
    };
    // Fighting units get army, urban and air rows in that order, whether tank, fighter or special
    // soldier. A person gets only the legal row, and a pistol gets none.
    const std::vector<int> fighting{CombatArmy, CombatUrban, CombatAir};
    for (const Case& c : {Case{"Abrams M1A1", fighting}, Case{"F-16C Falcon", fighting},
                          Case{"Navy Seal", fighting}, Case{"Abner Ackerly", {CombatLegal}},
                          Case{"Springf. 1911", {}}}) {
        std::vector<int> types;
        for (const UnitStatsRow& row : UnitStatsRows(Id(c.name), 0))
            types.push_back(row.CombatType);
        EXPECT_EQ(types, c.types) << c.name;
    }
    std::vector<UnitStatsRow> secretary = UnitStatsRows(1, 0);  // a playable secretary
    ASSERT_EQ(secretary.size(), 1u);
    // Its one row is captioned "Convert" rather than after a combat type.
    EXPECT_STREQ(secretary[0].Caption, "Convert");
}

TEST_F(SharedPieces, StatisticsOfACompanyUnitCompareItsStrengthWithTheCatalogs) {
    const int tank = Id("Abrams M1A1");
    const int slot = AddCompanyUnit(Game(), tank, 0, 0);
    Game().CompanyUnits[slot].Strength[CombatArmy - 1] = 1;
    const UnitStatsRow army = UnitStatsRows(tank, slot)[0];
    // Current comes from the company unit and Maximum from the catalog, so a worn unit shows 1
    // against the catalog's full strength.
    EXPECT_EQ(army.Current, 1);
    EXPECT_EQ(army.Maximum, Game().Entry(tank).Strength[CombatArmy - 1]);
}

TEST_F(SharedPieces, ARowHoldsTheUnitsOfItsPlaceInRecordOrderUpToItsLimit) {
    const int tank = Id("Abrams M1A1");  // not a person who exists once: many can serve
    const int portugal = 12;
    std::vector<int> escort, station;
    // More units are added than either limit allows. The rows keep only the first EscortRowLimit
    // at place 0 and the first StationRowLimit in Portugal, in the order the units were added.
    for (int i = 0; i < 25; ++i) escort.push_back(AddCompanyUnit(Game(), tank, 0, 0));
    for (int i = 0; i < 18; ++i) station.push_back(AddCompanyUnit(Game(), tank, 0, portugal));
    escort.resize(EscortRowLimit);
    station.resize(StationRowLimit);
    EXPECT_EQ(UnitSlotsAt(0), escort);
    EXPECT_EQ(UnitSlotsAt(portugal), station);
}

TEST_F(SharedPieces, TheCargoBarFillsWithTheFreeShareOfTheRoom) {
    // 25100 free of 30000 on a 120-pixel bar gives 25100 * 120 / 30000 = 100.4, shown as 100. Full
    // room fills the bar, negative free room gives 0, and no room at all gives 0 as well.
    EXPECT_EQ(FreeCargoBarLength(25100, 30000, 120), 100);
    EXPECT_EQ(FreeCargoBarLength(30000, 30000, 120), 120);
    EXPECT_EQ(FreeCargoBarLength(-500, 30000, 120), 0);
    EXPECT_EQ(FreeCargoBarLength(0, 0, 120), 0);  // no cargo plane with the company
}

TEST_F(SharedPieces, AUnitWithoutAPictureFileShowsTheBlankPicture) {
    const int tank = Id("Abrams M1A1");
    ASSERT_TRUE(HasUnitPicture(tank));
    // The entry is pointed at a picture name with no file. The cached pictures are then forgotten,
    // so the next lookup runs again.
    Game().Entry(tank).PictureFile = "NONE0";
    ForgetUnitPictures();
    EXPECT_FALSE(HasUnitPicture(tank));
    const Bitmap& shown = UnitPicture(tank);
    // The same object as unit 0's picture: a unit without a picture shows the shared blank one.
    EXPECT_EQ(&shown, &UnitPicture(0));
    EXPECT_FALSE(shown.Empty());
    // The cache is forgotten again, so the blank picture cached for this entry does not reach
    // later tests.
    ForgetUnitPictures();
}

}  // namespace
}  // namespace marrowby::testing
